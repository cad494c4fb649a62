#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "platform/tween/Tween.h"
#include "verdigrove/level04/entities/Scene04Prop.h"

namespace verdigrove::level04::entities {

// A rocket of house 4's finished stand, used twice: "rachejtle" on the right, "rachejtle2" on the
// left (the stand clip's children of the same names). Each tap fires it; its bang follows a moment
// later, and the clip runs round to "button" again. Its state is house 4's key of its `name`: 0 first
// run, 1 armed.
class Scene04Rachejtle : public Scene04Prop {
  public:
    static constexpr int RIGHT_CHANNEL = 10;
    static constexpr int LEFT_CHANNEL = 11;
    // Seconds from the tap to the bang.
    static constexpr double RIGHT_DELAY = 1.2;
    static constexpr double LEFT_DELAY = 0.7;

    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();

  private:
    bool right() const { return name == "rachejtle"; }
    void bang();

    // The pending bang; it ends with the scene like everything the prop starts.
    std::shared_ptr<platform::Tween> rSoundDelay;
};

}  // namespace verdigrove::level04::entities
