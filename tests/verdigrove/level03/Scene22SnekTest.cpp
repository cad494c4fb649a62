// Scene 22's snail on its movie: absent, arriving and at rest; the blower held and tapped; a seeded
// bubble's flight; a bubble popped only after its first half second, shaking the creature by its scale and
// removed five frames later; names of touched objects that are no stored bubble; and a leave with bubbles
// pending.
#include <gtest/gtest.h>

#include "Scene22TestSupport.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene22Snek;
using entities::Scene22Vysatec;

class Scene22SnekTest : public Scene22Test {};

TEST_F(Scene22SnekTest, WithoutTheSnailNothingCanBeBlown) {
    standInScene22();
    EXPECT_FALSE(clip("snek")->visible());
    blow(10);
    EXPECT_EQ(snek()->bubblesIndex, 0);
}

TEST_F(Scene22SnekTest, ATapBlowsATinyBubbleThatCannotShakeTheCreature) {
    standInScene22(arrived);
    blow(1);
    ASSERT_EQ(snek()->bubblesIndex, 1);
    auto bubble = snek()->blown()[0];
    EXPECT_LT(bubble->scaleX(), Scene22Vysatec::SMALL_SHAKE_SCALE);
    EXPECT_EQ(bubble->name(), "0");
    EXPECT_EQ(playing(Scene22Snek::BLOW_CHANNEL), "scene22mala_bublina");
    EXPECT_NEAR(sounds()->getVolume(Scene22Snek::BLOW_CHANNEL), 0.7, 1e-9);
    tick(15);
    sweepOver(0);
    EXPECT_EQ(playing(Scene22Vysatec::POP_CHANNEL), "scene22prasknuti_male_bubliny");
    EXPECT_FALSE(vysatec()->isAnimating);
}

// The flight's six draws are taken in a fixed order, x before y point by point. From seed 10 the third
// point is (-51, 69), left of the snail and below it, so the bubble flies off to (-339, 91); drawn y
// before x the same numbers would send it to (661, -549).
TEST_F(Scene22SnekTest, ASeededFlightEndsWhereItsDrawsInTheirOrderSendIt) {
    standInScene22(arrived);
    auto at = centre("snek.snekBublifuk.bublifuk.button");
    touchBegin(at.x, at.y);
    tick(5);
    seedRandom(10);
    touchEnd(at.x, at.y);
    tick();
    ASSERT_EQ(snek()->bubblesIndex, 1);
    auto bubble = snek()->blown()[0];
    EXPECT_TRUE(platform::TweenMax::isTweening(bubble));
    ASSERT_TRUE(tickUntil([&] { return !platform::TweenMax::isTweening(bubble); }, 300));
    EXPECT_DOUBLE_EQ(bubble->x(), -339);
    EXPECT_DOUBLE_EQ(bubble->y(), 91);
}

TEST_F(Scene22SnekTest, AHoldOf43FramesBlowsTheLargestBubble) {
    standInScene22(arrived);
    auto at = centre("snek.snekBublifuk.bublifuk.button");
    touchBegin(at.x, at.y);
    tick(43);
    EXPECT_EQ(blower()->currentFrame(), Scene22Snek::BLOWER_FULL);
    tick(20);
    EXPECT_EQ(blower()->currentFrame(), Scene22Snek::BLOWER_FULL);
    touchEnd(at.x, at.y);
    tick();
    ASSERT_EQ(snek()->bubblesIndex, 1);
    EXPECT_DOUBLE_EQ(snek()->blown()[0]->scaleX(), Scene22Snek::MAX_SCALE);
    EXPECT_EQ(playing(Scene22Snek::BLOW_CHANNEL), "scene22vyprsknuti_bubliny");
    // The blower blows out and rests again.
    ASSERT_TRUE(tickUntil([&] { return blower()->currentFrame() == 1; }, 20));
}

TEST_F(Scene22SnekTest, ABubbleCanBePoppedOnlyAfterHalfASecondAndShakesTheCreature) {
    standInScene22(arrived);
    blow(40);
    ASSERT_EQ(snek()->bubblesIndex, 1);
    auto bubble = snek()->blown()[0];
    ASSERT_GE(bubble->scaleX(), Scene22Vysatec::BIG_SHAKE_SCALE);
    sweepOver(0);
    EXPECT_EQ(bubble->currentFrame(), 1);
    EXPECT_FALSE(vysatec()->isAnimating);
    tick(10);
    sweepOver(0);
    EXPECT_GT(bubble->currentFrame(), 1);
    EXPECT_EQ(playing(Scene22Vysatec::POP_CHANNEL), "scene22prasknuti_velke_bubliny");
    EXPECT_TRUE(vysatec()->isAnimating);
    EXPECT_EQ(record(22)["vysatec"].toInt(), 1);
    ASSERT_TRUE(tickUntil([&] { return bubble->parent() == nullptr; }, Scene22Snek::REMOVE_FRAMES + 2));
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(snek()->blown()[0], bubble);
}

TEST_F(Scene22SnekTest, OnlyTheNamesOfStoredBubblesAreRead) {
    standInScene22(arrived);
    blow(1);
    // The first bubble flies off the blower first.
    tick(25);
    blow(1);
    ASSERT_EQ(snek()->bubblesIndex, 2);
    for (const char* name : {"0", "1"})
        EXPECT_TRUE(snek()->bubbleIndex(name).has_value()) << name;
    for (const char* name : {"", "2", "-1", "1x", " 1", "button", "99999999999999999999", "0.5"})
        EXPECT_FALSE(snek()->bubbleIndex(name).has_value()) << name;
}

TEST_F(Scene22SnekTest, LeavingWithBubblesWaitingToBeArmedAndRemovedEndsThem) {
    standInScene22(arrived);
    blow(40);
    tick(13);
    sweepOver(0);
    tick(25);
    blow(5);
    ASSERT_EQ(snek()->bubblesIndex, 2);
    std::weak_ptr<platform::MovieClip> popped = snek()->blown()[0];
    std::weak_ptr<platform::MovieClip> waiting = snek()->blown()[1];
    arrive(22, 22, 0, arrived);
    tick(30);
    for (const auto& gone : {popped, waiting}) {
        if (auto b = gone.lock()) {
            EXPECT_FALSE(platform::TweenMax::isTweening(b));
        }
    }
    EXPECT_EQ(snek()->bubblesIndex, 0);
    EXPECT_EQ(playing(Scene22Vysatec::SHAKE_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level03::testing
