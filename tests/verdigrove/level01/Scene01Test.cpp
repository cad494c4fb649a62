// Scene 1 on its real movie: the seed game, the closing sequence and its two roads to scene 6 (the
// film, or the skip), the repeating music bed and the scene's own hair strands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneVisitSupport.h"
#include "SkipButtonMenu.h"
#include "verdigrove/level01/scenes/Level01Scene01.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene01;

// Fixture for scene 1: on top of the fresh level-1 world of the shared fixture it puts a
// SkipButtonMenu on the root, so tests can read how often the skip button was shown and whether it
// is visible.
class Scene01Test : public SceneVisitTest {
  protected:
    // The base SetUp must run first, because it builds the root that the skip menu is installed
    // on.
    void SetUp() override {
        SceneVisitTest::SetUp();
        menu = SkipButtonMenu::install(*root);
    }

    // A new game: the level starts in scene 1 with the defaults.
    std::shared_ptr<Level01Scene01> newGame() {
        // ADD_FAILURE is non-fatal, so a level that fails to start still lets the test go on; each
        // test then stops on its own ASSERT_TRUE of the returned scene.
        level_ = startLevel01();
        if (!level_) ADD_FAILURE() << "level 1 did not start";
        // One tick lets the level enter its first scene before the scene is looked up.
        tick();
        return scene<Level01Scene01>();
    }
    // The button name is built from the seed number, so seed 3 taps "s3Button".
    void tapSeed(int seed) { tapOn(platform::cat("s", seed, "Button")); }
    void tapAllSeeds() {
        // Seeds are numbered 1 to 7; tapping all seven is what starts the closing sequence.
        for (int seed = 1; seed <= 7; ++seed)
            tapSeed(seed);
    }
    // Ticks until the scene movie stands on the frame of `label` (at most 200 frames).
    bool tickToLabel(const std::string& label) {
        // A label the movie lacks gives frame 0, which makes the helper return false at once
        // without ticking.
        const int frame = level_->currentScene->labels()->frame(label);
        return frame != 0 && tickUntil([&] { return movie()->currentFrame() == frame; }, 200);
    }

    // Counts the skip button's appearances (shown) and holds its current visibility.
    std::shared_ptr<SkipButtonMenu> menu;
};

// Checks the state of a fresh scene 1: every seed and its pod on frame 1 with its button visible,
// the inventory off, and the music bed on channel 3 played without the sound manager's loop.
TEST_F(Scene01Test, ANewGameSetsUpTheSeedsTheStrandsAndTheMusicBed) {
    auto scene = newGame();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(level_->inventoryEnabled);
    for (int seed = 1; seed <= 7; ++seed) {
        auto s = clip(platform::cat("s", seed));
        EXPECT_EQ(s->currentFrame(), 1);
        EXPECT_EQ(clip(platform::cat("s", seed, ".slupka"))->currentFrame(), 1);
        EXPECT_TRUE(child(platform::cat("s", seed, "Button"))->visible());
    }
    EXPECT_EQ(clip("moon02")->currentFrame(), 1);
    EXPECT_EQ(playing(3), "scene01PODKLAD");
    EXPECT_FALSE(sounds()->loopedMusic());
    // The next repetition of the bed goes to channel 4; later repetitions alternate between 4 and
    // 3.
    EXPECT_EQ(scene->nextMusicChannel, 4);
    // 63 strands at rest with a touch circle each; the circle's radius is the reach.
    ASSERT_EQ(scene->hairs.size(), 63u);
    EXPECT_EQ(scene->blankCircles.size(), 63u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Sprite>(child("blankCirclesHolder"))->numChildren(), 63);
    // The reach is half the width of the first touch circle, truncated: a circle 41 wide gives 20,
    // and then 0.75 × 20 truncates to 15 for halfMaxDistance.
    EXPECT_EQ(scene->maxDistance, static_cast<int>(scene->blankCircles[0]->width() * 0.5));
    EXPECT_EQ(scene->halfMaxDistance, static_cast<int>(scene->maxDistance * 0.75));
    EXPECT_GT(scene->maxDistance, 0);
    // After a few frames each strand has reached frame 50, its rest pose, which the later tests
    // compare against.
    tick(5);
    for (const auto& strand : scene->hairs)
        EXPECT_EQ(strand->currentFrame(), 50);
    EXPECT_EQ(menu->shown, 0);
}

// Taps the seeds out of order; the sound channel moves round 9, 10, 8 with each tap, whichever
// seed is tapped, and only the seventh tap shows the skip button and starts auto-travel.
TEST_F(Scene01Test, SeedsOpenOnceInAnyOrderAndTheSeventhStartsTheClosingSequence) {
    auto scene = newGame();
    ASSERT_TRUE(scene);
    const int order[] = {3, 1, 7, 2, 6, 4, 5};
    const int channels[] = {9, 10, 8, 9, 10, 8, 9};
    for (int i = 0; i < 7; ++i) {
        const int seed = order[i];
        tapSeed(seed);
        // Each opened seed is stored in record 1 as "seed<n>Click", which is what a resumed game
        // reads back.
        EXPECT_TRUE(record(1)[platform::cat("seed", seed, "Click")].toBoolean());
        EXPECT_EQ(scene->lastChannelRozsviceni, channels[i]);
        EXPECT_EQ(playing(channels[i]), "scene01ROZSVICENI");
        EXPECT_FALSE(child(platform::cat("s", seed, "Button"))->visible());
        if (i < 6) {
            EXPECT_EQ(menu->shown, 0) << "the skip button waits for the seventh seed";
            EXPECT_FALSE(record(0)["partyAutoTraveling"].toBoolean());
        }
    }
    // Exactly one appearance, on the seventh tap.
    EXPECT_EQ(menu->shown, 1);
    EXPECT_TRUE(menu->visible);
    EXPECT_TRUE(record(0)["partyAutoTraveling"].toBoolean());
    EXPECT_FALSE(record(3)["panLampionCalling"].toBoolean());
    EXPECT_FALSE(record(3)["enterRoomFirstTime"].toBoolean());
    // The seventh tap moves the scene movie to CLOSING_FRAME or past it.
    EXPECT_GE(movie()->currentFrame(), Level01Scene01::CLOSING_FRAME);

    // Every seed and its pod played once and stay open.
    tick(30);
    // Thirty frames are enough for every seed and pod animation to reach its last frame and stay
    // there.
    for (int seed = 1; seed <= 7; ++seed) {
        auto s = clip(platform::cat("s", seed));
        auto pod = clip(platform::cat("s", seed, ".slupka"));
        EXPECT_EQ(s->currentFrame(), s->totalFrames());
        EXPECT_EQ(pod->currentFrame(), pod->totalFrames());
    }
    // A second tap on an opened seed does nothing.
    platform::LogCapture log;
    tapSeed(3);
    // The handler logs a line starting with "seedCLickHandler!", so zero such lines means the tap
    // never reached it.
    EXPECT_EQ(countPrefix(log, "seedCLickHandler!"), 0u);
}

// A resume with seeds 2 and 5 already marked in record 1 shows those two fully open and ignores
// taps on them, while an unopened seed still reaches the handler once, logged with its button
// name.
TEST_F(Scene01Test, SeedsAlreadyOpenedAreShownOpenAndTakeNoTap) {
    resume(1, [](Records& r) {
        r[1]["seed2Click"] = true;
        r[1]["seed5Click"] = true;
    });
    ASSERT_TRUE(scene<Level01Scene01>());
    tick();
    for (int seed : {2, 5}) {
        auto s = clip(platform::cat("s", seed));
        EXPECT_EQ(s->currentFrame(), s->totalFrames());
        auto pod = clip(platform::cat("s", seed, ".slupka"));
        EXPECT_EQ(pod->currentFrame(), pod->totalFrames());
    }
    platform::LogCapture log;
    tapSeed(2);
    EXPECT_EQ(countPrefix(log, "seedCLickHandler!"), 0u);
    tapSeed(1);
    EXPECT_EQ(countLines(log, "seedCLickHandler!s1Button"), 1u);
}

// Follows the closing sequence label by label: a1 to a7 each start "01a0<n>" on channel 8,
// "senSound" starts channel 5, and "musicOut" cancels the bed's pending repetition and lets both
// bed channels stop.
TEST_F(Scene01Test, TheClosingSequenceCuesItsSoundsAndHandsOverToTheFilm) {
    auto scene = newGame();
    ASSERT_TRUE(scene);
    tapAllSeeds();
    for (int n = 1; n <= 7; ++n) {
        ASSERT_TRUE(tickToLabel(platform::cat("a", n)));
        EXPECT_EQ(playing(8), platform::cat("01a0", n));
    }
    ASSERT_TRUE(tickToLabel("senSound"));
    EXPECT_EQ(playing(5), "scene01sen");
    ASSERT_TRUE(tickToLabel("musicOut"));
    EXPECT_TRUE((scene->schedule().pendingTweens() == 0)) << "the bed's next repetition is cancelled";
    // By 4.1 s after "musicOut" neither bed channel exists any more.
    advance(4.1);
    EXPECT_FALSE(sounds()->hasChannel(3));
    EXPECT_FALSE(sounds()->hasChannel(4));
    // "animationEnd" parks the timeline on its empty first frame at once.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == 1; }, 100));
    tick();
    EXPECT_EQ(movie()->currentFrame(), 1);
    EXPECT_EQ(root->currentVideo(), "introB");

    // The end of the film (here its skip) moves the party to scene 6.
    platform::LogCapture log;
    // Here skipHandler stands for the film's end: it changes to scene 6 once and records scene 1
    // as previousSceneId.
    root->skipHandler();
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"6"});
    EXPECT_EQ(record(0)["previousSceneId"].toInt(), 1);
}

// A skip during the closing sequence starts no film: sound channels 1 to 5 and 8 are gone within 1
// s, the scene changes to scene 6 only after about 1.11 s, with exitId 0 and auto-travel set.
TEST_F(Scene01Test, TheSkipFadesTheSceneOutAndGoesToScene6WithoutTheFilm) {
    auto scene = newGame();
    ASSERT_TRUE(scene);
    tapAllSeeds();
    // After the last cue, so that the sequence neither starts nor fades these channels meanwhile.
    ASSERT_TRUE(tickToLabel("musicOut"));
    // The skip comes a few frames after "musicOut", so the sequence's own cues cannot start or
    // fade channels during the measurement.
    tick(3);
    platform::LogCapture log;
    root->skipHandler();
    EXPECT_TRUE(sceneChanges(log).empty());
    advance(1.0);
    for (int channel : {1, 2, 3, 4, 5, 8})
        EXPECT_FALSE(sounds()->hasChannel(channel)) << "channel " << channel;
    // Channel 9 took the seventh seed's sound (9, 10, 8 repeated over seven taps), which the skip
    // does not stop.
    EXPECT_TRUE(sounds()->hasChannel(9)) << "the seed sounds end by themselves";
    advance(0.11);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"6"});
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    EXPECT_TRUE(record(0)["partyAutoTraveling"].toBoolean());
    EXPECT_EQ(root->currentVideo(), "");
}

// The bed is played again every 65 s, alternating channel 4 and channel 3 and updating
// nextMusicChannel.
TEST_F(Scene01Test, TheMusicBedRepeatsEvery65SecondsUntilTheSceneIsLeft) {
    auto scene = newGame();
    ASSERT_TRUE(scene);
    advance(65);
    EXPECT_EQ(playing(4), "scene01PODKLAD");
    EXPECT_EQ(scene->nextMusicChannel, 3);
    advance(65);
    EXPECT_EQ(scene->nextMusicChannel, 4);
    EXPECT_EQ(playing(3), "scene01PODKLAD");

    // Leaving (by the skip) before "musicOut" cancels the pending repetition with the scene.
    tapAllSeeds();
    root->skipHandler();
    ASSERT_TRUE(tickUntil([&] { return entered() && level_->currentScene != scene; }));
    EXPECT_TRUE((scene->schedule().pendingTweens() == 0));
    // Stopping both bed channels by hand means that any bed sound found after 70 s, more than one
    // period, would have to come from a repetition that was not cancelled.
    for (int channel : {3, 4})
        sounds()->stopChannel(channel);
    advance(70);
    EXPECT_FALSE(sounds()->hasChannel(3));
    EXPECT_FALSE(sounds()->hasChannel(4));
}

TEST_F(Scene01Test, AStrandUnderTheFingerBendsAndSettlesBackWhenReleased) {
    auto scene = newGame();
    ASSERT_TRUE(scene);
    tick(3);
    auto strand = scene->hairs[0];
    const double initial = scene->hairsIR[0];
    // The strand's own origin, in stage coordinates, lies inside its touch circle.
    auto base = strand->localToGlobal({0, 0});
    touchBegin(base.x, base.y);
    tick(6);
    EXPECT_NE(strand->currentFrame(), 50) << "a held strand changes its pose";
    EXPECT_EQ(scene->hairs[40]->currentFrame(), 50) << "a strand whose circle the finger misses rests";
    touchEnd(base.x, base.y);
    advance(2.5);
    EXPECT_EQ(strand->currentFrame(), 50);
    EXPECT_DOUBLE_EQ(strand->rotation(), initial);
}

}  // namespace
}  // namespace verdigrove::level01::testing
