#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene12Zaba;
}

namespace verdigrove::level03::scenes {

// Scene 12: the crossroads by the frog pond at the foot of the lift, with exits to scenes 11 and 24
// and, once scene 13 has been visited, the lift to scene 13. Two chains pass through: the crab chase
// (scene 24's `krabState` 1: the crab's first run, the party stays; 2: its second run, then scene 13
// at once) and the first child's return from scene 13 (`from13firstTime`), which marks the child
// found (scene 15's `kastanState` 3), counts it in the bar and celebrates for 17 s.
class Level03Scene12 : public Level03SceneBase {
  public:
    static constexpr int CRAB_CHANNEL = 8;
    // Where a restored crab run picks its sound up again, in ms.
    static constexpr int FIRST_RUN_SOUND_START = 2450;
    static constexpr int SECOND_RUN_SOUND_START = 1600;
    static constexpr int CELEBRATION_CHANNEL = 5;
    static constexpr int CHEER_CHANNEL = 18;
    static constexpr double CELEBRATION_SECONDS = 17;
    // Frames of the return's footsteps before they fade.
    static constexpr int STEPS_FRAMES = 40;

    Level03Scene12();
    ~Level03Scene12() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene12"; }

    std::shared_ptr<entities::Scene12Zaba> zaba;

  private:
    void setUp();
    void arrive();
    void firstReturn();
    void celebrate();
    void partyFrameHandler(platform::Event& event);
    void reactToLabel();
    void fEnter();
    void button11ClickHandler();
    void button13ClickHandler();
    void button24ClickHandler();
    void leave(const std::string& button, const std::string& walk, int sceneId);
    void dropZaba();
};

}  // namespace verdigrove::level03::scenes
