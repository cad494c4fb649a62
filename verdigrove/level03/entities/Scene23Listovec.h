#pragma once

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The leaf creature of scene 23 (the scene clip `listovec`): a tap turns it on to its next rest
// position, "stop01", "stop02" and back to frame 1 ("gotoStart"), each with its rustle. The rest
// position (`listovecState` 0, 1, 2) outlives the visit; while it turns, taps do nothing.
class Scene23Listovec : public core::entities::Entity {
  public:
    static constexpr int RUSTLE_CHANNEL = 15;
    static constexpr double FADE_OUT = 0.5;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    // Stops at the rest position `state` and takes taps again (once, however often it is reached).
    void rest(int state);
};

}  // namespace verdigrove::level03::entities
