// Scene 12 on its movie: the lift and its exit once scene 13 was visited, the dark background, the
// music by the scene walked from, the crab's two runs (walked in and restored), the first child's
// return with its celebration that ends after 17 s also when the party has left, and the exits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene12.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene12;

// Runs scene 12 of level 3 on its movie from records prepared per test, checking which children
// show, which label the movie rests on, what plays on which channel and which scene change is
// requested. Tests with several cases call restart(), a TearDown followed by SetUp, so each case
// begins from a fresh level. crab() writes scene 24's krabState, which decides whether an arrival
// from scene 24 plays a crab run. State 1 and state 2 lead to different runs and ends. As in the
// other scene tests, holdChanges turns a requested change into an entry of heldChanges.
class Level03Scene12Test : public Level03SceneTest {
  protected:
    static Prepare crab(int state) {
        return [state](Records& r) { r[24]["krabState"] = state; };
    }
    std::shared_ptr<Level03Scene12> now() const { return scene<Level03Scene12>(); }
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    bool atLabel(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    void restart() {
        TearDown();
        SetUp();
    }
};

TEST_F(Level03Scene12Test, TheLiftAndItsExitComeWithTheFirstVisitOfScene13) {
    for (bool visited : {false, true}) {
        SCOPED_TRACE(visited);
        restart();
        // Only scene 13's visited flag drives the lift and button13; the exits to 11 and 24 show
        // either way.
        resume(12, [visited](Records& r) { r[13]["visited"] = visited; });
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
        EXPECT_TRUE(atLabel("12-rozcesti01"));
        EXPECT_TRUE(record(12)["visited"].toBoolean());
        EXPECT_EQ(child("vytah")->visible(), visited);
        EXPECT_EQ(child("button13")->visible(), visited);
        EXPECT_TRUE(child("button11")->visible());
        EXPECT_TRUE(child("button24")->visible());
    }
}

TEST_F(Level03Scene12Test, TheDarkBackgroundShowsOnlyWhileTheSummonerIsSummoned) {
    for (int state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        restart();
        resume(12, [state](Records& r) { r[13]["svolavacState"] = state; });
        // Of svolavacState values 0 to 3, only 2 shows pozadiTmave.
        EXPECT_EQ(child("pozadiTmave")->visible(), state == 2);
    }
}

TEST_F(Level03Scene12Test, TheLoopedMusicFollowsTheSceneWalkedFromAndTheCrabChase) {
    struct Case {
        int from;
        int krab;
        bool looped;
    };
    // Every arrival without a crab run keeps looped music on, while both runs from scene 24 turn
    // it off.
    for (const Case& c :
         {Case{11, 0, true}, Case{13, 0, true}, Case{24, 0, true}, Case{24, 1, false}, Case{24, 2, false}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " krab " << c.krab);
        restart();
        // Starting in scene 11 makes the arrival at 12 a real walk from another scene, and
        // holdChanges is turned off so that arrive goes through.
        resume(11);
        level()->holdChanges = false;
        // The flag is set to the opposite of the expected value, so the check sees the arrival
        // change it rather than a leftover.
        sounds()->setLoopedMusic(!c.looped);
        arrive(12, c.from, 0, crab(c.krab));
        EXPECT_EQ(sounds()->loopedMusic(), c.looped);
    }
}

TEST_F(Level03Scene12Test, TheCrabsFirstRunEndsAtTheCrossroadsAndItsStateStays) {
    arrive(12, 24, 0, crab(1));
    EXPECT_GE(movie()->currentFrame(), frameOf("12-krab01"));
    EXPECT_FALSE(standing());
    // Scene 24 started the crab's sound.
    EXPECT_EQ(playing(Level03Scene12::CRAB_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_TRUE(atLabel("12-rozcesti01"));
    // Scene 12 leaves krabState at 1 after the first run.
    EXPECT_EQ(record(24)["krabState"].toInt(), 1);
}

TEST_F(Level03Scene12Test, TheCrabsSecondRunBlocksInputAndGoesStraightToScene13) {
    arrive(12, 24, 0, crab(2));
    level()->holdChanges = true;
    EXPECT_GE(movie()->currentFrame(), frameOf("12-krab02"));
    // The second run never rests: after the sound on channel 18 it requests scene 13 on its own.
    ASSERT_TRUE(tickUntil([&] { return playing(18) == "skujek_padaji"; }, 40));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
    EXPECT_FALSE(standing());
}

TEST_F(Level03Scene12Test, ARestoreInTheMiddleOfACrabRunReplaysItWithItsSoundPickedUp) {
    struct Case {
        int krab;
        const char* label;
        const char* sound;
    };
    for (const Case& c : {Case{1, "12-krab01", "scene24prvni_vybehnuti_kraba"},
                          Case{2, "12-krab02", "scene24druhe_vybehnuti_kraba"}}) {
        SCOPED_TRACE(c.krab);
        restart();
        resume(12, crab(c.krab));
        level()->holdChanges = true;
        EXPECT_GE(movie()->currentFrame(), frameOf(c.label));
        // On a restore no scene 24 came before, so scene 12 picks up the run's sound itself on
        // CRAB_CHANNEL.
        EXPECT_EQ(playing(Level03Scene12::CRAB_CHANNEL), c.sound);
        tick(100);
        // After 100 ticks, run 1 stands at the crossroads with no change requested. Run 2 has
        // requested exactly one change and never stands.
        EXPECT_EQ(standing(), c.krab == 1);
        EXPECT_EQ(level()->heldChanges.size(), c.krab == 2 ? 1u : 0u);
    }
}

TEST_F(Level03Scene12Test, TheFirstChildsReturnCountsItCelebratesAndTheMusicComesBackAfter17Seconds) {
    arrive(12, 13, 0, [](Records& r) {
        r[12]["from13firstTime"] = true;
        r[13]["visited"] = true;
        r[0]["objectives"] = "kastan";
    });
    // Found when the return starts.
    EXPECT_EQ(record(15)["kastanState"].toInt(), 3);
    // The flag is cleared as soon as the return starts, so entering scene 12 again does not replay
    // it.
    EXPECT_FALSE(record(12)["from13firstTime"].toBoolean());
    EXPECT_GE(movie()->currentFrame(), frameOf("12-z-13-do-12-poprve"));
    ASSERT_TRUE(tickUntil([&] { return sounds()->oslavaMusic; }, 40));
    EXPECT_EQ(playing(Level03Scene12::CELEBRATION_CHANNEL), "oslavna3");
    EXPECT_EQ(playing(Level03Scene12::CHEER_CHANNEL), "hura");
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_EQ(std::dynamic_pointer_cast<Level03Model>(level()->model)->childrenFound(), 1);
    // The party leaves before the tune is over; the level still ends the celebration.
    level()->holdChanges = false;
    tapOn("button11");
    // Scene 12 is gone and the next scene has been entered while oslavaMusic is still on, so the
    // level, not scene 12, must end it.
    ASSERT_TRUE(tickUntil([&] { return scene<Level03Scene12>() == nullptr && entered(); }, 120));
    EXPECT_TRUE(sounds()->oslavaMusic);
    // The celebration must end within 17 * 25 = 425 ticks.
    EXPECT_TRUE(tickUntil([&] { return !sounds()->oslavaMusic; }, 17 * 25));
}

TEST_F(Level03Scene12Test, ARestoreWrittenOnTheWayUpFromScene13ReplaysTheFirstReturn) {
    // from13firstTime alone is enough for the restore to replay the first return and write
    // kastanState 3 again.
    resume(12, [](Records& r) { r[12]["from13firstTime"] = true; });
    EXPECT_GE(movie()->currentFrame(), frameOf("12-z-13-do-12-poprve"));
    EXPECT_EQ(record(15)["kastanState"].toInt(), 3);
}

TEST_F(Level03Scene12Test, EachExitWalksToItsSceneAndHidesAllThree) {
    for (const auto& [exit, target] :
         {std::pair{"button11", 11}, std::pair{"button24", 24}, std::pair{"button13", 13}}) {
        SCOPED_TRACE(exit);
        restart();
        // Scene 13 is marked as visited so that button13 shows and all three exits can be tapped.
        resume(12, [](Records& r) { r[13]["visited"] = true; });
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
        level()->holdChanges = true;
        tapOn(exit);
        EXPECT_FALSE(standing());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(target, 0));
    }
}

}  // namespace
}  // namespace verdigrove::level03::testing
