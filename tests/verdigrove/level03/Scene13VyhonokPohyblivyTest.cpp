// A shoot of scene 13's vine puzzle: its rest poses by stored state, the pose cycle of four taps and
// the puzzle's buttons while it moves.
#include <gtest/gtest.h>

#include <string>

#include "Scene13TestSupport.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene13VyhonokPohyblivy;

class Scene13VyhonokPohyblivyTest : public Scene13VisitTest {
  protected:
    int shootFrame(int i) const { return clip(platform::cat("vyhonky.vyhonek0", i + 2))->currentFrame(); }
    int poseFrame(const std::string& label) const {
        for (const auto& l : clip("vyhonky.vyhonek02")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    int state(int i) const { return record(13)[Scene13VyhonokPohyblivy::stateKey(i)].toInt(); }
};

TEST_F(Scene13VyhonokPohyblivyTest, TheDefaultStatesRestTheShootsOnTheirSides) {
    standing();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shootFrame(i), poseFrame(i % 2 == 0 ? "p2" : "p4")) << i;
    EXPECT_TRUE(child("vyhonky.vyhonek02.button")->visible());
}

TEST_F(Scene13VyhonokPohyblivyTest, FourTapsGoMiddleFirstSideMiddleOtherSideAndStoreEachRest) {
    standing(poses({0, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(shootFrame(0), 1);
    // Starting in the middle: p2 (1), p3 (0), p4 (2), through p4end back to p1 (0), then p2 again.
    const struct {
        const char* pose;
        int state;
    } cycle[] = {{"p2", 1}, {"p3", 0}, {"p4", 2}, {"p1", 0}, {"p2", 1}};
    for (const auto& step : cycle) {
        SCOPED_TRACE(step.pose);
        const int before = state(0);
        tapOn("vyhonky.vyhonek02.button");
        // Moving: every puzzle button hidden, the state that of the last rest.
        EXPECT_FALSE(child("vyhonky.vyhonek03.button")->visible());
        EXPECT_FALSE(goShown());
        EXPECT_EQ(state(0), before);
        ASSERT_TRUE(tickUntil([&] { return child("vyhonky.vyhonek03.button")->visible(); }, 40));
        EXPECT_EQ(shootFrame(0), poseFrame(step.pose));
        EXPECT_EQ(state(0), step.state);
        EXPECT_TRUE(goShown());
    }
    EXPECT_EQ(lastOn(Scene13VyhonokPohyblivy::TAP_CHANNEL), "scene13slahoun5");
}

TEST_F(Scene13VyhonokPohyblivyTest, EachShootHasItsTapSoundShootsZeroAndFiveSharingOne) {
    const char* expected[] = {"scene13slahoun5", "scene13slahoun1", "scene13slahoun2", "scene13slahoun3",
                              "scene13slahoun4", "scene13slahoun5", "scene13slahoun6"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Scene13VyhonokPohyblivy::tapSound(i), expected[i]);

    standing();
    tapOn("vyhonky.vyhonek03.button");
    EXPECT_EQ(lastOn(Scene13VyhonokPohyblivy::TAP_CHANNEL), "scene13slahoun1");
}

}  // namespace
}  // namespace verdigrove::level03::testing
