// The spider of scene 20 on the scene's movie: its pose by state on binding, the arrival, the body
// pulled through the stretch levels to the tear, the automatic release at the branch, the loose leg
// dropped on the far side, near and far from its rest, or pushed back to the branch, the idle sway,
// and nothing of it left running after the scene in any state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scene20TestSupport.h"
#include "platform/tween/Tweener.h"
#include "platform/utils/Timer.h"

namespace verdigrove::level03::testing {
namespace {

using platform::Tweener;

// These helpers sit on the scene 20 fixture. Positions are checked in stage units around the
// spider's rest.
class Scene20PavoukTest : public Scene20Test {
  protected:
    // Positions are given in multiples of LEG. The hanging body rests at (0, LEG), and the torn
    // foot rests at (-10, 2 * LEG).
    static constexpr double LEG = Pavouk::LEG_DISTANCE;
    // A 0.01 tolerance absorbs the floating-point error left where tweens end.
    void expectAt(const std::shared_ptr<platform::DisplayObject>& object, double x, double y) {
        EXPECT_NEAR(object->x(), x, 0.01);
        EXPECT_NEAR(object->y(), y, 0.01);
    }
};

TEST_F(Scene20PavoukTest, TheStretchLevelsChangeAt180210240And270) {
    struct Case {
        double distance;
        int level;
    };
    // The lower bound of each band belongs to the higher level. So 179.9 gives 1 and 180 gives 2,
    // while any distance from 270 up gives 5.
    for (const Case& c : {Case{153, 1}, Case{179.9, 1}, Case{180, 2}, Case{209.9, 2}, Case{210, 3},
                          Case{240, 4}, Case{269.9, 4}, Case{270, 5}, Case{400, 5}}) {
        EXPECT_EQ(Pavouk::stretchLevelFor(c.distance), c.level) << c.distance;
    }
}

TEST_F(Scene20PavoukTest, BoundInEachStateTheSpiderTakesItsPose) {
    // Each state gets a fresh game. State 3 shows the movie's bridge frame with no code-drawn legs
    // and stays uninitialised. States 1 and 2 show the hanging frame with drawn legs. Only state 1
    // starts the idle timer.
    for (int state : {1, 2, 3}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        resume(20, spiderIn(state));
        auto spider = pavouk();
        ASSERT_TRUE(spider);
        auto clip = this->clip("pavouk");
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->currentFrame(), state == 3 ? Pavouk::BRIDGE_FRAME : Pavouk::HANGING_FRAME);
        // One tick lets the binding finish before `inited` is checked.
        tick();
        EXPECT_EQ(spider->inited(), state != 3);
        if (state == 3) {
            EXPECT_FALSE(spider->footRight()) << "the movie's own bridge, nothing drawn by code";
            continue;
        }
        EXPECT_FALSE(spider->legContainer()->graphics().strokes().empty());
        EXPECT_EQ(spider->animationTimer()->running(), state == 1);
        if (state == 1) {
            expectAt(head(), 0, LEG);
            expectAt(spider->footRight(), 10, 2);
        } else {
            expectAt(head(), -10, LEG);
            EXPECT_NEAR(head()->rotation(), -90, 0.01);
            expectAt(spider->footRight(), -10, 2 * LEG);
            // In state 2 the body is placed rotated straight away, with no tween to get there.
            EXPECT_FALSE(Tweener::isTweening(head())) << "placed at once";
        }
        EXPECT_EQ(record(20)["pavoukState"].toInt(), state);
    }
}

TEST_F(Scene20PavoukTest, TheArrivalSetsTheStateAtPrichodAndHangsTheSpiderAtItsEnd) {
    resume(20);
    auto clip = this->clip("pavouk");
    // Starting from state 0, state 1 is written when the clip reaches "prichod", and the arrival
    // sound plays there.
    ASSERT_TRUE(tickUntil([&] { return record(20)["pavoukState"].toInt() == 1; }, 20));
    EXPECT_EQ(clip->currentFrame(), pavouk()->labels()->frame("prichod"));
    EXPECT_EQ(playing(Pavouk::ARRIVAL_CHANNEL), "scene20prichazi_natahovak");
    // The clip then stops on HANGING_FRAME, the spider initialises and the idle timer starts.
    ASSERT_TRUE(tickUntil([&] { return pavouk()->inited(); }, 60));
    EXPECT_EQ(clip->currentFrame(), Pavouk::HANGING_FRAME);
    EXPECT_FALSE(clip->isPlaying());
    expectAt(head(), 0, LEG);
    EXPECT_TRUE(pavouk()->animationTimer()->running());
}

TEST_F(Scene20PavoukTest, PullingTheBodyDownRaisesTheStretchSoundAndTearsALegPast350) {
    visit(1);
    press(stage(0, LEG));
    EXPECT_TRUE(pavouk()->bodyDragging());
    // Each move hears the distance of the frame before.
    struct Step {
        double y;
        int level;
    };
    // Each move reports the level of the previous frame's distance. The move to 215 reports 2,
    // which comes from 200. The move to 170 reports 5, from 340, and the move to 175 reports 1,
    // from 170.
    for (const Step& s : {Step{200, 1}, Step{215, 2}, Step{245, 3}, Step{275, 4}, Step{300, 5}, Step{340, 5},
                          Step{170, 5}, Step{175, 1}}) {
        moveTo(stage(0, s.y));
        EXPECT_EQ(pavouk()->stretchLevel(), s.level) << s.y;
        EXPECT_EQ(playing(Pavouk::STRETCH_CHANNEL), "20natahujeme" + std::to_string(s.level)) << s.y;
    }
    EXPECT_EQ(record(20)["pavoukState"].toInt(), 1);
    // The distance of the frame before was 175, so there is no tear yet. The next move, whose
    // previous distance is 360, tears.
    moveTo(stage(0, 360));
    EXPECT_EQ(record(20)["pavoukState"].toInt(), 1) << "the distance of the last frame was 175";
    moveTo(stage(0, 365));
    EXPECT_EQ(record(20)["pavoukState"].toInt(), 2);
    EXPECT_FALSE(pavouk()->bodyDragging());
    EXPECT_EQ(playing(Pavouk::TEAR_CHANNEL), "scene20kdyz_jedna_noha_spadne_z_vetve");
    // After the tear the stretch channel is removed altogether, not just left silent.
    EXPECT_FALSE(sounds()->hasChannel(Pavouk::STRETCH_CHANNEL));
    EXPECT_TRUE(standing());
    // The torn leg falls and swings below the body; the finger lifted finds no handler.
    release(stage(0, 365));
    EXPECT_TRUE(Tweener::isTweening(pavouk()->footRight()));
    tick(80);
    // Hanging by one leg (the idle timer may already sway it).
    EXPECT_NEAR(pavouk()->footRight()->y(), 2 * LEG, 12);
    EXPECT_NEAR(head()->y(), LEG, 5);
}

TEST_F(Scene20PavoukTest, ABodyLetGoSpringsBackAndOnePushedToTheBranchIsLetGoByItself) {
    visit(1);
    // Letting go at 240 drops the stretch to 0 and tweens the body back to its rest within 40
    // ticks. The state stays 1.
    pullBody({220, 240});
    release(stage(30, 240));
    EXPECT_FALSE(pavouk()->bodyDragging());
    EXPECT_EQ(pavouk()->stretchLevel(), 0);
    EXPECT_TRUE(Tweener::isTweening(head()));
    tick(40);
    expectAt(head(), 0, LEG);
    EXPECT_EQ(record(20)["pavoukState"].toInt(), 1);
    // Up against the branch the move itself releases the body.
    pullBody({100, 20});
    EXPECT_FALSE(pavouk()->bodyDragging());
    moveTo(stage(0, 400));
    EXPECT_LT(head()->y(), 400) << "no longer follows the finger";
    release(stage(0, 400));
}

TEST_F(Scene20PavoukTest, TheLegDroppedOnTheFarSideGripsThereAndTheSpiderBecomesABridge) {
    visit(1);
    tear();
    release(stage(0, 430));
    tick(80);
    takeLeg();
    // Taking the leg stops its tween so the finger controls it directly. Moving it makes the body
    // tween after it.
    EXPECT_TRUE(pavouk()->footDragging());
    EXPECT_FALSE(Tweener::isTweening(pavouk()->footRight()));
    moveTo(stage(300, 300));
    EXPECT_TRUE(Tweener::isTweening(head())) << "the body follows the feet";
    const auto farSide = stage(544, 343);
    moveTo(farSide);
    release(farSide);
    // A drop on the far side grips there. This writes state 3, plays the grip sound, moves the
    // movie to "20-brouk01" or later and sets the `pavoukVisi` card to 1.
    EXPECT_EQ(record(20)["pavoukState"].toInt(), 3);
    EXPECT_EQ(playing(Pavouk::GRIP_CHANNEL), "20zachyti");
    EXPECT_GE(frame(), frameOf("20-brouk01"));
    EXPECT_EQ(card("pavoukVisi").toInt(), 1);
    tick(80);
    expectAt(pavouk()->footRight(), 544, 343);
    expectAt(head(), 267, 171);
    // The bridge takes no touches.
    takeLeg();
    EXPECT_FALSE(pavouk()->footDragging());
}

TEST_F(Scene20PavoukTest, TheLegLetGoElsewhereSwingsBackQuicklyFromNearAndSlowlyFromFar) {
    struct Case {
        double x, y;
        int backBy;
    };
    // The cases bracket the near zone around the rest. A point 39 across and 19 down is near and
    // returns in 14 ticks, while 41 across or 21 down is far and takes 76.
    for (const Case& c : {Case{-10, 2 * LEG, 14}, Case{29, 2 * LEG + 19, 14}, Case{31, 2 * LEG, 76},
                          Case{-10, 2 * LEG + 21, 76}, Case{200, 150, 76}}) {
        SCOPED_TRACE(c.x);
        TearDown();
        SetUp();
        visit(2);
        takeLeg();
        moveTo(stage(c.x, c.y));
        release(stage(c.x, c.y));
        EXPECT_FALSE(pavouk()->footDragging());
        EXPECT_EQ(record(20)["pavoukState"].toInt(), 2);
        EXPECT_EQ(playing(Pavouk::GRIP_CHANNEL), "20nezachyti");
        // The tween must still be running 4 ticks before `backBy` and finished 1 tick after it.
        tick(c.backBy - 4);
        EXPECT_TRUE(Tweener::isTweening(pavouk()->footRight()));
        tick(5);
        EXPECT_FALSE(Tweener::isTweening(pavouk()->footRight()));
        expectAt(pavouk()->footRight(), -10, 2 * LEG);
    }
}

TEST_F(Scene20PavoukTest, TheLegBroughtBackToTheBranchIsLetGoByItself) {
    struct Case {
        double y;
        bool letGo;
    };
    // The fixed foot is at (-10, 0); the body hangs at y 153, below 20.
    for (const Case& c : {Case{149, true}, Case{151, false}, Case{199, false}}) {
        SCOPED_TRACE(c.y);
        TearDown();
        SetUp();
        visit(2);
        takeLeg();
        moveTo(stage(-10, c.y));
        EXPECT_EQ(pavouk()->footDragging(), !c.letGo);
        release(stage(-10, c.y));
    }
}

TEST_F(Scene20PavoukTest, TheHangingSpiderSwaysNowAndThenWhileNothingHoldsIt) {
    visit(1);
    EXPECT_FALSE(Tweener::isTweening(head()));
    // The sway starts within 25 * 3 * 6 = 450 ticks, which is 18 s at 25 ticks a second.
    ASSERT_TRUE(tickUntil([&] { return Tweener::isTweening(head()); }, 25 * 3 * 6));
    // A touch on the body stops the sway.
    pullBody({200});
    EXPECT_FALSE(Tweener::isTweening(head()));
    release(stage(0, 200));
}

TEST_F(Scene20PavoukTest, NothingOfTheSpiderRunsOnAfterTheSceneInAnyState) {
    struct Case {
        int state;
        const char* moment;
    };
    // One fresh game per moment: arriving in state 0, swaying, falling after a tear, swinging back
    // after a missed drop, and settling as a bridge.
    for (const Case& c : {Case{0, "arriving"}, Case{1, "swaying"}, Case{1, "tearing"},
                          Case{2, "swinging back"}, Case{2, "bridging"}}) {
        SCOPED_TRACE(c.moment);
        TearDown();
        SetUp();
        const std::string moment = c.moment;
        if (c.state == 0) {
            resume(20);
            tick(10);
        } else {
            visit(c.state);
        }
        auto spider = pavouk();
        if (moment == "swaying") {
            ASSERT_TRUE(tickUntil([&] { return Tweener::isTweening(head()); }, 25 * 3 * 6));
        }
        if (moment == "tearing") {
            tear();
            release(stage(0, 430));
        }
        if (moment == "swinging back") {
            takeLeg();
            moveTo(stage(200, 150));
            release(stage(200, 150));
        }
        if (moment == "bridging") {
            takeLeg();
            moveTo(stage(544, 343));
            release(stage(544, 343));
        }
        // The test takes the body, legs and timer before leaving, so it can still inspect them
        // after the level is released.
        auto body = spider->head();
        auto legs = spider->legContainer();
        auto timer = spider->animationTimer();
        root->backToMenu();
        // Dropping the level after `backToMenu` releases its objects. From here only the pointers
        // held above keep these objects reachable.
        level_.reset();
        tick();
        EXPECT_FALSE(timer->running());
        EXPECT_FALSE(Tweener::isTweening(body));
        // The legs are checked only where a container exists. An unchanged graphics version over
        // 100 ticks means nothing redraws them.
        if (legs) {
            EXPECT_FALSE(Tweener::isTweening(spider->footRight()));
            const auto drawn = legs->graphics().version();
            tick(100);
            EXPECT_EQ(legs->graphics().version(), drawn);
        }
    }
}

}  // namespace
}  // namespace verdigrove::level03::testing
