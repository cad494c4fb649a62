// The kitchen's two pots on house 11's movie. The lid pot: its five rattle steps (strict bounds, back
// to rest after an untouched step), the lid thrown off and the gnome peeking out once the finger is
// lifted, the find and the gnome that ducks and peeks out again, the lid held off on later visits.
// The pulled pot: the pull's frames, the climb-out sound and the find by the distance, the slide-back
// sound, the sink to the rest, the card at the release, one drag per touch however often the pot came
// back to rest, and the sink ended with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scene11TestSupport.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/entities/Scene11Kastrol1.h"
#include "verdigrove/level04/entities/Scene11Kastrol2.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene11Kastrol1;
using entities::Scene11Kastrol2;

class Scene11PotsTest : public House11Test {
  protected:
    std::string rattle() const { return playing(Scene11Kastrol1::RATTLE_CHANNEL); }
    std::string step(int n) const { return platform::cat("PokliceA-0", n); }
    // The lid pot shows `frame` at the next touch.
    void potAt(int frame) {
        ASSERT_TRUE(tickUntil([&] { return frameOfProp("kastrol01") == frame; }, 40)) << frame;
    }
    void touchPot() {
        const auto p = centre("kastrol01.button");
        touchBegin(p.x, p.y);
        tick();
    }
    void liftPot() {
        const auto p = centre("kastrol01.button");
        touchEnd(p.x, p.y);
        tick();
    }
    // Rattles the lid off: a tap at rest, then one inside each of the five steps (the finger stays
    // down on the last).
    void throwLidOff() {
        touchPot();
        liftPot();
        for (int n = 1; n <= Scene11Kastrol1::RATTLE_STEPS; ++n) {
            potAt(propFrame("kastrol01", step(n)) + 2);
            touchPot();
            if (n < Scene11Kastrol1::RATTLE_STEPS) liftPot();
        }
    }
    std::shared_ptr<platform::MovieClip> lid() const { return clip("kastrol01.poklice"); }

    // The pulled pot: a finger down on it, moves to rises, and the lift.
    platform::Point grip() const { return centre("kastrol02.button"); }
    void pullDown() {
        from_ = grip();
        touchBegin(from_.x, from_.y);
        tick();
    }
    void pullTo(double rise) {
        touchMove(from_.x, from_.y - rise);
        tick();
    }
    void pullUp(double rise) {
        touchEnd(from_.x, from_.y - rise);
        tick();
    }
    std::string pullSound() const { return playing(Scene11Kastrol2::SOUND_CHANNEL); }
    void quiet() const { sounds()->stopChannel(Scene11Kastrol2::SOUND_CHANNEL); }

    platform::Point from_;
};

// ---- The lid pot ----

TEST_F(Scene11PotsTest, EachTapInsideARattleStepRattlesTheLidHarder) {
    restAt11();
    const char* rattles[] = {"11hrnec_malo", "11hrnec_malo", "11hrnec_vic", "11hrnec_vic", "11hrnec_nejvic"};
    touchPot();
    liftPot();
    EXPECT_GE(frameOfProp("kastrol01"), propFrame("kastrol01", step(1)));
    EXPECT_EQ(rattle(), rattles[0]);
    for (int n = 1; n < Scene11Kastrol1::RATTLE_STEPS; ++n) {
        SCOPED_TRACE(n);
        potAt(propFrame("kastrol01", step(n)) + 2);
        touchPot();
        liftPot();
        EXPECT_GE(frameOfProp("kastrol01"), propFrame("kastrol01", step(n + 1)));
        EXPECT_LT(frameOfProp("kastrol01"), propFrame("kastrol01", step(n + 1) + "end"));
        EXPECT_EQ(rattle(), rattles[n]);
    }
    // The fifth step runs out untouched: the pot is back at rest, the lid on, nothing found.
    ASSERT_TRUE(tickUntil([&] { return frameOfProp("kastrol01") == 1; }, 20));
    tick(2);
    EXPECT_EQ(frameOfProp("kastrol01"), 1);
    EXPECT_FALSE(clip("kastrol01")->isPlaying());
    EXPECT_EQ(kitchen("kastrol1"), 0);
    // However far the last series got, a tap at rest starts the first step.
    sounds()->stopChannel(Scene11Kastrol1::RATTLE_CHANNEL);
    touchPot();
    liftPot();
    EXPECT_LT(frameOfProp("kastrol01"), propFrame("kastrol01", step(1) + "end"));
    EXPECT_EQ(rattle(), "11hrnec_malo");
}

// The bounds are strict: a pot standing on the first frame of a step takes the tap as no step's.
TEST_F(Scene11PotsTest, ATapOnTheFirstFrameOfAStepDoesNothing) {
    restAt11();
    for (int n = 1; n <= Scene11Kastrol1::RATTLE_STEPS; ++n) {
        SCOPED_TRACE(n);
        const int first = propFrame("kastrol01", step(n));
        clip("kastrol01")->gotoAndStop(first);
        sounds()->stopChannel(Scene11Kastrol1::RATTLE_CHANNEL);
        touchPot();
        liftPot();
        EXPECT_EQ(frameOfProp("kastrol01"), first);
        EXPECT_EQ(rattle(), "");
    }
}

TEST_F(Scene11PotsTest, TheLidThrownOffWaitsForTheFingerThenTheGnomeIsFoundAndDucksOnEveryTouch) {
    restAt11(othersFound("kastrol1"));
    throwLidOff();
    EXPECT_TRUE(propAt("kastrol01", "PokliceA-06"));
    EXPECT_EQ(rattle(), "11hrnec_nejvic");
    EXPECT_EQ(playing(Scene11Kastrol1::LID_CHANNEL), "11poklicka_sleti");
    // While the finger stays on the pot nothing more happens.
    tick(5);
    EXPECT_TRUE(propAt("kastrol01", "PokliceA-06"));
    liftPot();
    ASSERT_TRUE(tickUntil([&] { return propAt("kastrol01", "vykoukneSound"); }, 20));
    tick();
    EXPECT_EQ(rattle(), "11hrnec_vykoukne");
    EXPECT_EQ(kitchen("kastrol1"), 0);
    ASSERT_TRUE(tickUntil([&] { return propAt("kastrol01", "stop"); }, 20));
    tick(3);
    EXPECT_TRUE(propAt("kastrol01", "stop"));
    EXPECT_EQ(kitchen("kastrol1"), 1);
    EXPECT_EQ(skritci(), 1);
    EXPECT_EQ(lid()->currentFrame(), Scene11Kastrol1::LID_OFF_FRAME);
    EXPECT_FALSE(lid()->isPlaying());
    // A touch: it ducks, comes round through the lid's flight and waits again, the lid still off.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        touchPot();
        liftPot();
        EXPECT_EQ(rattle(), "11hrnec_se_schova");
        EXPECT_GT(frameOfProp("kastrol01"), propFrame("kastrol01", "stop"));
        ASSERT_TRUE(tickUntil([&] { return propAt("kastrol01", "PokliceA-06"); }, 20));
        tick(2);
        EXPECT_EQ(lid()->currentFrame(), Scene11Kastrol1::LID_OFF_FRAME);
        ASSERT_TRUE(tickUntil([&] { return propAt("kastrol01", "stop"); }, 20));
        tick(2);
        EXPECT_TRUE(propAt("kastrol01", "stop"));
    }
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
}

TEST_F(Scene11PotsTest, ALaterVisitFindsTheGnomeWaitingAndTheLidOff) {
    restAt11([](Records& r) { othersFound("")(r); });
    EXPECT_TRUE(propAt("kastrol01", "stop"));
    EXPECT_EQ(lid()->currentFrame(), Scene11Kastrol1::LID_OFF_FRAME);
    EXPECT_FALSE(lid()->isPlaying());
    // The find is checked again on entry: the card, once.
    EXPECT_EQ(skritci(), 1);
    touchPot();
    liftPot();
    EXPECT_EQ(rattle(), "11hrnec_se_schova");
    ASSERT_TRUE(tickUntil([&] { return propAt("kastrol01", "stop"); }, 40));
    tick(2);
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
}

// ---- The pulled pot ----

TEST_F(Scene11PotsTest, ThePullFollowsTheFingerUpToSixtyAndRecordsTheFindPastIt) {
    restAt11();
    struct Move {
        double rise;
        int frame;
        bool climbsOut;
        int found;
    };
    const Move moves[] = {
        {-30, 1, false, 0},  // down: held at the rest
        {10, 10, false, 0}, {20, 20, false, 0}, {21, 21, true, 0},  {35, 35, false, 0}, {15, 15, false, 0},
        {25, 25, true, 0},  {60, 60, false, 0}, {61, 60, false, 1}, {90, 60, false, 1}, {12.9, 12, false, 1},
    };
    pullDown();
    for (const auto& m : moves) {
        SCOPED_TRACE(m.rise);
        quiet();
        pullTo(m.rise);
        EXPECT_EQ(frameOfProp("kastrol02"), m.frame);
        EXPECT_EQ(pullSound(), m.climbsOut ? "11nahore_vyleze" : "");
        EXPECT_EQ(kitchen("kastrol2"), m.found);
    }
    pullUp(12.9);
}

TEST_F(Scene11PotsTest, AJumpStraightPastSixtyClimbsOutAndFindsTheGnome) {
    restAt11();
    pullDown();
    pullTo(80);
    EXPECT_EQ(pullSound(), "11nahore_vyleze");
    EXPECT_EQ(kitchen("kastrol2"), 1);
    // The pot never showed a rise of 60 or less in this drag: it keeps its frame.
    EXPECT_EQ(frameOfProp("kastrol02"), 1);
    pullUp(80);
}

TEST_F(Scene11PotsTest, TheLiftSlidesTheGnomeBackAboveFiftyAndThePotSinksToRest) {
    struct Case {
        double rise;
        const char* sound;
    };
    for (const auto& c : {Case{51, "11nahore_zaleze"}, Case{50, ""}}) {
        SCOPED_TRACE(c.rise);
        TearDown();
        SetUp();
        restAt11();
        pullDown();
        pullTo(c.rise);
        quiet();
        pullUp(c.rise);
        EXPECT_EQ(pullSound(), c.sound);
        EXPECT_GT(frameOfProp("kastrol02"), 1);
        advance(Scene11Kastrol2::SINK_TIME + 0.05);
        EXPECT_EQ(frameOfProp("kastrol02"), 1);
        EXPECT_FALSE(clip("kastrol02")->isPlaying());
    }
}

TEST_F(Scene11PotsTest, TheLastRiseCarriesOverToTheNextDrag) {
    restAt11();
    // Ended at 30: a new drag's first move past 20 is silent.
    pullDown();
    pullTo(30);
    pullUp(30);
    advance(0.3);
    quiet();
    pullDown();
    pullTo(40);
    EXPECT_EQ(pullSound(), "");
    pullTo(10);
    pullUp(10);
    advance(0.3);
    // Ended at 10: the next drag's first move past 20 climbs out.
    pullDown();
    pullTo(40);
    EXPECT_EQ(pullSound(), "11nahore_vyleze");
    pullUp(40);
}

TEST_F(Scene11PotsTest, ATouchDuringTheSinkStopsItAndPullsFromTheFrameShown) {
    restAt11();
    pullDown();
    pullTo(50);
    pullUp(50);
    tick(2);
    const int shown = frameOfProp("kastrol02");
    ASSERT_GT(shown, 1);
    ASSERT_LT(shown, 50);
    pullDown();
    advance(0.3);
    EXPECT_EQ(frameOfProp("kastrol02"), shown);
    pullTo(45);
    EXPECT_EQ(frameOfProp("kastrol02"), 45);
    pullUp(45);
}

TEST_F(Scene11PotsTest, TheCardComesWithTheLiftThatFirstRecordsThePulledGnome) {
    restAt11(othersFound("kastrol2"));
    pullDown();
    pullTo(70);
    EXPECT_EQ(kitchen("kastrol2"), 1);
    EXPECT_EQ(skritci(), 0);
    pullUp(70);
    EXPECT_EQ(skritci(), 1);
    advance(0.3);
    // Every later lift checks again; the card stays the one found.
    pullDown();
    pullTo(10);
    pullUp(10);
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
}

// The pot comes back to its rest after every pull and arms its touch there again; that touch is held
// once, so a touch starts one drag however many times the pot has come back.
TEST_F(Scene11PotsTest, OneTouchStartsOneDragHoweverOftenThePotCameBackToRest) {
    restAt11();
    for (int round = 0; round < 3; ++round) {
        pullDown();
        pullTo(40);
        pullUp(40);
        advance(0.3);
        ASSERT_EQ(frameOfProp("kastrol02"), 1);
        tick(2);
    }
    platform::LogCapture log;
    pullDown();
    EXPECT_EQ(countPrefix(log, "kastrol2 drag from:"), 1u);
    pullTo(30);
    pullUp(30);
}

// The sink is the pot's own tween: a scene torn down during it leaves the pot where it was.
TEST_F(Scene11PotsTest, TheSinkEndsWithTheScene) {
    restAt11();
    pullDown();
    pullTo(40);
    pullUp(40);
    auto pot = clip("kastrol02");
    ASSERT_TRUE(platform::TweenMax::isTweening(pot));
    house()->removeListeners();
    EXPECT_FALSE(platform::TweenMax::isTweening(pot));
    const int left = pot->currentFrame();
    advance(0.3);
    EXPECT_EQ(pot->currentFrame(), left);
}

}  // namespace
}  // namespace verdigrove::level04::testing
