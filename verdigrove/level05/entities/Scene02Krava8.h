#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level05/entities/Scene02Krava.h"

namespace verdigrove::level05::entities {

// The sleeping cow: it sleeps in a loop (frame 1 to "gotoStart"); a tap waits for the loop's window
// ("buttonCheckOn" to "buttonCheckOff"), and in the first frame inside it the cow is shaken awake and
// falls ("Krava-spac" to "end": key 1, herd check, asleep again).
class Scene02Krava8 : public Scene02Krava {
  public:
    static constexpr int CHANNEL = 10;

    Scene02Krava8();
    ~Scene02Krava8() override;

    void exitSceneHandler() override;

    bool buttonCheck = false;
    bool buttonClicked = false;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();
};

}  // namespace verdigrove::level05::entities
