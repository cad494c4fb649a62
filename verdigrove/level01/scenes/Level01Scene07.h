#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 7: a dead end off scene 8 with six poppy heads and a bee. Tapping all six heads (over any
// number of visits) gives the card `makovice`; the bee stops twice on its flight until tapped.
class Level01Scene07 : public Level01SceneBase {
  public:
    Level01Scene07();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene07"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void checkMakovice();

  private:
    void mak01ButtonClickHandler();
    void mak02ButtonClickHandler();
    void mak03ButtonClickHandler();
    void mak04ButtonClickHandler();
    void mak05ButtonClickHandler();
    void mak06ButtonClickHandler();
    void makClick(int head);
    void vcelaButtonHandler();
    void button8ClickHandler();
    void startPoppyLoop();
    // Registers the bee's tap area for the stop at `frame`, once per stop.
    void armBee(int frame, const std::string& button);

    // The bee stop whose tap area is registered (179 or 431), 0 while it flies: the bee is stopped
    // again on every frame it waits, but its tap area is registered only once per stop.
    int beeArmedAt_ = 0;
};

}  // namespace verdigrove::level01::scenes
