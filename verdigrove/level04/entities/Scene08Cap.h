#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The stork of house 8 (the scene clip `cap`), shown once the coin machine is gone (house 8's `automat`
// 4). Its body `telo` leans under a finger dragged sideways and swings back upright, elastically, when
// the finger lifts. A press on its head `telo.hlava` dips the beak into the water; if the frog `zaba`
// is within reach when the beak gets there, the stork catches it ("uloveni" … "end"), spits it out and
// the frog falls back into the water. The first catch awards the card "cap".
class Scene08Cap : public core::entities::Entity {
  public:
    static constexpr int HOUSE = 8;
    static constexpr int STAGE = 4;
    // Body poses: upright, the pose it is parked at, and the two ends of the lean.
    static constexpr int UPRIGHT = 26;
    static constexpr int PARKED = 25;
    static constexpr int LEAN_MIN = 2;
    static constexpr int LEAN_MAX = 50;
    // The finger's way that gives one pose, and the farthest way counted either side.
    static constexpr int UNITS_PER_POSE = 10;
    static constexpr int MAX_LEAN = 240;
    static constexpr double SWING_BACK_TIME = 2.5;
    // The head's dip: its frames, and the frame where the beak reaches the water.
    static constexpr int HEAD_END = 21;
    static constexpr int HEAD_IN_WATER = 4;
    // The frog while it is caught.
    static constexpr int FROG_CAUGHT = 130;
    static constexpr int TILT_CHANNEL = 12;
    static constexpr int LANDING_CHANNEL = 13;
    static constexpr int FROG_CHANNEL_A = 10;
    static constexpr int FROG_CHANNEL_B = 11;
    static constexpr int TILT_LOOPS = 1000000;

    // The stork's beak reaches the frog when it dips while the frog's clip shows `frame`.
    static bool frogWithinReach(int frame);
    // The body's pose for a finger that moved from `startX` to `fingerX`.
    static int leanPose(int startX, double fingerX);

    Scene08Cap();
    ~Scene08Cap() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    int startX = 0;
    bool animateHlava = false;
    bool capMove = false;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

    void teloButtonHandler();
    void capUpHandler();
    void capMoveHandler();
    void hlavaHandler();
    void zabaCheck();

  private:
    void armPresses();
    void frogSounds();

    // The frog's frame on the previous pass (its jump sounds play once per frame shown).
    int zabaFrame_ = 0;
};

}  // namespace verdigrove::level04::entities
