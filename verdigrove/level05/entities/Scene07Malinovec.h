#pragma once

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The raspberry bush of the crossroads "roz03" (scene 7). A tap moves it on to its next rest ("stop1",
// "stop2", "stop3"); after the third the next tap takes it back by "gotoStart" to frame 1. Each rest is
// written to record 7's `malinovec` (0 … 3), so a later visit binds the bush where it was left. Its
// rustle on channel 4 is cut at every rest.
class Scene07Malinovec : public core::entities::Entity {
  public:
    static constexpr int CHANNEL = 4;
    // The rustle starts this far into its data.
    static constexpr int SOUND_START = 150;
    static constexpr double LEAVE_FADE = 0.1;

    Scene07Malinovec();
    ~Scene07Malinovec() override;

    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();

  private:
    platform::Value& record() const;
    void rest(int position);
};

}  // namespace verdigrove::level05::entities
