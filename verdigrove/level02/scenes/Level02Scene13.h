#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene13Kaktusak;
class Scene13BodlinovecSkakaci;
}  // namespace verdigrove::level02::entities

namespace verdigrove::level02::scenes {

// Scene 13, a desert dead end behind scene 12. The thorn (`bodlina`) is bent by the finger around
// its pivot and let go; from a full pull while the lizard stands in one of its two target poses it
// shoots the lizard away (card "jesterka"), after which the bush or the key gives the level's third
// key. Record 13 keeps `odpaleni` (0 not fired, 1 shot, 2 taking the key) and `keyFound`.
class Level02Scene13 : public Level02SceneBase {
  public:
    static constexpr int THORN_REST = 5;
    static constexpr int THORN_LAST = 64;
    static constexpr int FULL_PULL = 41;
    static constexpr int LIZARD_TARGET_RUN = 34;
    static constexpr int LIZARD_TARGET_REST = 87;
    static constexpr int LIZARD_RUN_END = 54;

    // Where the thorn bends for the finger's direction `a` seen from its pivot (0-360, 180 is
    // straight to the right).
    static int thornTargetFrame(int a);
    // The thorn's next frame on one finger move from `current` towards `target` (3 frames at most).
    static int thornStep(int current, int target);
    // The swing-back after a release at `stopFrame`: its frames (one a tick; fractional entries are
    // cut when shown) and the first one shown. None at frame 10 or below: the last sequence repeats.
    struct SwingBack {
        std::vector<double> frames;
        int start = 0;
    };
    static std::optional<SwingBack> swingBack(int stopFrame);

    Level02Scene13();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene13"; }

    std::shared_ptr<entities::Scene13Kaktusak> kaktusak;
    std::shared_ptr<entities::Scene13BodlinovecSkakaci> bodlinovecSkakaci;

  protected:
    void partyFrameHandler(platform::Event& event);
    void bodlinaEnterFrameHandler(platform::Event& event);

  private:
    void initializeBodlina();
    void fEnter();
    void fEnterKeyFound();
    void dragStartHandler();
    void dragMoveHandler();
    void dragStopHandler();
    void checkJasterka();
    void fKatapult();
    void bodlinovecButtonHandler();
    void klicButtonHandler();
    void klicFoundHandler();
    void button12ClickHandler();
    void button12KeyFoundHandler();

    // The thorn at rest: the still picture shown, the bending clip hidden.
    void showThorn(bool bending);
    // The thorn's drag handle, armed at a standing frame.
    void armDrag();
    // The exit armed with `handler` alone.
    void armExit(void (Level02Scene13::*handler)());
    // The key panel's reading of record 13's `keyFound`: any truthy value.
    bool keyFound() const;
    void checkClicks(bool increase = true);

    bool isDragging = false;
    std::vector<double> animationArray;
    int animationIndex = 0;
    int dragStopFrame = 0;
};

}  // namespace verdigrove::level02::scenes
