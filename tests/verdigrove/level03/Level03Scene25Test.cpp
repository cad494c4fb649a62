// Scene 25 on its real movie: the arrivals, the exit back to scene 21, the story with its tracks, its
// skip button and level 3's part of the card "tresnak".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../level01/SkipButtonMenu.h"
#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene25.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene25;

class Level03Scene25Test : public Level03SceneTest {
  protected:
    // The skip menu is installed on the root after the base setup, so the tests can read whether
    // the story shows the skip button.
    void SetUp() override {
        Level03SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
    }
    bool atRest() const { return movie()->currentFrame() == frameOf("25-rozcesti"); }
    // Armed needs both the scene's gate and the visible storyteller "button", because the two can
    // differ during the story.
    bool armed() const {
        return scene<Level03Scene25>()->travelButtonsAllowed() && child("button")->visible();
    }
    // A failed ASSERT inside this helper returns only from the helper, so the calling test carries
    // on.
    void restInScene25() {
        resume(25);
        ASSERT_TRUE(tickUntil([&] { return armed(); }, 10));
    }
    void tellToTheEnd() {
        tapOn("button");
        // 200 frames bound the full story, from the tap back to an armed rest.
        ASSERT_TRUE(tickUntil([&] { return atRest() && armed(); }, 200));
    }

    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

TEST_F(Level03Scene25Test, ARestoredLevelStandsAtRestAndArmsTheExitAndTheStorytellerOnTheNextFrame) {
    resume(25);
    ASSERT_TRUE(scene<Level03Scene25>());
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(record(25)["visited"].toBoolean());
    EXPECT_TRUE(sounds()->loopedMusic());
    tick();
    EXPECT_TRUE(armed());
    level()->holdChanges = true;
    tapOn("button21");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(21, 0));
}

TEST_F(Level03Scene25Test, TheArrivalFromScene21ArmsNothingBeforeTheRestFrame) {
    arrive(25, 21);
    ASSERT_TRUE(scene<Level03Scene25>());
    EXPECT_TRUE(child("run")->visible());
    EXPECT_FALSE(scene<Level03Scene25>()->travelButtonsAllowed());
    // During the walk-in a tap on the storyteller plays nothing on STORY_CHANNEL, shown as an
    // empty name.
    tapOn("button");
    EXPECT_EQ(playing(Level03Scene25::STORY_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return atRest() && armed(); }, 60));
    EXPECT_FALSE(child("run")->visible());
}

TEST_F(Level03Scene25Test, TheStoryPlaysItsTracksShowsTheSkipButtonUntilSkipAndEndsAtRest) {
    restInScene25();
    sounds()->oslavaMusic = true;
    // A celebration track is started by hand so the test can see the story end it: the flag drops
    // at the tap and the channel is gone 30 frames later.
    sounds()->playSound("oslavna1", Level03Scene25::CELEBRATION_CHANNEL, 0);
    // The tap hides both buttons, starts "mytologie3" and "mytologie3b" on two channels, stops
    // looped music and shows the skip button until the movie reaches "skip".
    tapOn("button");
    EXPECT_FALSE(child("button21")->visible());
    EXPECT_FALSE(child("button")->visible());
    EXPECT_EQ(playing(Level03Scene25::STORY_CHANNEL), "mytologie3");
    EXPECT_EQ(playing(Level03Scene25::STORY_CHANNEL_B), "mytologie3b");
    EXPECT_FALSE(sounds()->oslavaMusic) << "the story ends a celebration";
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_TRUE(skipMenu->visible);
    tick(30);
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene25::CELEBRATION_CHANNEL)) << "faded out in 1 s";
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("skip"); }, 100));
    EXPECT_FALSE(skipMenu->visible);
    ASSERT_TRUE(tickUntil([&] { return atRest() && armed(); }, 100));
    EXPECT_TRUE(sounds()->loopedMusic());
}

TEST_F(Level03Scene25Test, TheSkipJumpsToSkipAndFadesBothTracksInThreeSeconds) {
    restInScene25();
    tapOn("button");
    tick(3);
    ASSERT_LT(movie()->currentFrame(), frameOf("skip"));
    // Skipping mid-story hides the skip button and puts the movie on "skip" while it keeps
    // playing; the story channel is still there 50 frames later and both are gone by 90.
    root->skipHandler();
    EXPECT_FALSE(skipMenu->visible);
    EXPECT_EQ(movie()->currentFrame(), frameOf("skip"));
    EXPECT_TRUE(movie()->isPlaying());
    tick(50);
    EXPECT_TRUE(sounds()->hasChannel(Level03Scene25::STORY_CHANNEL)) << "still fading";
    tick(40);
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene25::STORY_CHANNEL));
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene25::STORY_CHANNEL_B));
    ASSERT_TRUE(tickUntil([&] { return atRest() && armed(); }, 100));
    // Even a skipped story sets tresnak3.
    EXPECT_EQ(card("tresnak3").toInt(), 1) << "a skipped story still ends";
}

// Level 3's part: its flag set once; the card numbered only while no other level numbered it.
TEST_F(Level03Scene25Test, TheCardPartIsAnnouncedOnceAndNumbersTheCardOnlyWhenUnnumbered) {
    struct Case {
        const char* name;
        int tresnak3;
        int tresnak;
        int cardIndex;
        int expectTresnak;
        int expectIndex;
        bool announced;
    };
    // A first part numbers tresnak as cardIndex + 1 (4 gives 5) and announces it; when level 2
    // already numbered it (2), the number and index stay but the part is still announced; with
    // tresnak3 already 1 nothing changes.
    const Case cases[] = {
        {"a first part", 0, 0, 4, 5, 5, true},
        {"level 2 told its part", 0, 2, 4, 2, 4, true},
        {"told before", 1, 3, 4, 3, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        restInScene25();
        card("tresnak3") = c.tresnak3;
        card("tresnak") = c.tresnak;
        card("cardIndex") = c.cardIndex;
        card("highlight") = 0;
        card("lastCard") = "komar";
        tellToTheEnd();
        EXPECT_EQ(card("tresnak3").toInt(), 1);
        EXPECT_EQ(card("tresnak").toInt(), c.expectTresnak);
        EXPECT_EQ(card("cardIndex").toInt(), c.expectIndex);
        EXPECT_EQ(card("highlight").toInt(), c.announced ? 1 : 0);
        EXPECT_EQ(card("lastCard").toString(), c.announced ? "tresnak" : "komar");
    }
}

TEST_F(Level03Scene25Test, ASecondTellingPlaysTheTracksAgainAndAwardsNothing) {
    restInScene25();
    tellToTheEnd();
    // The index is taken after the first telling, so the second telling must play its tracks and
    // skip button again but leave cardIndex unchanged.
    const int index = card("cardIndex").toInt();
    tapOn("button");
    EXPECT_EQ(playing(Level03Scene25::STORY_CHANNEL), "mytologie3");
    EXPECT_TRUE(skipMenu->visible);
    ASSERT_TRUE(tickUntil([&] { return atRest() && armed(); }, 200));
    EXPECT_EQ(card("cardIndex").toInt(), index);
}

TEST_F(Level03Scene25Test, LeavingMidStoryTakesTheSkipButtonAlong) {
    restInScene25();
    tapOn("button");
    ASSERT_TRUE(skipMenu->visible);
    // Leaving mid-story must hide the skip button as the listeners come off.
    level()->currentScene->removeListeners();
    EXPECT_FALSE(skipMenu->visible);
}

}  // namespace
}  // namespace verdigrove::level03::testing
