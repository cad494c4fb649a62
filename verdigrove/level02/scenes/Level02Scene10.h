#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 10: the entrance of the desert (exits to scenes 9, 11 and 12). Entering switches the level
// to the desert's sound: beds off, the desert background, the scene's loop, the click counter at 0
// and the five silent layers; leaving for scene 9 fades all of it.
class Level02Scene10 : public Level02SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene10"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button9ClickHandler();
    void button11ClickHandler();
    void button12ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    void removeExits();
    void hopSoundNow();

    // The walk clip's jump has sounded this visit.
    bool hopSound = false;
};

}  // namespace verdigrove::level02::scenes
