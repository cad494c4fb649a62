#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/ClipFrameStep.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 6: between scenes 5 and 7, with two standing places (kept in `exitId`, 0 and 1). The road
// from scene 3 is closed: the party is frightened and runs back there without an exit armed.
class Level03Scene06 : public Level03SceneBase {
  public:
    static constexpr int CRUNCH_CHANNEL = 9;
    static constexpr int CUE_CHANNEL = 10;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene06"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void runCues();
    void fEnter();
    void button5ClickHandler();
    void button7ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    void removeExits();
    void playFright();

    // The walk clip's cues sound when the clip arrives at them, not while it rests there.
    ClipFrameStep runFrame;
};

}  // namespace verdigrove::level03::scenes
