// The forest ambience of scenes 16, 17 and 18: started once, silent, and mixed per scene by the
// ghost's progress.
#include <gtest/gtest.h>

#include <string>

#include "Level02TestSupport.h"
#include "verdigrove/level02/ForestAmbience.h"

namespace verdigrove::level02::testing {
namespace {

// Fixture that loads sound lists 0 and 17 before each test, so the ambience has its sounds when it
// opens its channels. The helpers read the shared sound manager singleton.
class ForestAmbienceTest : public Level02WorldTest {
  protected:
    void SetUp() override {
        Level02WorldTest::SetUp();
        loadLevelSounds({0, 17});
    }
    static std::shared_ptr<Level02SoundManager> manager() { return Level02SoundManager::instance(); }
    // Gives -1, not 0, for a channel that is absent or holds no channel object. A layer that never
    // started therefore fails a check for silence instead of passing it.
    static double volume(int channel) {
        auto found = manager()->channels.find(channel);
        return found == manager()->channels.end() || !found->second ? -1 : found->second->volume();
    }
};

TEST_F(ForestAmbienceTest, TheLayersStartSilentOnceAndPlayOn) {
    ForestAmbience forest(*manager());
    forest.start();
    for (int channel = 6; channel <= 10; ++channel) {
        EXPECT_TRUE(manager()->hasChannel(channel)) << channel;
        EXPECT_DOUBLE_EQ(volume(channel), 0) << channel;
    }
    // The channel object of layer 6 is kept so the second start can be shown to reuse it rather
    // than open a new one.
    auto first = manager()->channels.at(6);
    // Layer 8 is raised before the second start: if start reset volumes, 0.7 would fall back to 0.
    manager()->setVolume(8, 0.7);
    forest.start();
    EXPECT_EQ(manager()->channels.at(6), first);
    EXPECT_DOUBLE_EQ(volume(8), 0.7);
}

// Each scene's mix after its fades, by the ghost's progress; -1: the layer keeps what it had (0.3).
struct ForestMix {
    int scene;
    int duchState;
    // Expected volumes of channels 6 to 10 in order, indexed by channel - 6.
    double layers[5];
};

class ForestMixTest : public ForestAmbienceTest, public ::testing::WithParamInterface<ForestMix> {};

TEST_P(ForestMixTest, EachSceneMixesTheLayersForTheGhostsProgress) {
    const ForestMix& c = GetParam();
    ForestAmbience forest(*manager());
    forest.start();
    // Every layer starts at 0.3 so a layer the scene leaves alone can be told apart from one it
    // sets. A -1 entry expects 0.3; for example, scene 17 with state 5 expects 0.3 on all five
    // channels.
    for (int channel = 6; channel <= 10; ++channel)
        manager()->setVolume(channel, 0.3);
    forest.enter(c.scene, c.duchState);
    // 4.1 s passes the fades, so only their end volumes are compared.
    advance(4.1);
    for (int channel = 6; channel <= 10; ++channel) {
        const double expected = c.layers[channel - 6] < 0 ? 0.3 : c.layers[channel - 6];
        EXPECT_NEAR(volume(channel), expected, 1e-9) << "channel " << channel;
    }
}

// Several states share a mix. Scene 16 pairs 0 with 4 and 5 with 6. Scene 17 pairs 0 with 1, 2
// with 3 and 4 with 6. State 5 leaves every layer from 1 to 5 alone in scene 17, and in scene 18
// states 5 and 6 leave all five alone.
INSTANTIATE_TEST_SUITE_P(
    ByScene, ForestMixTest,
    ::testing::Values(ForestMix{16, 0, {1, 0, 0, 0, 0}}, ForestMix{16, 4, {1, 0, 0, 0, 0}},
                      ForestMix{16, 5, {0.5, 0.5, 0.5, 0.5, 0.5}},
                      ForestMix{16, 6, {0.5, 0.5, 0.5, 0.5, 0.5}}, ForestMix{17, 0, {-1, 0.5, 0.25, 0.5, 0}},
                      ForestMix{17, 1, {-1, 0.5, 0.25, 0.5, 0}}, ForestMix{17, 2, {-1, 1, 1, 1, 1}},
                      ForestMix{17, 3, {-1, 1, 1, 1, 1}}, ForestMix{17, 4, {-1, 0.5, 0.5, 0.5, 0.25}},
                      ForestMix{17, 5, {-1, -1, -1, -1, -1}}, ForestMix{17, 6, {-1, 0.5, 0.5, 0.5, 0.25}},
                      ForestMix{18, 0, {-1, 0.5, 0, 0, 0}}, ForestMix{18, 4, {-1, 0.5, 0, 0, 0}},
                      ForestMix{18, 5, {-1, -1, -1, -1, -1}}, ForestMix{18, 6, {-1, -1, -1, -1, -1}}));

TEST_F(ForestAmbienceTest, FadingAwayStopsTheFirstLayerAfterASecondAndTheOthersAfterTwo) {
    ForestAmbience forest(*manager());
    forest.start();
    forest.fadeAway();
    // At 1.1 s the first layer (channel 6) is gone while channel 10 still exists. One more second
    // passes the two-second mark, and then no layer remains.
    advance(1.1);
    EXPECT_FALSE(manager()->hasChannel(6));
    EXPECT_TRUE(manager()->hasChannel(10));
    advance(1);
    for (int channel = 6; channel <= 10; ++channel)
        EXPECT_FALSE(manager()->hasChannel(channel)) << channel;
}

}  // namespace
}  // namespace verdigrove::level02::testing
