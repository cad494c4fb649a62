#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 9: the crossroads before the desert (exits to scenes 1, 6, 7 and 10). Entering brings the
// level's beds back and puts the desert's click counter to 0; the party's jump down plays
// "skujek_seskakujeme" on channel 18.
class Level02Scene09 : public Level02SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene09"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button1ClickHandler();
    void button6ClickHandler();
    void button7ClickHandler();
    void button10ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    void removeExits();
    void hopSoundNow();

    // The walk clip's late jump has sounded this visit.
    bool hopSound = false;
};

}  // namespace verdigrove::level02::scenes
