// The stork of house 8: hidden while the machine stands, the lean under a dragged finger and the
// elastic swing back, the head's dip and the frog's windows (caught or missed), the catch sequence
// with its card given once, and the presses gone with the room.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene08.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene08Cap;
using scenes::Level04Scene08;

class Scene08CapTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene08> house() const { return scene<Level04Scene08>(); }
    std::shared_ptr<Scene08Cap> stork() const { return house() ? house()->stork() : nullptr; }
    void restWithStork(int automat = Scene08Cap::STAGE) {
        resume(8, [=](Records& r) {
            r[8]["automat"] = automat;
            r[8]["mince"] = Level04Model::GONE;
            r[1]["kure12"] = Level04Model::GONE;
        });
        ASSERT_NE(stork(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return house()->travelButtonsAllowed(); }, 10));
        tick(2);
    }
    std::shared_ptr<platform::MovieClip> telo() const { return clip("cap.telo"); }
    std::shared_ptr<platform::MovieClip> head() const { return clip("cap.telo.hlava"); }
    std::shared_ptr<platform::MovieClip> frog() const { return clip("cap.zaba"); }
    // Presses the head with the frog held at `frogFrame`, and runs the dip to the beak in the water.
    void dipAt(int frogFrame) {
        frog()->gotoAndStop(frogFrame);
        tapOn("cap.telo.hlava");
        ASSERT_TRUE(tickUntil([&] { return head()->currentFrame() == Scene08Cap::HEAD_IN_WATER; }, 10));
        tick();
    }
    bool caught() const { return !telo()->visible() && clip("cap")->isPlaying(); }
    // Runs the catch sequence to its end and the idle frame after it.
    void finishCatch() {
        ASSERT_TRUE(tickUntil([&] { return clip("cap")->currentFrame() == 1 && telo()->visible(); }, 60));
        tick(2);
    }
};

TEST_F(Scene08CapTest, TheFrogIsWithinReachInItsWindows) {
    for (int frame : {4, 6, 8, 52, 54, 55, 59, 184, 190})
        EXPECT_TRUE(Scene08Cap::frogWithinReach(frame)) << frame;
    for (int frame : {1, 3, 9, 51, 60, 130, 183, 191})
        EXPECT_FALSE(Scene08Cap::frogWithinReach(frame)) << frame;
}

TEST_F(Scene08CapTest, TheLeanFollowsTheFingerWithinItsPoses) {
    struct Case {
        int startX;
        double fingerX;
        int pose;
    };
    const Case cases[] = {{500, 500, 26}, {500, 495, 26}, {500, 489, 27}, {500, 511, 25}, {500, 400, 36},
                          {500, 260, 50}, {500, 0, 50},   {500, 740, 2},  {500, 960, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Scene08Cap::leanPose(c.startX, c.fingerX), c.pose) << c.fingerX;
}

// Until the machine is gone the stork is hidden and takes no press.
TEST_F(Scene08CapTest, WhileTheMachineStandsTheStorkIsHidden) {
    restWithStork(0);
    EXPECT_FALSE(child("cap")->visible());
    EXPECT_FALSE(frog()->isPlaying());
    tap(700, 300);
    tick(3);
    EXPECT_FALSE(stork()->capMove);
    EXPECT_EQ(playing(Scene08Cap::TILT_CHANNEL), "");
}

TEST_F(Scene08CapTest, TheBodyLeansUnderTheFingerAndSwingsBackUpright) {
    restWithStork();
    EXPECT_TRUE(child("cap")->visible());
    EXPECT_EQ(telo()->currentFrame(), Scene08Cap::PARKED);
    touchBegin(700, 300);
    tick();
    touchMove(600, 300);
    tick();
    EXPECT_EQ(telo()->currentFrame(), 36);
    EXPECT_EQ(playing(Scene08Cap::TILT_CHANNEL), "08naklaneni_capa");
    touchMove(1000, 300);
    tick();
    EXPECT_EQ(telo()->currentFrame(), Scene08Cap::LEAN_MIN);
    touchEnd(1000, 300);
    tick();
    // A new press during the swing holds the body where it is.
    advance(0.3);
    touchBegin(700, 300);
    tick();
    const int held = telo()->currentFrame();
    EXPECT_NE(held, Scene08Cap::UPRIGHT);
    advance(0.5);
    EXPECT_EQ(telo()->currentFrame(), held);
    touchEnd(700, 300);
    tick();
    advance(3);
    EXPECT_EQ(telo()->currentFrame(), Scene08Cap::UPRIGHT);
    // The tilt sound is faded out, not stopped.
    EXPECT_EQ(playing(Scene08Cap::TILT_CHANNEL), "08naklaneni_capa");
    EXPECT_EQ(sounds()->channels[Scene08Cap::TILT_CHANNEL]->volume(), 0);
}

TEST_F(Scene08CapTest, APressWithoutAMoveSwingsBackSilently) {
    restWithStork();
    tap(700, 300);
    advance(3);
    EXPECT_EQ(telo()->currentFrame(), Scene08Cap::UPRIGHT);
    EXPECT_EQ(playing(Scene08Cap::TILT_CHANNEL), "");
}

// What counts is the frog's frame when the beak reaches the water.
TEST_F(Scene08CapTest, TheDipCatchesTheFrogOnlyWithinItsWindow) {
    for (int frame : {59, 60}) {
        SCOPED_TRACE(frame);
        TearDown();
        SetUp();
        restWithStork();
        dipAt(frame);
        if (frame == 59) {
            EXPECT_TRUE(caught());
            EXPECT_EQ(frog()->currentFrame(), Scene08Cap::FROG_CAUGHT);
            EXPECT_EQ(head()->currentFrame(), 1);
            EXPECT_FALSE(stork()->animateHlava);
            EXPECT_EQ(playing(Scene08Cap::TILT_CHANNEL), "08cap_chytne_zabu");
        } else {
            EXPECT_FALSE(caught());
            EXPECT_EQ(playing(Scene08Cap::TILT_CHANNEL), "08cap_klapne_do_vody");
            // The dip runs on to its end, and the head takes a press again.
            ASSERT_TRUE(tickUntil([&] { return head()->currentFrame() == 1; }, 30));
            EXPECT_FALSE(stork()->animateHlava);
            tapOn("cap.telo.hlava");
            EXPECT_TRUE(stork()->animateHlava);
        }
    }
}

// The catch plays its sounds, brings the stork back to its idle state and awards "cap" once.
TEST_F(Scene08CapTest, TheFirstCatchAwardsTheCardAndTheNextNone) {
    restWithStork();
    const int before = global()["cardIndex"].toInt();
    dipAt(5);
    ASSERT_TRUE(caught());
    EXPECT_EQ(card("cap").toInt(), before + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), before + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "cap");
    // No press while the stork holds the frog.
    tap(700, 300);
    EXPECT_FALSE(stork()->capMove);
    ASSERT_TRUE(tickUntil([&] { return clip("cap")->currentFrame() == stork()->labels()->frame("z3"); }, 30));
    tick();
    EXPECT_EQ(playing(Scene08Cap::LANDING_CHANNEL), "08zaba_zpet_do_vody");
    finishCatch();
    EXPECT_TRUE(frog()->visible());
    EXPECT_TRUE(frog()->isPlaying());
    EXPECT_EQ(telo()->currentFrame(), Scene08Cap::PARKED);

    global()["highlight"] = 0;
    dipAt(185);
    ASSERT_TRUE(caught());
    EXPECT_EQ(card("cap").toInt(), before + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), before + 1);
    EXPECT_EQ(global()["highlight"].toInt(), 0);
}

// The frog's jumps sound on their frames, once each.
TEST_F(Scene08CapTest, TheFrogsJumpsSoundOnTheirFrames) {
    restWithStork();
    frog()->gotoAndPlay(92);
    ASSERT_TRUE(tickUntil([&] { return frog()->currentFrame() == 94; }, 5));
    EXPECT_EQ(playing(Scene08Cap::FROG_CHANNEL_A), "08vyskoceni_zaby");
    frog()->gotoAndPlay(146);
    ASSERT_TRUE(tickUntil([&] { return frog()->currentFrame() == 148; }, 5));
    EXPECT_EQ(playing(Scene08Cap::FROG_CHANNEL_B), "08vyskoceni_zaby");
}

TEST_F(Scene08CapTest, TheRoomsTeardownTakesThePressesWithIt) {
    restWithStork();
    auto gone = stork();
    touchBegin(700, 300);
    tick();
    house()->removeListeners();
    EXPECT_FALSE(gone->movieFrameExecute);
    EXPECT_FALSE(gone->enterFrameExecute);
    touchMove(600, 300);
    tick();
    touchEnd(600, 300);
    tick();
    EXPECT_EQ(telo()->currentFrame(), Scene08Cap::PARKED);
    tap(700, 300);
    EXPECT_FALSE(gone->capMove);
}

}  // namespace
}  // namespace verdigrove::level04::testing
