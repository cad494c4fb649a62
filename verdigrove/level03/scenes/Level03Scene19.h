#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene19Ovce;
}

namespace verdigrove::level03::scenes {

// Scene 19: the sheep meadow, a dead end with its exit back to scene 18. The first arrival is a
// longer animation during which the flock buries the second child under its pile (the entity
// `Scene19Ovce`, which runs the puzzle); the sheep bleat now and then. While the found child is
// celebrated the pile keeps the exit closed (`allowTravel`) and opens it again through `fEnter`.
class Level03Scene19 : public Level03SceneBase {
  public:
    static constexpr int BED_CHANNEL = 3;
    // Bleats play on channels FIRST_BLEAT_CHANNEL … + 2.
    static constexpr int FIRST_BLEAT_CHANNEL = 9;
    static constexpr int BLEAT_SOUNDS = 3;
    // Frames between two bleats: BLEAT_MIN_FRAMES up to BLEAT_MIN_FRAMES + BLEAT_SPREAD - 1.
    static constexpr int BLEAT_MIN_FRAMES = 12;
    static constexpr int BLEAT_SPREAD = 50;
    // The walk after the first arrival plays this many frames of footsteps.
    static constexpr int FIRST_WALK_STEPS = 20;

    Level03Scene19();
    ~Level03Scene19() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene19"; }

    // Arms the scene at the crossroads; the exit opens only while `allowTravel` is set.
    void fEnter();
    // The pile lets the party go (false while the found child is celebrated).
    bool allowTravel = true;

    std::shared_ptr<entities::Scene19Ovce> ovce() const { return ovce_; }
    int beceniCounter() const { return beceniCounter_; }

  private:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    void reactToLabel();
    void bleat();
    void button18ClickHandler();
    static int nextBleat();

    int beceniCounter_ = 0;
    std::shared_ptr<entities::Scene19Ovce> ovce_;
};

}  // namespace verdigrove::level03::scenes
