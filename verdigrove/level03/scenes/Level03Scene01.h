#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 1: the party lands here from level 2 (the first arrival writes chapter slot 3 and the auto
// slot). The lifeless creature `mrtvolka` has its head `hlava` lying apart: dragged and let go at the
// body it joins, the creature's story plays and its card "mrtvola" is found. One exit, to scene 2.
class Level03Scene01 : public Level03SceneBase {
  public:
    // The drop point of the head on the stage and how far off it may be let go (strictly less).
    static constexpr double DROP_X = 704, DROP_Y = 380;
    static constexpr double DROP_HALF_WIDTH = 60, DROP_HALF_HEIGHT = 40;
    // Where a held head sits relative to the finger, in its parent's units.
    static constexpr double HEAD_OFFSET_X = 405, HEAD_OFFSET_Y = 285;
    // The head's rest in `mrtvolka`.
    static constexpr double HEAD_REST_X = 0, HEAD_REST_Y = 2;
    static constexpr double HEAD_RETURN_TIME = 0.5;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene01"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void storyEnd();
    void button2ClickHandler();
    void hlavaDownHandler();
    void hlavaMoveHandler();
    void hlavaUpHandler();
    void checkMrtvolka();
    void hlavaHomeHandler();
    void placeHead();
    void removeHeadDrag();
};

}  // namespace verdigrove::level03::scenes
