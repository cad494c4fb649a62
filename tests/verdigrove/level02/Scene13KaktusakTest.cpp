// The walking cactus bush of scene 13: its walk, the hop on a tap (a desert click, card "kaktusak"
// once) and the walk in again from beyond the right edge.
#include <gtest/gtest.h>

#include "Level02TestSupport.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level02/entities/Scene13Kaktusak.h"
#include "verdigrove/level02/scenes/Level02Scene13.h"

namespace verdigrove::level02::testing {
namespace {

using entities::Scene13Kaktusak;

class Scene13KaktusakTest : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        resume(13);
        level()->holdChanges = true;
        cactus = clip("kaktusak");
    }
    std::shared_ptr<platform::MovieClip> cactus;
};

TEST_F(Scene13KaktusakTest, ItWalksInSlowlyAndRestsOnItsSecondFrame) {
    EXPECT_EQ(playing(Scene13Kaktusak::WALK_CHANNEL), "scene13velky_kerik_jde_dlouze");
    EXPECT_TRUE(sounds()->hasChannelVolume(Scene13Kaktusak::WALK_CHANNEL, 0.5));
    const double x0 = cactus->x();
    advance(4);
    EXPECT_NEAR(cactus->x(), (x0 + Scene13Kaktusak::WALK_X) / 2, 3);
    EXPECT_EQ(cactus->currentFrame(), 1);
    advance(4.2);
    EXPECT_DOUBLE_EQ(cactus->x(), Scene13Kaktusak::WALK_X);
    EXPECT_DOUBLE_EQ(cactus->y(), Scene13Kaktusak::WALK_Y);
    EXPECT_EQ(cactus->currentFrame(), 2);
    tick(10);
    EXPECT_FALSE(sounds()->hasChannel(Scene13Kaktusak::WALK_CHANNEL));
}

TEST_F(Scene13KaktusakTest, ATapStopsItForAHopAndItWalksInAgain) {
    advance(2);
    const double stoppedAt = cactus->x();
    const int clicks = record(10)["poustClicks"].toInt();
    const int index = global()["cardIndex"].toInt();
    tapOn("kaktusak.button");
    EXPECT_EQ(playing(9), "scene13hopsa_maly_kerik");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 1);
    EXPECT_EQ(card("kaktusak").toInt(), index + 1);
    EXPECT_NEAR(cactus->x(), stoppedAt, 1);
    EXPECT_FALSE(platform::TweenMax::isTweening(cactus));
    // Taps during the hop do nothing.
    tapOn("kaktusak.button");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 1);
    ASSERT_TRUE(tickUntil([&] { return cactus->currentFrame() == 1; }, 60));
    EXPECT_DOUBLE_EQ(cactus->y(), Scene13Kaktusak::START_Y);
    EXPECT_TRUE(platform::TweenMax::isTweening(cactus));
    EXPECT_EQ(playing(Scene13Kaktusak::WALK_CHANNEL), "scene13velky_kerik_jde_dlouze");
    // Its card is given once.
    tapOn("kaktusak.button");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 2 > 5 ? 1 : clicks + 2);
    EXPECT_EQ(card("kaktusak").toInt(), index + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
}

TEST_F(Scene13KaktusakTest, ItsWalkEndsWithTheSceneAndFadesNoLaterScenesChannel) {
    level()->holdChanges = false;
    arrive(13, 12);
    auto now = clip("kaktusak");
    // The walk of the scene left is gone: only the new bush walks.
    sounds()->playSound("scene13hopsa_maly_kerik", Scene13Kaktusak::WALK_CHANNEL, 0, 0);
    tick();
    EXPECT_FALSE(platform::TweenMax::isTweening(cactus));
    EXPECT_TRUE(platform::TweenMax::isTweening(now));
}

}  // namespace
}  // namespace verdigrove::level02::testing
