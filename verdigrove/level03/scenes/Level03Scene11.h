#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 11: the bank with the fisherman, exits to scenes 10 and 12. A tap on him plays his story (he
// needs a worm); the worm dragged from the bar onto him makes him cast ("11-rybar02"), and its end
// hands over to scene 24, where the catch goes on. Back from scene 24 he pulls in a crab
// ("11-rybar03"): it lies on the bank until tapped into the bar (card `rakInv`); his own card `rybar`
// comes with that return. Then he is gone for good.
class Level03Scene11 : public Level03SceneBase {
  public:
    static constexpr int BED_CHANNEL = 3;
    static constexpr int VOICE_CHANNEL = 9;
    static constexpr int WORM_CHANNEL = 10;
    static constexpr int CRAB_CHANNEL = 8;

    Level03Scene11();
    ~Level03Scene11() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene11"; }

    // A counted drop waits for the crossroads frame to start the cast.
    bool zizalaPending() const { return zizalaUsed_; }
    const core::BarItemDrag& wormDrag() const { return drag_; }

  private:
    void arrive();
    // The fisherman pulls in the crab (back from scene 24, or restored in the middle of it).
    void pullInCrab();
    void partyFrameHandler(platform::Event& event);
    void reactToLabel();
    void fEnter();
    void rybarButtonHandler();
    void zizalaDragStartHandler();
    void inventoryMoveHandler();
    void zizalaUseHandler();
    void zizalaBackHandler();
    void rybarZizalaHandler();
    void rakClickHandler();
    void button10ClickHandler();
    void button12ClickHandler();
    void leave(const std::string& button, const std::string& walk, int sceneId);
    // Scene taps that stop when the party goes: the exits and the fisherman (hidden).
    void removeSceneTaps();
    void armRak();

    // The scene's own flag: a drop counted, the cast not yet started.
    bool zizalaUsed_ = false;
    // The worm icon is off its tap (held, or on its way home after a miss).
    bool wormAway_ = false;
    core::BarItemDrag drag_;
};

}  // namespace verdigrove::level03::scenes
