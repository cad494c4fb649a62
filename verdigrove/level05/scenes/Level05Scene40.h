#pragma once

#include <array>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the dead end below 37 with the water insects and the water artefact. The submarine
// glides in after its steering has started and, at the glide's end (at once when it comes from
// elsewhere than 37), calls `fEnter`. While the arm is towed it bobs with the body, and its update
// follows `isDragging`: the finger (with the stretch sound rising with the arm's length on channel 5),
// the gliding "oko2", the finale's "plosticePoint", or else the mouth; "oko2" is kept at the arm's end.
//
// The puzzle: six small insects "plostice1" … "plostice6" and the big one "plosticeVelka" flinch under
// the finger. With the arm towed the eye "oko" can be dragged ("oko2" stands in for it) and dropped:
// on the big insect the eye catches it and the finale "vod14-finale" lifts it and waits at "stop" for a
// tap on the fallen artefact "artefaktButton" (`artefaktVoda` 1, then 10, the panel's "artefakt voda
// in" 3 s later, kept by the level); at "vod14-finaleend" the arm has done its job (`tahani` 2,
// `artefaktVoda` 20). Anywhere else the eye glides back for another try. A game saved during the
// finale resumes it: waiting at "stop" (1) or playing on after it (10). The card "plostice" needs the
// six small insects touched and the finale ended. Every touch's end runs every out handler, so one
// tap marks all six small insects.
class Level05Scene40 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 40;
    // `isDragging`: the arm's target.
    static constexpr int AT_MOUTH = 0;
    static constexpr int AT_FINGER = 1;
    static constexpr int AT_OKO2 = 2;
    static constexpr int AT_INSECT = 3;
    static constexpr int STRETCH_CHANNEL = 5;
    // The finale's sounds: the grab, the catch and the artefact on 5, the lift and the fall on 4.
    static constexpr int GRAB_CHANNEL = 5;
    static constexpr int LIFT_CHANNEL = 4;
    static constexpr double GRAB_FADE = 0.3;
    // `artefaktVoda` of record 20: caught (the finale runs), taken (tapped), done (the finale ended).
    static constexpr int ARTEFACT_RECORD = 20;
    static constexpr int CAUGHT = 1;
    static constexpr int TAKEN = 10;
    static constexpr int DONE = 20;
    // `tahani` once the arm has done its job here.
    static constexpr int ARM_GIVEN = 2;
    // The panel's announcement of the artefact, after the tap.
    static constexpr double ANNOUNCE_DELAY = 3.0;
    // The released eye's glide: onto the caught insect, or back to the mouth.
    static constexpr double EYE_GLIDE = 0.5;
    static constexpr double HIT_X = 410;
    static constexpr double HIT_Y = 430;
    static constexpr double MISS_X = 420;
    static constexpr double MISS_Y = 320;
    // The body: raised as the eye catches, settled when a saved finale is restored.
    static constexpr double LIFT_TIME = 0.8;
    static constexpr double SETTLE_TIME = 2.0;
    // The finale's submarine clip settles on its nearer end.
    static constexpr int ANIM_MIDDLE = 50;
    static constexpr int ANIM_LAST = 100;
    static constexpr double ANIM_SETTLE = 1.0;
    // The insects' frames: a small one rests on 1, flinches from 2, holds on 4 while the finger stays,
    // goes on from 5 and ends on 18; the big one the same with 2 (3 or 4 again), 5, 6 and 42, and a
    // touch before LATE re-enters on 4, from it on 3.
    static constexpr int SMALL_INSECTS = 6;
    static constexpr int FLINCH = 2;
    static constexpr int SMALL_HOLD = 4;
    static constexpr int SMALL_END = 18;
    static constexpr int BIG_AGAIN_LATE = 3;
    static constexpr int BIG_AGAIN = 4;
    static constexpr int BIG_HOLD = 5;
    static constexpr int BIG_LATE = 33;
    static constexpr int BIG_END = 42;
    // Finger states of an insect.
    static constexpr int IDLE = 0;
    static constexpr int OVER = 1;
    static constexpr int LEFT = 2;

    // The stretch level 1 … 5 of an arm `distance` long: 1 below 650, one more each 50 units.
    static int stretchLevel(double distance);

    Level05Scene40();
    ~Level05Scene40() override;

    int isDragging = AT_MOUTH;
    // Finger state of the small insects 1 … 6 (index 0 … 5) and of the big one.
    std::array<int, SMALL_INSECTS> pOver{};
    int pVelkaOver = IDLE;

    std::string className() const override { return "Level05Scene40"; }

  protected:
    void tahaniHandler() override;
    void fEnter() override;
    void ownSetUp() override;
    void afterDispatch() override;
    void removeOwnListeners() override;
    void partyFrameHandler(platform::Event& event) override;

    // The small insect `n` (1 … 6) under the finger, and left by it.
    void plosticeOverHandler(int n);
    void plosticeOutHandler(int n);
    void plosticeVelkaOverHandler();
    void plosticeVelkaOutHandler();
    void plosticeCheck();
    void dragStartHandler();
    void dragUpHandler();
    void dragBack();
    void artefaktTakeHandler();

  private:
    platform::Value& artefaktVoda() const;
    // A finale saved while it ran: the arm on the insect, the submarine and the insect left to the
    // finale's own clips, the steering off.
    void restoreFinale();
    void hitHandler();
    void missHandler();
    void finaleEnd();
    void settleAnimation();
    void driveInsects();
    // The over and out handlers of the big insect on `button`.
    void watchBigInsect(const std::string& button);
    void unwatchBigInsect(const std::string& button);
};

}  // namespace verdigrove::level05::scenes
