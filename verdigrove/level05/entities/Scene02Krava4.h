#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level05/entities/Scene02Krava.h"

namespace verdigrove::level05::entities {

// The pair of cows that run at each other: a tap on either of them ("button1", "button2") starts one
// run; at "rozbehne" they start to run, at "gotoStart" they are back on frame 1 (key 1 from the first
// run on, herd check), both taps taken again on the next frame step.
class Scene02Krava4 : public Scene02Krava {
  public:
    static constexpr int CHANNEL = 11;

    Scene02Krava4();
    ~Scene02Krava4() override;

    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();

  private:
    void armButtons();
    void disarmButtons();
};

}  // namespace verdigrove::level05::entities
