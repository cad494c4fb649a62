// Scene 10 on its movie: the desert's sound at every entry, the walks in with the jump sounds
// (the delayed one ended when the scene is left first), and the exits, of which only the one to
// scene 9 fades the desert out.
#include <gtest/gtest.h>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene10.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene10;

// Each test reaches scene 10 through the fixture's resume or arrive and then drives frames with
// tick, tickUntil or advance. It then reads sound channels, the scene record and the level's held
// changes. standAtCrossroads10 has to run before any exit tap, because it waits until
// travelButtonsAllowed turns true. Setting holdChanges before a tap keeps the level in place and
// lists the requested change in heldChanges. HOP_CHANNEL_10 is where the jump sound is read, both
// on the walk out and on the arrival from scene 11.
constexpr int HOP_CHANNEL_10 = 18;

class Scene10Test : public Level02SceneTest {
  protected:
    void standAtCrossroads10() {
        resume(10);
        // The ASSERT inside a void helper returns only from the helper, so the calling test goes
        // on after a failure here.
        ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene10>()->travelButtonsAllowed(); }, 10));
    }
    static void expectDesertPlaying() {
        EXPECT_EQ(playing(3), "podklad_poustni_cast");
        EXPECT_EQ(playing(4), "scene13prvni_klik");
        EXPECT_EQ(playing(8), "scene13paty_klik");
    }
};

TEST_F(Scene10Test, EveryEntrySwitchesToTheDesertWithFiveSilentLayers) {
    // poustClicks starts at 2 so that the check below shows the entry resets it to 0.
    resume(10, [](Records& r) { r[10]["poustClicks"] = 2; });
    tick();
    EXPECT_TRUE(scene<Level02Scene10>()->travelButtonsAllowed());
    EXPECT_EQ(movie()->currentFrame(), frameOf("10-rozcesti"));
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 0);
    EXPECT_TRUE(record(10)["visited"].toBoolean());
    EXPECT_FALSE(sounds()->loopedMusic());
    expectDesertPlaying();
    EXPECT_EQ(playing(10), "scene10zapasici_jezice");
    // Channels 4 to 8 are the five layers: each must hold a sound, as the checks above show for 4
    // and 8, yet play at volume 0.
    for (int channel = 4; channel <= 8; ++channel)
        EXPECT_DOUBLE_EQ(sounds()->getVolume(channel), 0) << channel;
}

TEST_F(Scene10Test, TheWalkToScene12JumpsOnceOnTheWalkClipsFrames195To204) {
    standAtCrossroads10();
    level()->holdChanges = true;
    tapOn("button12");
    ASSERT_TRUE(tickUntil([&] { return playing(HOP_CHANNEL_10) == "skujek_preskakujeme"; }, 30));
    // The clip's frame on the tick the sound first plays shows where in the walk the jump fires.
    const int frame = clip("run")->currentFrame();
    EXPECT_GE(frame, 195);
    EXPECT_LE(frame, 204);
    // Stopping the sound lets the next check prove it does not start a second time before the walk
    // ends.
    sounds()->stopChannel(HOP_CHANNEL_10);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(playing(HOP_CHANNEL_10), "");
    // The first value of the pair is the target scene, 12 here; the second is 0.
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(12, 0));
}

TEST_F(Scene10Test, TheArrivalFromScene11JumpsTenFramesLaterUnlessTheSceneIsLeftFirst) {
    arrive(10, 11);
    EXPECT_EQ(playing(HOP_CHANNEL_10), "");
    // The channel is silent right after arriving from scene 11, and the jump has to come within 12
    // ticks.
    ASSERT_TRUE(tickUntil([&] { return playing(HOP_CHANNEL_10) == "skujek_preskakujeme"; }, 12));

    arrive(10, 11);
    tick(2);
    // This clears any jump left over from the first arrival, so the check below sees only the
    // second one.
    sounds()->stopChannel(HOP_CHANNEL_10);
    root->backToMenu();
    level_.reset();
    // Twenty ticks after the teardown go well past the delayed jump, so an empty channel shows the
    // pending sound was dropped.
    tick(20);
    EXPECT_EQ(playing(HOP_CHANNEL_10), "");
}

TEST_F(Scene10Test, LeavingForScene9FadesTheDesertOut) {
    standAtCrossroads10();
    tapOn("button9");
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene->className() != "Level02Scene10"; }, 100));
    // advance(2.2) lets the fade run to its end before the channels are read.
    advance(2.2);
    for (int channel = 3; channel <= 8; ++channel)
        EXPECT_EQ(playing(channel), "") << channel;
    EXPECT_EQ(playing(10), "");
}

TEST_F(Scene10Test, LeavingForTheDesertKeepsItsSoundForTheNextScene) {
    standAtCrossroads10();
    tapOn("button11");
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene->className() == "Level02Scene11"; }, 100));
    advance(2.2);
    // The wait is the same as for the scene 9 exit, yet here the desert layers keep playing.
    expectDesertPlaying();
    EXPECT_EQ(playing(10), "");
}

}  // namespace
}  // namespace verdigrove::level02::testing
