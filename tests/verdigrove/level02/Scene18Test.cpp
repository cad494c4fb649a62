// Scene 18: its arrivals, the forest mix it sets, the ghost armed at the crossroads and the exit, on
// the scene's movie.
#include <gtest/gtest.h>

#include <string>

#include "ForestSceneTest.h"
#include "verdigrove/level02/scenes/Level02Scene18.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene18;

class Scene18Test : public ForestSceneTest {
  protected:
    bool atRest() const { return movie()->currentFrame() == frameOf("18-rozcesti"); }
    bool exitsOpen() const { return scene<Level02Scene18>()->travelButtonsAllowed(); }
    // The five layers playing at the given volumes, as another forest scene left them.
    static void forestPlaying(const double (&layers)[5]) {
        loadLevelSounds({18});
        for (int channel = 6; channel <= 10; ++channel) {
            sounds()->playSound("scene17podklad" + std::to_string(channel - 5), channel, 1000000, 0);
            sounds()->setVolume(channel, layers[channel - 6]);
        }
    }
};

TEST_F(Scene18Test, ArrivingFrom16ArmsTheExitAndTheGhostOnlyWhenThePartyStands) {
    resume(16);
    arrive(18, 16);
    EXPECT_TRUE(record(18)["visited"].toBoolean());
    EXPECT_FALSE(exitsOpen());
    tapOn("duch.button");
    EXPECT_EQ(record(18)["duchState"].toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    EXPECT_TRUE(exitsOpen());
    tapOn("duch.button");
    EXPECT_EQ(record(18)["duchState"].toInt(), 1);
    EXPECT_FALSE(exitsOpen());
    ASSERT_TRUE(tickUntil([&] { return !clip("duch")->visible(); }, 60));
    EXPECT_TRUE(exitsOpen());
}

TEST_F(Scene18Test, AResumedGameStandsAtTheCrossroadsArmed) {
    resumeIn<Level02Scene18>(18);
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(exitsOpen());
    level()->holdChanges = true;
    tapOn("button16");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(20);
    ASSERT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(16, 0));
}

// The forest mix on entry with the layers already playing: below 5 the ghost's progress brings the
// second layer to half and silences 3-5, the first layer kept; from 5 on the scene leaves the mix
// alone. The fifth layer is the ghost's: gone from here after the chase began, it silences it.
struct Mix18 {
    int duchState;
    double layers[5];
};

class Scene18MixTest : public Scene18Test, public ::testing::WithParamInterface<Mix18> {};

TEST_P(Scene18MixTest, TheLayersPlayOnAndAreMixedByTheGhostsProgress) {
    const Mix18& c = GetParam();
    forestPlaying({0.7, 0.3, 0.6, 0.6, 0.6});
    auto first = sounds()->channels.at(6);
    resumeIn<Level02Scene18>(18, [&](Records& r) { r[18]["duchState"] = c.duchState; });
    EXPECT_EQ(sounds()->channels.at(6), first);
    advance(2.5);
    for (int channel = 6; channel <= 10; ++channel)
        EXPECT_NEAR(volume(channel), c.layers[channel - 6], 1e-9) << channel;
}

INSTANTIATE_TEST_SUITE_P(ByGhostProgress, Scene18MixTest,
                         ::testing::Values(Mix18{0, {0.7, 0.5, 0, 0, 0}}, Mix18{1, {0.7, 0.5, 0, 0, 0}},
                                           Mix18{4, {0.7, 0.5, 0, 0, 0}}, Mix18{5, {0.7, 0.3, 0.6, 0.6, 0}},
                                           Mix18{6, {0.7, 0.3, 0.6, 0.6, 0}}));

TEST_F(Scene18Test, ANewForestStartsSilentWithOnlyTheSecondLayerComingUp) {
    resumeIn<Level02Scene18>(18);
    for (int channel = 6; channel <= 10; ++channel)
        EXPECT_EQ(playing(channel), "scene17podklad" + std::to_string(channel - 5));
    advance(2.5);
    const double expected[] = {0, 0.5, 0, 0, 0};
    for (int channel = 6; channel <= 10; ++channel)
        EXPECT_NEAR(volume(channel), expected[channel - 6], 1e-9) << channel;
}

TEST_F(Scene18Test, TheExitTapDisarmsTheGhostAndTheBirds) {
    resumeIn<Level02Scene18>(18);
    level()->holdChanges = true;
    tapOn("button16");
    EXPECT_FALSE(child("duch.button")->visible());
    tapOn("hnizdo02.button");
    EXPECT_FALSE(clip("hnizdo02")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(record(18)["duchState"].toInt(), 0);
}

}  // namespace
}  // namespace verdigrove::level02::testing
