#pragma once

#include <memory>
#include <string>
#include <vector>

#include "verdigrove/core/entities/Entity.h"

namespace platform {
class Tween;
}

namespace verdigrove::level05::entities {

// The pollen swarm round the party's lantern bearer: bound to the scene movie's "pylLampion" as soon
// as the movie shows it (tried again every frame until then), it plays its arrival to frame 26 and
// then lights each of its 15 particles ("roj.p1" … "roj.p15") while a finger is pressed or moving
// within 60 units of it. A scene makes a new one whenever the party comes to rest and ends it
// (`exitSceneHandler`) before the party walks out; it calls `movieFrameExecutor` from its
// "frameConstructed" pass and `enterFrameExecutor` from its "enterFrame" pass.
class PylLampion : public core::entities::Entity {
  public:
    static constexpr int ARRIVED = 26;
    static constexpr int PARTICLES = 15;
    static constexpr int LIT = 5;
    static constexpr int DIMMED = 22;
    static constexpr int REACH = 60;
    enum State { DARK = 0, LIGHTING = 1, DIMMING = 2 };

    PylLampion();
    ~PylLampion() override;

    void exitSceneHandler() override;

    bool inited = false;
    const std::vector<int>& states() const { return _states; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    void addMovie();
    void initPyl();
    void deinitPyl();
    std::shared_ptr<platform::MovieClip> particle(int n) const;

    std::vector<int> _states;
    std::shared_ptr<platform::Tween> retry_;
};

}  // namespace verdigrove::level05::entities
