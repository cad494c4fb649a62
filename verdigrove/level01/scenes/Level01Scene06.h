#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 6, the hub of level 1: the bird waits here for the three feathers found elsewhere. The
// opening arrives here (and writes the first chapter checkpoint); tapping the bird puts the feathers
// found since the last time on it, and with all three the finale plays and the exit to level 2 opens.
class Level01Scene06 : public Level01SceneBase {
  public:
    // The bird's slots are filled one after the other this many seconds apart; the finale follows.
    static constexpr double SLOT_STEP = 0.3;
    static constexpr double FINALE_DELAY = 1.0;
    // The finale's tune lasts this long; then the level's own music comes back.
    static constexpr double FINALE_MUSIC = 37;

    Level01Scene06();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    void ptakButtonClickHandler();
    void button8ClickHandler();

    std::string className() const override { return "Level01Scene06"; }

  protected:
    // The frame watch.
    void sceneFrameHandler(platform::Event* event = nullptr) override;
    void fStartEnd();
    void fStartEnter();
    void fPtakEnd();
    void fVychodEnd();
    void f06to08End();
    void fFinaleEnter();
    void fExit();

  private:
    void frameConstructedHandler(platform::Event& event);
    void level02ButtonClickHandler();
    void gotoBlikOverHandler();
    void resolvePirka();
    // The bird's slots that are not filled yet are shown empty.
    void emptySlotRule();
    // Slot 1, 2 or 3 fills `delay` seconds from now (its ding and sound at that moment).
    void fillSlot(int slot, double delay);
    void slotDing(int slot);
    // The bird's reaction "06-brambora-<feathers>-pirka".
    void reaction(int feathers);
    void finale();
    // The taps of the bird, both exits and the HUD's feather bar taken away.
    void removeTaps();
    void setPtakVisible(bool value);
};

}  // namespace verdigrove::level01::scenes
