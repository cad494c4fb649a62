#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 4, the crossroads of scenes 2 and 5, where the villain lurks (a tap scares the party). The
// party's first arrival passes straight through to scene 5; coming back from scene 24 it plays the
// level's finale: the present for the villain, the card "zlo", and on to scene 19.
class Level02Scene04 : public Level02SceneBase {
  public:
    Level02Scene04();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene04"; }

    // The number of the next scare sound ("vystraseni5" down to "vystraseni2", round again).
    int vystraseniCounter = 5;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button2ClickHandler();
    void button5ClickHandler();
    void buttonZloClickHandler();
    void presentButtonHandler();
    void removeHotSpots();
    void leave(const char* tapped, const std::string& walk, int sceneId);
};

}  // namespace verdigrove::level02::scenes
