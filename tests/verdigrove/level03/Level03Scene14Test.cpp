// Scene 14 on its real movie: the arrivals, the dark background after the summoning, the music
// hook, the exit back to scene 13 and a worm already taken.
#include <gtest/gtest.h>

#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene14Zizala.h"
#include "verdigrove/level03/scenes/Level03Scene14.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene14;

// Runs scene 14 of level 3 on its movie, both restored and walked into from scene 13. It checks
// the rest frame, the run clip, the dark background, the music flags and the worm clip. atRest()
// means the movie sits exactly on 14-rozcesti01, and allowed() asks the scene whether its travel
// buttons work. Exits are read from heldChanges with holdChanges set. The last test follows a
// script's taps and waits with fixed tick counts, so changing the scene's timings can change what
// it exercises.
class Level03Scene14Test : public Level03SceneTest {
  protected:
    bool atRest() const { return movie()->currentFrame() == frameOf("14-rozcesti01"); }
    bool allowed() const { return scene<Level03Scene14>()->travelButtonsAllowed(); }
};

TEST_F(Level03Scene14Test, ARestoredLevelStandsAtTheCrossroadsWithTheExitArmed) {
    resume(14);
    ASSERT_TRUE(scene<Level03Scene14>());
    tick();
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_FALSE(child("run")->visible());
    EXPECT_TRUE(allowed());
    EXPECT_TRUE(record(14)["visited"].toBoolean());
    // With looped music off, only the nature bed plays, on channel 1.
    EXPECT_FALSE(sounds()->loopedMusic()) << "the nature bed alone";
    EXPECT_EQ(playing(1), "priroda_samotna");
    level()->holdChanges = true;
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
}

TEST_F(Level03Scene14Test, TheArrivalFromScene13WalksInAndArmsTheExitOnlyAtTheCrossroads) {
    arrive(14, 13);
    ASSERT_TRUE(scene<Level03Scene14>());
    EXPECT_TRUE(child("run")->visible());
    EXPECT_EQ(movie()->currentFrame(), frameOf("run"));
    EXPECT_FALSE(allowed());
    level()->holdChanges = true;
    tapOn("button13");
    // A tap during the walk-in queues nothing, because the exit is armed only at rest.
    EXPECT_TRUE(level()->heldChanges.empty());
    ASSERT_TRUE(tickUntil([&] { return atRest() && allowed(); }, 60));
    EXPECT_FALSE(child("run")->visible());
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // The extra ticks and the exact vector show that the tap requested one change, not two.
    tick(10);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{13, 0}}));
}

TEST_F(Level03Scene14Test, TheDarkBackgroundShowsOnlyOnceTheSummoningIsOver) {
    for (int state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        resume(14, [&](Records& r) { r[13]["svolavacState"] = state; });
        // Only svolavacState 2 shows pozadiTmave.
        EXPECT_EQ(child("pozadiTmave")->visible(), state == 2);
    }
}

TEST_F(Level03Scene14Test, DuringACelebrationTheMusicIsLeftAloneUntilItEnds) {
    resume(14);
    sounds()->setLoopedMusic(true);
    sounds()->oslavaMusic = true;
    // While oslavaMusic is set, entering leaves looped music as it was. killDelayedSounds then
    // clears the celebration and turns looped music off.
    level()->currentScene->enterMusicHandler();
    EXPECT_TRUE(sounds()->loopedMusic());
    level()->killDelayedSounds();
    EXPECT_FALSE(sounds()->oslavaMusic);
    EXPECT_FALSE(sounds()->loopedMusic());
}

TEST_F(Level03Scene14Test, AWormAlreadyTakenIsGoneAndAnswersNothing) {
    resume(14, [](Records& r) { r[14]["zizalaTaken"] = true; });
    auto worm = clip("zizala");
    EXPECT_FALSE(worm->visible());
    const int frame = worm->currentFrame();
    tick(100);
    // Over 100 ticks the taken worm neither moves its frame nor plays, has no frame hook and keeps
    // channel 8 silent.
    EXPECT_EQ(worm->currentFrame(), frame);
    EXPECT_FALSE(worm->isPlaying());
    EXPECT_FALSE(scene<Level03Scene14>()->zizala()->movieFrameExecute);
    EXPECT_EQ(playing(8), "");
    EXPECT_TRUE(scene<Level03Scene14>()->travelButtonsAllowed());
}

// The taps and waits of data/scripts/level3-s14-15.script in scene 14, on the finger as it moves.
TEST_F(Level03Scene14Test, TheRoadsPullTakesTheWormIntoTheBarAndLeadsBackToScene13) {
    arrive(14, 13);
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    // The press is held for 22 ticks, dragged 300 up, held 42 more and released, matching the
    // script's waits.
    tick(3);
    auto button = centre("zizala.button");
    touchBegin(button.x, button.y);
    tick(22);
    touchMove(button.x, button.y - 300);
    tick(42);
    touchEnd(button.x, button.y - 300);
    tick();
    EXPECT_TRUE(record(14)["zizalaTaken"].toBoolean());
    EXPECT_FALSE(child("button13")->visible()) << "the feather is not home yet";
    ASSERT_TRUE(tickUntil([&] { return child("button13")->visible(); }, 100));
    // The zizala icon shows in the objectives sprite by the time button13 comes back.
    EXPECT_TRUE(level()->objectivesSprite->getChildByName("zizala")->visible());
    tick(5);
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
}

}  // namespace
}  // namespace verdigrove::level03::testing
