#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 25, the storyteller's dead end beside scene 21 with its only exit back there. A tap on the
// storyteller tells level 3's part of the story card "tresnak" with its own two tracks; the menu's
// skip button shortens it to "skip". The part is awarded once, at the story's first end; the story
// can be told again as often as the player likes.
class Level03Scene25 : public Level03SceneBase {
  public:
    static constexpr int STORY_CHANNEL = 19;
    static constexpr int STORY_CHANNEL_B = 20;
    static constexpr int CELEBRATION_CHANNEL = 5;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    void skipButtonHandler() override;

    std::string className() const override { return "Level03Scene25"; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void fEnter();
    void buttonHandler();
    void button21ClickHandler();
    // Level 3's part of "tresnak": the part's flag and the announcement, the card numbered only once.
    void awardStoryPart();
    void showSkipButton(bool visible);

    // The skip button is up (from the story's start to "skip").
    bool skipShown_ = false;
};

}  // namespace verdigrove::level03::scenes
