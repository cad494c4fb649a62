/*
 * Drives LeafManager frame by frame at 20 fps and checks when a leaf clip swings and how far.
 * After setLeaves, each frame runs a pass that compares the finger's position, speed and direction
 * with every leaf. finger() writes these straight into MouseManager's static fields. The first
 * sixteen passes stir nothing. After that, a fast finger close enough to a leaf queues a chain of
 * 0.35 s TweenMax steps on it. The tests inspect those tweens and the rotation at the end of each
 * 7-frame step. They also cover destroy, low quality and bad entries.
 */
#include "verdigrove/core/LeafManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::core {
namespace {

using platform::LogCapture;
using platform::MovieClip;
using platform::Player;
using platform::TweenMax;

class LeafManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 20 frames a second: a 0.35 s swing step is exactly 7 frames.
        Player::reset({.frameRate = 20});
        // The singletons are reset before and after each test, so no leaf set, quality setting or
        // listener survives from one test to the next.
        MouseManager::resetInstance();
        LeafManager::resetInstance();
        LevelLoader::resetInstance();
    }

    void TearDown() override {
        LeafManager::resetInstance();
        LevelLoader::resetInstance();
        MouseManager::resetInstance();
        Player::reset();
    }

    // A leaf clip `height` high at (x, y), turned to `rotation`.
    static std::shared_ptr<MovieClip> leaf(double height, double rotation = 0, double x = 100,
                                           double y = 100) {
        // The rectangle is 10 wide. Its height limits both how near the finger must come and how
        // large the swing is.
        auto clip = std::make_shared<MovieClip>();
        clip->graphics().beginFill(0x228822);
        clip->graphics().drawRect(0, 0, 10, height);
        clip->graphics().endFill();
        clip->setX(x);
        clip->setY(y);
        clip->setRotation(rotation);
        return clip;
    }

    // The finger sweeping over (x, y) at `speed` units a frame in direction `degrees`.
    static void finger(double speed, double degrees, double x = 100, double y = 100) {
        // Setting speed 0 after a swing has begun keeps later passes from stacking another swing
        // onto the one being measured.
        MouseManager::mMouseX = x;
        MouseManager::mMouseY = y;
        MouseManager::mVel = speed;
        MouseManager::mRdeg = degrees;
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            Player::instance().tick();
    }

    // Rotation after the end of each 7-frame step, counted from the pass that started the swing.
    static std::vector<double> swingSteps(const std::shared_ptr<MovieClip>& clip, int steps) {
        // Each sample is taken after 7 frames, which is 0.35 s at 20 fps, so it lands at the end
        // of one step.
        std::vector<double> seen;
        for (int i = 0; i < steps; ++i) {
            ticks(7);
            seen.push_back(clip->rotation());
        }
        return seen;
    }
};

TEST_F(LeafManagerTest, NoSwingDuringTheFirstSixteenPassesThenADampedSixStepSwing) {
    auto clip = leaf(120, 10);
    // The finger moves straight against the leaf's angle: full positive amplitude, limited to 30.
    finger(20, 10);
    LeafManager::instance()->setLeaves(std::vector{clip});
    ticks(16);
    // Sixteen passes are the cool-down; the seventeenth starts the swing.
    EXPECT_TRUE(TweenMax::getTweensOf(clip).empty());
    ticks(1);
    const auto tweens = TweenMax::getTweensOf(clip);
    ASSERT_EQ(tweens.size(), 6u);
    // The steps are chained by delay: step i starts 0.35 x i s after the swing, just as step i-1
    // ends.
    const double delays[] = {0, 0.35, 0.7, 1.05, 1.4, 1.75};
    for (size_t i = 0; i < tweens.size(); ++i) {
        EXPECT_DOUBLE_EQ(tweens[i]->duration(), 0.35);
        EXPECT_DOUBLE_EQ(tweens[i]->delay(), delays[i]);
    }
    finger(0, 10);
    const auto seen = swingSteps(clip, 6);
    // As offsets from the rest angle 10 these are +30, -15, +7.5, -5, +3.75 and 0, so the leaf
    // ends where it started.
    const std::vector<double> expected = {40, -5, 17.5, 5, 13.75, 10};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-9) << "step " << i + 1;
}

TEST_F(LeafManagerTest, NegativeAmplitudeTakesTheFourStepSwing) {
    auto clip = leaf(120, 10);
    finger(20, -170);  // along the leaf's angle: amplitude -30
    LeafManager::instance()->setLeaves(std::vector{clip});
    ticks(17);
    ASSERT_EQ(TweenMax::getTweensOf(clip).size(), 4u);
    finger(0, 0);
    const auto seen = swingSteps(clip, 4);
    // As offsets from the rest angle 10: -30, +15, -7.5, then back to 0.
    const std::vector<double> expected = {-20, 25, 2.5, 10};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-9) << "step " << i + 1;
}

TEST_F(LeafManagerTest, HeightLimitsTheAmplitudeAndSixStepsNeedSixteen) {
    struct Case {
        double height;
        double speed;
        double firstTarget;
        size_t steps;
    };
    // At speed 20 the amplitude is 15 for height 40, 20 for 41 to 60, 25 for 61 to 100 and 30 from
    // 101. At height 120, speed 5.5 gives 16 and 5.3 gives 15. An amplitude of 15 takes four steps
    // and 16 or more takes six. Rotation is 0, so the first target equals the amplitude.
    const Case cases[] = {
        {40, 20, 15, 4},  {41, 20, 20, 6},  {60, 20, 20, 6},   {61, 20, 25, 6},
        {100, 20, 25, 6}, {101, 20, 30, 6}, {120, 5.5, 16, 6}, {120, 5.3, 15, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "height " << c.height << " speed " << c.speed);
        // Each case starts from a fresh player at 20 fps, and the destroy at the end closes the
        // case's leaf set before the next setLeaves.
        Player::reset({.frameRate = 20});
        auto clip = leaf(c.height);
        finger(c.speed, 0);
        LeafManager::instance()->setLeaves(std::vector{clip});
        ticks(17);
        EXPECT_EQ(TweenMax::getTweensOf(clip).size(), c.steps);
        finger(0, 0);
        ticks(7);
        EXPECT_NEAR(clip->rotation(), c.firstTarget, 1e-9);
        LeafManager::instance()->destroy();
    }
}

TEST_F(LeafManagerTest, SlowOrDistantFingerStirsNothing) {
    auto near = leaf(50);
    auto far = leaf(50, 0, 400, 400);
    LeafManager::instance()->setLeaves(std::vector{near, far});
    finger(1.0, 0);  // not faster than one unit a frame
    ticks(40);
    EXPECT_TRUE(TweenMax::getTweensOf(near).empty());
    finger(8, 0, 100 + 30, 100 + 40);  // 50 away: not closer than the leaf is high
    ticks(5);
    EXPECT_TRUE(TweenMax::getTweensOf(near).empty());
    // (130, 139) is about 49.2 from the leaf, closer than its height of 50, so one pass stirs it.
    // The cool-down is long over after 45 passes. The far leaf is hundreds of units away.
    finger(8, 0, 100 + 30, 100 + 39);
    ticks(1);
    EXPECT_FALSE(TweenMax::getTweensOf(near).empty());
    EXPECT_TRUE(TweenMax::getTweensOf(far).empty());
}

TEST_F(LeafManagerTest, ALeafSwingsAgainFromTheSixteenthPassAfterASwing) {
    auto clip = leaf(120);
    finger(20, 0);
    LeafManager::instance()->setLeaves(std::vector{clip});
    ticks(17);
    ASSERT_EQ(TweenMax::getTweensOf(clip).size(), 6u);
    // The swing lasts 6 x 7 = 42 frames, so the new swing found on the sixteenth pass after it
    // adds six tweens while the first ones still run.
    ticks(15);
    const size_t before = TweenMax::getTweensOf(clip).size();
    ticks(1);
    EXPECT_EQ(TweenMax::getTweensOf(clip).size(), before + 6)
        << "a new swing adds its steps to the running one";
}

TEST_F(LeafManagerTest, SettingLeavesAgainRestartsTheCoolDown) {
    auto first = leaf(120);
    auto second = leaf(120);
    finger(20, 0);
    LeafManager::instance()->setLeaves(std::vector{first});
    ticks(10);
    // A second setLeaves at pass 10 restarts the count. The new set needs its own sixteen passes,
    // and the old set gets no more passes.
    LeafManager::instance()->setLeaves(std::vector{second});
    ticks(16);
    EXPECT_TRUE(TweenMax::getTweensOf(first).empty()) << "the old set gets no pass any more";
    EXPECT_TRUE(TweenMax::getTweensOf(second).empty());
    ticks(1);
    EXPECT_EQ(TweenMax::getTweensOf(second).size(), 6u);
}

TEST_F(LeafManagerTest, LowQualityStopsTheLeavesAndNeverSwings) {
    // The quality is read from the LevelLoader singleton when the leaves are set.
    LevelLoader::instance()->quality = "low";
    auto clip = leaf(120);
    auto plain = std::make_shared<platform::Sprite>();
    LogCapture log;
    // Under low quality the plain Sprite entry is accepted without error. The clip is stopped, and
    // no frame listener is added, so no pass ever runs.
    LeafManager::instance()->setLeaves(LeafManager::Leaves{clip, plain});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"LeafManager LOW QUALITY"});
    EXPECT_FALSE(clip->isPlaying());
    finger(20, 0);
    ticks(30);
    EXPECT_TRUE(TweenMax::getTweensOf(clip).empty());
    EXPECT_FALSE(LeafManager::instance()->hasEventListener(platform::Event::ENTER_FRAME));
}

TEST_F(LeafManagerTest, DestroyKillsRunningSwingsAndStopsTheLeaves) {
    auto clip = leaf(120);
    finger(20, 0);
    LeafManager::instance()->setLeaves(std::vector{clip});
    ticks(20);
    const double angle = clip->rotation();
    ASSERT_NE(angle, 0);
    LogCapture log;
    LeafManager::instance()->destroy();
    // destroy logs both lines, and a second destroy logs the same lines again without failing.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"LM destroy", "LM destroy END"}));
    EXPECT_TRUE(TweenMax::getTweensOf(clip).empty());
    EXPECT_FALSE(clip->isPlaying());
    ticks(60);
    EXPECT_DOUBLE_EQ(clip->rotation(), angle) << "the leaf stays where it was";
    EXPECT_FALSE(LeafManager::instance()->hasEventListener(platform::Event::ENTER_FRAME));

    log.clear();
    LeafManager::instance()->destroy();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"LM destroy", "LM destroy END"}));
}

TEST_F(LeafManagerTest, MissingOrTimelessEntriesFail) {
    auto clip = leaf(120);
    finger(20, 0);
    auto manager = LeafManager::instance();
    // A null entry throws during set-up, and no pass runs afterwards.
    EXPECT_THROW(manager->setLeaves(LeafManager::Leaves{clip, nullptr}), platform::NullReferenceError);
    ticks(30);
    EXPECT_TRUE(TweenMax::getTweensOf(clip).empty()) << "no pass runs after a failed set-up";

    manager->setLeaves(LeafManager::Leaves{clip, std::make_shared<platform::Sprite>()});
    // A Sprite without a timeline is accepted by setLeaves, but destroy throws TypeError when it
    // reaches it. The leaves before it have already been stopped by then.
    EXPECT_THROW(manager->destroy(), platform::TypeError);
    EXPECT_FALSE(clip->isPlaying()) << "leaves before the failing one are stopped";
}

}  // namespace
}  // namespace verdigrove::core
