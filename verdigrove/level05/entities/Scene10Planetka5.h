#pragma once

#include <memory>

#include "verdigrove/level05/entities/Scene10Planetka.h"

namespace platform {
class Tween;
}

namespace verdigrove::level05::entities {

// Planet 5, the red one with the doggie, the dwarf and the rocket: its "end" starts the endless chase
// loop, which then swells while a finger is over the planet and dies away after it leaves.
class Scene10Planetka5 : public Scene10Planetka {
  public:
    static constexpr int CHASE = 3;
    static constexpr int CHANNEL = 15;
    static constexpr int CHASE_LOOPS = 1000000;
    static constexpr double FIRST_FADE_DELAY = 3;
    static constexpr double OUT_DELAY = 1.5;
    static constexpr double FADE_TIME = 3;
    static constexpr double SWELL_TIME = 0.3;

    Scene10Planetka5();
    ~Scene10Planetka5() override;

    virtual void fadeOutHonicka();
    virtual void overHandler();
    virtual void outHandler();
    void exitSceneHandler() override;

  protected:
    void chase() override;

  private:
    std::shared_ptr<platform::Tween> pendingFade_;
};

}  // namespace verdigrove::level05::entities
