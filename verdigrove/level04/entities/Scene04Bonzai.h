#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene04Prop.h"

namespace verdigrove::level04::entities {

// The large bonsai of house 4's finished stand (the stand clip's "bonzai"). It comes into view and
// waits at "button" for one tap, then grows to "end" and stays grown; the lantern's second flight
// needs it grown. Its state is house 4's `bonzaiRust`: 0 first run, 1 waiting for the tap, 2 grown.
class Scene04Bonzai : public Scene04Prop {
  public:
    static constexpr int SOUND_CHANNEL = 4;
    static constexpr int WAITING = ARMED;
    static constexpr int GROWN = 2;

    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
};

}  // namespace verdigrove::level04::entities
