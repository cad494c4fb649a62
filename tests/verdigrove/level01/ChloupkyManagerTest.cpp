/*
 * Tests the strand manager from level one. It keeps the strands of a set as parallel arrays, and
 * on every frame it steps each strand's pose frame and rotation according to the finger. Strands
 * come from a built movie symbol of 150 poses. The finger is set through MouseManager's static
 * fields, and frames are advanced with the player's tick. Some tests write the per-strand arrays
 * by hand, such as the counter, the angle and the target, to pick one branch of the frame step.
 * The player and both singletons are reset around every test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level01/ChloupkyManager.h"

namespace verdigrove::level01 {
namespace {

using core::MouseManager;
using platform::MovieClip;
using platform::TweenMax;
using Strand = ChloupkyManager::Strand;

class ChloupkyManagerTest : public ::testing::Test {
  protected:
    // Both singletons and the player are reset so that no listener or strand from an earlier test
    // survives.
    void SetUp() override {
        platform::Player::reset();
        MouseManager::resetInstance();
        ChloupkyManager::resetInstance();
        manager = ChloupkyManager::instance();
    }
    void TearDown() override {
        ChloupkyManager::resetInstance();
        MouseManager::resetInstance();
        manager.reset();
        // Dropping the built roots releases the strand clips only after the manager has been
        // reset.
        roots_.clear();
        platform::Player::reset();
    }

    // A strand of 150 poses at (x, y), on frame `frame`.
    Strand strand(double x = 100, double y = 100, double rotation = 0, int frame = 50) {
        platform::MovieBuilder b("strands");
        b.symbol("strand").frames(150).rect(-2, -60, 4, 60, 0x333333);
        b.timeline().place("ch1", "strand");
        auto root = platform::SymbolLibrary::instance().instantiateRoot(b.build());
        // The root is kept because the returned strand clip is a child of it.
        roots_.push_back(root);
        auto h = platform::as<MovieClip>(root->getChildByName("ch1"));
        h->setX(x);
        h->setY(y);
        h->setRotation(rotation);
        h->gotoAndStop(frame);
        return h;
    }
    static void finger(double x, double y, bool down = true) {
        MouseManager::mMouseX = x;
        MouseManager::mMouseY = y;
        MouseManager::mDown = down;
    }
    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            platform::Player::instance().tick();
    }

    std::shared_ptr<ChloupkyManager> manager;

  private:
    std::vector<std::shared_ptr<MovieClip>> roots_;
};

TEST_F(ChloupkyManagerTest, AReleasedStrandClimbsToItsRestingPoseAndStaysThere) {
    auto h = strand(100, 100, 0, 1);
    manager->setChloupky({h});
    // maxDistance and halfMaxDistance are set up at 120 and 90 when the set is installed.
    EXPECT_EQ(manager->maxDistance, 120);
    EXPECT_EQ(manager->halfMaxDistance, 90);
    std::vector<int> frames;
    for (int i = 0; i < 19; ++i) {
        tick();
        frames.push_back(h->currentFrame());
    }
    // A released strand starting at frame 1 climbs 3 frames per tick, reaching 52 on tick 17. It
    // then settles on rest frame 50 and stays there.
    EXPECT_EQ(frames,
              (std::vector<int>{4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 50, 50}));

    auto high = strand(100, 100, 0, 57);
    manager->setChloupky({high});
    frames.clear();
    for (int i = 0; i < 5; ++i) {
        tick();
        frames.push_back(high->currentFrame());
    }
    // Above the rest pose it falls 2 frames per tick, from 57 down to 51. It then reaches 50 two
    // ticks later.
    EXPECT_EQ(frames, (std::vector<int>{55, 53, 51, 52, 50}));
}

TEST_F(ChloupkyManagerTest, AReleasedStrandTurnsBackToItsInitialRotationWithOneTweenAtATime) {
    auto moved = strand(100, 100, 30);
    auto still = strand(300, 100, -20);
    manager->setChloupky({moved, still});
    moved->setRotation(10);
    tick();
    // Only the strand turned away from its initial rotation gets a return tween. Ten more ticks
    // must not add a second one.
    EXPECT_EQ(TweenMax::getTweensOf(moved).size(), 1u);
    EXPECT_TRUE(TweenMax::getTweensOf(still).empty());
    tick(10);
    EXPECT_EQ(TweenMax::getTweensOf(moved).size(), 1u);
    // 41 ticks in all covers the 1.5 s tween at 25 ticks a second.
    tick(30);  // 1.5 s
    EXPECT_NEAR(moved->rotation(), 30, 1e-6);
    EXPECT_FALSE(TweenMax::isTweening(moved));
    EXPECT_DOUBLE_EQ(still->rotation(), -20);
}

TEST_F(ChloupkyManagerTest, AFingerHoldsAStrandOnlyCloserThan140UnitsAndWhileItIsDown) {
    struct Case {
        double dx;
        bool down;
        bool held;
    };
    // The hold test is strict: at 140 units the finger does not hold the strand, and at 139.9 it
    // does. A finger that is up never holds it.
    for (const Case& c : {Case{140, true, false}, Case{139.9, true, true}, Case{10, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << " down " << c.down);
        auto h = strand(100, 100, 0, 20);
        manager->setChloupky({h});
        finger(100 + c.dx, 100, c.down);
        tick();
        EXPECT_DOUBLE_EQ(manager->distances[0], c.dx);
        EXPECT_EQ(manager->updateCounters[0], c.held ? 5 : 0);
        // A held strand measures at once, so its counter is 5, and its pose falls from 20 to 18. A
        // free strand climbs by 3 towards rest, from 20 to 23.
        EXPECT_EQ(h->currentFrame(), c.held ? 18 : 23);
    }
}

TEST_F(ChloupkyManagerTest, AHeldStrandIsMeasuredEverySixthFrameAndKeepsItsCounterWhileReleased) {
    auto h = strand(100, 100);
    manager->setChloupky({h});
    finger(100, 160);
    std::vector<double> counters;
    for (int i = 0; i < 7; ++i) {
        tick();
        counters.push_back(manager->updateCounters[0]);
    }
    // The counter counts down from 5 to 0 and measures again on the sixth tick, so a measurement
    // is taken every sixth frame.
    EXPECT_EQ(counters, (std::vector<double>{5, 4, 3, 2, 1, 0, 5}));
    EXPECT_NEAR(manager->rotations[0], 90, 1e-3);  // the finger straight below the root

    tick(2);  // counter 3
    finger(100, 160, false);
    tick(5);
    // The counter stays at 3 while the finger is up.
    EXPECT_EQ(manager->updateCounters[0], 3);
    // Grabbed again from the other side: the old measurement serves three more frames.
    finger(40, 100);
    counters.clear();
    for (int i = 0; i < 4; ++i) {
        tick();
        counters.push_back(manager->updateCounters[0]);
        if (i < 3) {
            EXPECT_NEAR(manager->rotations[0], 90, 1e-3);
        }
    }
    // The old measurement, 90 for the finger below, serves the next three ticks. The fourth tick
    // measures again and gets 180 for a finger to the left.
    EXPECT_EQ(counters, (std::vector<double>{2, 1, 0, 5}));
    EXPECT_NEAR(manager->rotations[0], 180, 1e-3);
}

// Between measurements the last angle decides: above 120 the pose climbs by 3 towards 150 minus the
// distance, above 90 by 2, else it falls towards the rest pose and the strand follows the finger.
TEST_F(ChloupkyManagerTest, TheAngleToTheFingerChoosesTheBranch) {
    struct Case {
        double absRotation;
        int frame;
        int expected;
        double distance = 50;  // the wide branches climb up to frame 150 - 50
    };
    const Case cases[] = {
        {121, 50, 53},  {120, 50, 52},  {91, 50, 52},    {90, 50, 48},      {90, 60, 56},
        {150, 100, 98}, {150, 99, 102}, {130, 149, 147}, {130, 149, 150, 0}};  // a jump past the last pose
                                                                               // stops on it
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.absRotation << " at frame " << c.frame);
        auto h = strand(100, 100, 0, c.frame);
        manager->setChloupky({h});
        manager->updateCounters[0] = 3;
        manager->absRotations[0] = c.absRotation;
        finger(100, 100 + c.distance);
        tick();
        EXPECT_EQ(h->currentFrame(), c.expected);
    }
}

TEST_F(ChloupkyManagerTest, AtAWideAngleTheStrandCreepsBackToItsInitialRotation) {
    auto h = strand(100, 100, 10);
    manager->setChloupky({h});
    // The strand is turned 5 degrees off its initial 10. Each measured wide-angle step moves it 2
    // degrees back towards 10.
    h->setRotation(15);
    manager->updateCounters[0] = 3;
    manager->absRotations[0] = 130;
    finger(100, 150);
    tick();
    EXPECT_DOUBLE_EQ(h->rotation(), 13);
    h->setRotation(9);
    manager->updateCounters[0] = 3;
    tick();
    EXPECT_DOUBLE_EQ(h->rotation(), 11);
}

// Following: the strand turns towards the target by 90 / distance degrees a frame (at most 4), not
// within 5 degrees of it, and not beyond 59 degrees from where it started.
TEST_F(ChloupkyManagerTest, FollowingTurnsTowardsTheTargetWithinItsLimits) {
    struct Case {
        double initial, rotation, target, difference, distance, expected;
    };
    const Case cases[] = {
        {0, 10, 15, 1, 45, 10},         // within 5 of the target: no turn
        {0, 10, 16, 1, 45, 12},         // 90 / 45 = 2 degrees up
        {0, 10, -100, -1, 45, 8},       // down
        {0, 10, 100, 1, 10, 14},        // close: at most 4
        {-10, -69, -170, -1, 45, -71},  // 59 below the start still turns
        {-10, -70, -170, -1, 45, -70},  // 60 below does not
        {10, 69, 170, 1, 45, 71},      {10, 70, 170, 1, 45, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.rotation << " to " << c.target);
        auto h = strand(100, 100, c.initial);
        manager->setChloupky({h});
        h->setRotation(c.rotation);
        manager->updateCounters[0] = 3;
        manager->absRotations[0] = 0;
        manager->targetRotations[0] = c.target;
        manager->differenceRotations[0] = c.difference;
        finger(100, 100 + c.distance);
        tick();
        EXPECT_NEAR(h->rotation(), c.expected, 1e-9);
    }
}

TEST_F(ChloupkyManagerTest, AFingerOnTheRootTurnsAtTheFullRate) {
    // A finger exactly on the root gives distance zero. The rate then takes the cap of 4 and the
    // strand turns 4 degrees, from 10 to 14.
    auto h = strand(100, 100, 10);
    manager->setChloupky({h});
    manager->updateCounters[0] = 3;
    manager->targetRotations[0] = 100;
    manager->differenceRotations[0] = 1;
    finger(100, 100);
    tick();
    EXPECT_EQ(manager->limitDistances[0], 4);
    EXPECT_DOUBLE_EQ(h->rotation(), 14);
}

// The skew type and flip are read from the signs of the strand's transform when the set is
// installed. hairsIR keeps the rotation at that moment.
TEST_F(ChloupkyManagerTest, TheTransformSignsGiveTheSkewAndTheFlip) {
    struct Case {
        double scaleX, scaleY, rotation;
        double skew, flip;
    };
    const Case cases[] = {
        {1, 1, 0, -90, 0},     // zero entries are neither positive nor negative
        {1, 1, 30, -90, 0},    // the usual strand
        {-1, 1, 30, 90, 1},    // a, b, c < 0, d > 0
        {-1, 1, -30, 90, 1},   // a < 0, b, c, d > 0
        {1, -1, -30, 90, 1},   // a > 0, b, c, d < 0
        {-1, -1, 30, 90, 1},   // a, b < 0, c > 0, d < 0 with a positive rotation
        {1, 1, -150, -90, 0},  // the same signs with a negative rotation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.scaleY << " " << c.rotation);
        auto h = strand(100, 100, c.rotation);
        h->setScaleX(c.scaleX);
        h->setScaleY(c.scaleY);
        manager->setChloupky({h});
        EXPECT_EQ(manager->hairsSkewTypes[0], c.skew);
        EXPECT_EQ(manager->hairsFlips[0], c.flip);
        EXPECT_EQ(manager->hairsIR[0], h->rotation());
    }
}

TEST_F(ChloupkyManagerTest, ANewSetReplacesTheOldOneWithASingleListener) {
    auto old = strand(100, 100, 0, 10);
    auto fresh = strand(300, 100, 0, 10);
    manager->setChloupky({old});
    // A null entry still takes a slot in every per-strand array, so the arrays stay in step with
    // the set.
    manager->setChloupky({fresh, nullptr});
    ASSERT_EQ(manager->hairs.size(), 2u);
    EXPECT_EQ(manager->hairs[0], fresh);
    EXPECT_EQ(manager->hairsIR.size(), 2u);
    EXPECT_EQ(manager->differenceRotations.size(), 2u);
    tick();
    // Frame 10 to 13 is one climb of 3, so the old set's listener is gone and no second listener
    // runs.
    EXPECT_EQ(fresh->currentFrame(), 13);  // one step: one listener
    EXPECT_EQ(old->currentFrame(), 10);
}

TEST_F(ChloupkyManagerTest, DestroyLeavesTheStrandsAsTheyAreAndLetsAReturnTweenFinish) {
    auto h = strand(100, 100, 20, 30);
    manager->setChloupky({h});
    h->setRotation(0);
    tick();
    ASSERT_TRUE(TweenMax::isTweening(h));
    const int frame = h->currentFrame();
    // destroy empties the arrays and removes the frame listener. The pose then stays frozen, but
    // the return tween already started still brings the rotation back to 20.
    manager->destroy();
    EXPECT_TRUE(manager->hairs.empty());
    EXPECT_TRUE(manager->updateCounters.empty());
    EXPECT_FALSE(manager->hasEventListener(platform::Event::ENTER_FRAME));
    tick(40);
    EXPECT_EQ(h->currentFrame(), frame);
    EXPECT_NEAR(h->rotation(), 20, 1e-6);
}

TEST_F(ChloupkyManagerTest, ItIsOneManagerForTheWholeRun) {
    EXPECT_EQ(ChloupkyManager::instance(), manager);
    manager->setChloupky({strand()});
    // resetInstance removes the old manager's frame listener, and the next instance() call creates
    // a new manager.
    ChloupkyManager::resetInstance();
    EXPECT_FALSE(manager->hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_NE(ChloupkyManager::instance(), manager);
}

}  // namespace
}  // namespace verdigrove::level01
