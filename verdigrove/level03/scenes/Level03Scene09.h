#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 9: the mother, her found children and the level's end (exits to scenes 7 and 10). The first
// arrival writes chapter slot 4 and plays the mother's story, which brings the children counter into
// the objectives bar; every visit shows the children found so far. Tapped with none found the mother
// tells her story again; with all three the finale plays (card "kastany", level 4 named at the tap)
// and its end loads level 4.
class Level03Scene09 : public Level03SceneBase {
  public:
    static constexpr int FINALE_CHANNEL = 7;
    static constexpr int CHILDREN_CHANNEL = 9;
    static constexpr int CUE_CHANNEL = 10;
    static constexpr int STORY_CHANNEL = 11;
    static constexpr int CHAPTER_SLOT = 4;
    // The finale animation starts this long after the tap.
    static constexpr double FINALE_DELAY = 0.5;

    // Binds the movie's clip class of scene 9 before the movie shows its children.
    Level03Scene09();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene09"; }

  private:
    void partyFrameHandler(platform::Event& event);
    // The walk clip arrived on the first frame of a walk into the scene.
    void runClipFrame();
    void fEnter();
    void gotoChildredFound();
    void button7ClickHandler();
    void button10ClickHandler();
    void matkaButtonHandler();
    void matkaPribehButtonHandler();
    void playFinale();
    void endLevel();
    int childrenFound() const;
    void removeTaps();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId, int exitId);

    // The mother clip shows this visit's count already.
    bool animateOnce = false;
    // The walk clip's frame at the last look (its walk cues fire when it arrives there).
    int runPrevFrame = 0;
};

}  // namespace verdigrove::level03::scenes
