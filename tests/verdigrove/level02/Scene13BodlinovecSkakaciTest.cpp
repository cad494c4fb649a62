// The jumping thorn bush of scene 13: a tap plays its animation with two sounds and a desert click;
// it takes no tap until the animation is over and then rests on "animationStart".
#include <gtest/gtest.h>

#include "Level02TestSupport.h"
#include "verdigrove/level02/entities/Scene13BodlinovecSkakaci.h"
#include "verdigrove/level02/scenes/Level02Scene13.h"

namespace verdigrove::level02::testing {
namespace {

using entities::Scene13BodlinovecSkakaci;

class Scene13BodlinovecSkakaciTest : public Level02SceneTest {};

TEST_F(Scene13BodlinovecSkakaciTest, ATapPlaysItsAnimationOnceUntilItRestsAgain) {
    resume(13);
    level()->holdChanges = true;
    auto bush = clip("bodlinovecSkakaci");
    EXPECT_FALSE(bush->isPlaying());
    const int clicks = record(10)["poustClicks"].toInt();
    tapOn("bodlinovecSkakaci.button");
    EXPECT_TRUE(bush->isPlaying());
    EXPECT_EQ(playing(Scene13BodlinovecSkakaci::CHANNEL), "13osten_mrkne_okem");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 1);
    tapOn("bodlinovecSkakaci.button");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 1);
    ASSERT_TRUE(
        tickUntil([&] { return playing(Scene13BodlinovecSkakaci::CHANNEL) == "13osten_hejbe_okem"; }, 40));
    ASSERT_TRUE(tickUntil([&] { return !bush->isPlaying(); }, 40));
    EXPECT_EQ(bush->currentFrame(), 1);  // "animationStart"
    tapOn("bodlinovecSkakaci.button");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 2 > 5 ? 1 : clicks + 2);
}

}  // namespace
}  // namespace verdigrove::level02::testing
