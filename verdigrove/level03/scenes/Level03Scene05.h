#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/ClipFrameStep.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 5: between scenes 3 and 6, with the crunching creature and the snail `zloSnek` it sucks at.
// Two standing places, kept in `exitId` (0 and 1) for a restore; every walk is on the walk clip.
class Level03Scene05 : public Level03SceneBase {
  public:
    static constexpr int CRUNCH_CHANNEL = 8;
    static constexpr int SNAIL_CHANNEL = 9;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene05"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button3ClickHandler();
    void button6ClickHandler();
    // The common exit: the walk ending in A from the first standing place, else B.
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    void removeExits();

    // The snail sucks once per pass of its loop, when it arrives at its frame 1.
    ClipFrameStep snailFrame;
};

}  // namespace verdigrove::level03::scenes
