/*
 * Tests the AnimationManager base through SwayManager, a subclass that counts each clip down once
 * per frame and starts a rotation tween whenever a counter is negative. setAnimations first calls
 * the virtual destroy, then zeroes three per-clip vectors and adds one enter-frame listener, so
 * enterFramehandler runs once per Player tick. destroy removes that listener and empties the clip
 * list. It leaves the counters, the clips and their running tweens alone. The base hooks
 * themselves change nothing, as the last test shows.
 */
#include "verdigrove/core/AnimationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"

namespace verdigrove::core {
namespace {

using platform::MovieClip;
using platform::Player;
using platform::TweenMax;

// A decoration manager as level 2 writes them: counts each clip down and, when its test allows,
// turns it and re-arms the cool-down.
class SwayManager : public AnimationManager {
  public:
    void destroy() override {
        ++destroyCalls;
        AnimationManager::destroy();
    }

    const std::vector<int>& counters() const { return _allowTweens; }
    const std::vector<int>& baseRotations() const { return _baseRotations; }
    const std::vector<int>& targetDistances() const { return _targetDistances; }
    size_t clipCount() const { return _animations.size(); }

    bool fingerNear = true;
    int destroyCalls = 0;
    int passes = 0;
    // (pass, clip index) of every reaction.
    std::vector<std::pair<int, int>> reactions;

  protected:
    // The counter is tested before it is decreased, so a fresh 0 becomes -1 on the first pass and
    // only the second pass reacts.
    void enterFramehandler(platform::Event&) override {
        ++passes;
        for (size_t i = 0; i < _animations.size(); ++i) {
            if (_allowTweens[i] < 0 && fingerNear) animate(static_cast<int>(i));
            _allowTweens[i] -= 1;
        }
    }

    // Re-arms the cool-down at 10 and swings the clip to its base rotation plus 20 over 0.5 s.
    // shortRotation turns it the shorter way round.
    void animate(int index) override {
        _allowTweens[static_cast<size_t>(index)] = 10;
        reactions.emplace_back(passes, index);
        TweenMax::to(_animations[static_cast<size_t>(index)], 0.5,
                     platform::TweenVars().shortRotation(_baseRotations[static_cast<size_t>(index)] + 20));
    }
};

class AnimationManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { Player::reset(); }
    void TearDown() override { Player::reset(); }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            Player::instance().tick();
    }
    static std::vector<std::shared_ptr<MovieClip>> clips(int n) {
        std::vector<std::shared_ptr<MovieClip>> list;
        for (int i = 0; i < n; ++i)
            list.push_back(std::make_shared<MovieClip>());
        return list;
    }
};

TEST_F(AnimationManagerTest, SettingAListGivesZeroedCountersAndOnePassAFrame) {
    auto manager = std::make_shared<SwayManager>();
    manager->fingerNear = false;
    manager->setAnimations(clips(3));
    // setAnimations calls destroy virtually, so the subclass's override is the one counted.
    EXPECT_EQ(manager->destroyCalls, 1) << "the subclass's destroy runs first";
    EXPECT_EQ(manager->counters(), std::vector<int>(3, 0));
    EXPECT_EQ(manager->baseRotations(), std::vector<int>(3, 0));
    EXPECT_EQ(manager->targetDistances(), std::vector<int>(3, 0));
    ticks(4);
    EXPECT_EQ(manager->passes, 4);

    manager->setAnimations(clips(2));
    EXPECT_EQ(manager->destroyCalls, 2);
    EXPECT_EQ(manager->clipCount(), 2u);
    EXPECT_EQ(manager->counters(), std::vector<int>(2, 0));
    ticks(1);
    // Replacing the list does not stack a second listener: one tick adds exactly one pass.
    EXPECT_EQ(manager->passes, 5) << "still one listener";
}

TEST_F(AnimationManagerTest, ACounterTestedBeforeCountingDownReactsFromTheSecondPass) {
    auto manager = std::make_shared<SwayManager>();
    manager->setAnimations(clips(2));
    ticks(1);
    EXPECT_TRUE(manager->reactions.empty());
    ticks(1);
    EXPECT_EQ(manager->reactions, (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}}));
    // After reacting on pass 2, a counter is set to 10 and then decreased to 9. Passes 3 to 12
    // bring it down to -1 without reacting, so pass 13 reacts again.
    ticks(10);
    EXPECT_EQ(manager->reactions.size(), 2u) << "cooling down";
    ticks(1);
    EXPECT_EQ(manager->reactions.size(), 4u);
}

TEST_F(AnimationManagerTest, DestroyStopsThePassButLeavesClipsAndTweensAlone) {
    auto manager = std::make_shared<SwayManager>();
    // Calling destroy on a manager that has no list yet is allowed.
    manager->destroy();  // idle: nothing to do, no error
    const auto list = clips(1);
    manager->setAnimations(list);
    ticks(2);
    ASSERT_EQ(manager->reactions.size(), 1u);
    manager->destroy();
    EXPECT_EQ(manager->clipCount(), 0u);
    EXPECT_EQ(manager->counters().size(), 1u) << "the counters keep their entries";
    // The swing tween and the clip's own playback both outlive destroy.
    EXPECT_FALSE(TweenMax::getTweensOf(list[0]).empty());
    EXPECT_TRUE(list[0]->isPlaying());
    const int passes = manager->passes;
    // The listener is gone, so passes stays fixed while the tween still carries the rotation from
    // 0 to 20.
    ticks(20);
    EXPECT_EQ(manager->passes, passes);
    EXPECT_NEAR(list[0]->rotation(), 20, 1e-9) << "its swing ran on";
}

TEST_F(AnimationManagerTest, TheBaseHooksDoNothing) {
    auto manager = std::make_shared<AnimationManager>();
    const auto list = clips(2);
    manager->setAnimations(list);
    EXPECT_TRUE(manager->hasEventListener(platform::Event::ENTER_FRAME));
    ticks(5);
    EXPECT_DOUBLE_EQ(list[0]->rotation(), 0);
    manager->destroy();
    EXPECT_FALSE(manager->hasEventListener(platform::Event::ENTER_FRAME));
}

}  // namespace
}  // namespace verdigrove::core
