// Scene 21 on its movie: the first arrival with the herd's story, the two standing spots (restored
// and walked between), the arrivals from scenes 20 and 25, the exits, the branch jump that sets the
// herd going, and the rescue of the third child with its celebration and card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Scene21TestSupport.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene21Prasnitec;
using scenes::Level03Scene21;

using Level03Scene21Test = Scene21VisitTest;

// Runs Level03Scene21 through Scene21VisitTest. Its helpers resume or arrive with a known exit id,
// restart between cases, tell whether the party stands at a spot or the herd rests, and jump onto
// the branch or tap the herd in its window. Tests follow the movie from arrival through the two
// spots, read which buttons each spot shows, and track the sound channels of the scene and of
// Scene21Prasnitec as well as the rescue's cards. The global exitId is 0 at 21-rozcesti01 and 1 at
// 21-rozcesti02, and arrivals from 20 and 25 reset it to 0. Scene changes are held so that exit
// targets can be read.
TEST_F(Level03Scene21Test, TheFirstArrivalWatchesTheStoryThenWalksToTheFirstSpot) {
    // With no preset records this is a first visit, so the herd's story plays before the party can
    // stand.
    resume(21);
    EXPECT_FALSE(standing());
    EXPECT_TRUE(herd()->movie()->isPlaying());
    EXPECT_EQ(sounds()->loopedMusic(), false);
    EXPECT_EQ(playing(Level03Scene21::BED_CHANNEL), "scene21podklad");
    EXPECT_EQ(playing(Level03Scene21::SUCKING_BED_CHANNEL), "scene21podklad_kdyz_sosaji_zaludy");
    // The sucking bed starts at volume 0 alongside the main bed.
    EXPECT_EQ(sounds()->getVolume(Level03Scene21::SUCKING_BED_CHANNEL), 0);
    ASSERT_TRUE(tickUntil([&] { return herdResting(); }, 60));
    // The herd's rest counts the scene as reached, before the party stands anywhere.
    EXPECT_EQ(record(21)["kastanState"].toInt(), 1);
    EXPECT_EQ(playing(Scene21Prasnitec::SNORE_CHANNEL), "scene21chrapani_prasat");
    // Snoring plays at volume 2 once the herd rests.
    EXPECT_EQ(sounds()->getVolume(Scene21Prasnitec::SNORE_CHANNEL), 2);
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti01"); }, 80));
    EXPECT_TRUE(record(21)["visited"].toBoolean());
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    EXPECT_TRUE(visible("button20"));
    EXPECT_TRUE(visible("button21b"));
    EXPECT_TRUE(visible("button25"));
    // At the first spot button21b leads on to the second spot, while button21a and the branch are
    // hidden.
    EXPECT_FALSE(visible("button21a"));
    EXPECT_FALSE(visible("vetevButton"));
}

TEST_F(Level03Scene21Test, ARestoreStandsAtTheSavedSpotWithItsExitsAndTheBranchOnlyAtTheSecond) {
    struct Case {
        int exitId;
        const char* spot;
        const char* shown;
        const char* hidden;
    };
    // Each spot shows the inner exit toward the other spot and hides its own, and only the second
    // spot shows vetevButton.
    for (const Case& c : {Case{0, "21-rozcesti01", "button21b", "button21a"},
                          Case{1, "21-rozcesti02", "button21a", "button21b"}}) {
        SCOPED_TRACE(c.exitId);
        // restart gives each case a fresh level.
        restart();
        resume(21, known(c.exitId));
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
        EXPECT_TRUE(atLabel(c.spot));
        EXPECT_TRUE(herdResting());
        EXPECT_TRUE(visible("button20"));
        EXPECT_TRUE(visible("button25"));
        EXPECT_TRUE(visible(c.shown));
        EXPECT_FALSE(visible(c.hidden));
        EXPECT_EQ(visible("vetevButton"), c.exitId == 1);
        EXPECT_EQ(record(0)["exitId"].toInt(), c.exitId);
    }
}

TEST_F(Level03Scene21Test, ArrivalsFrom20And25EndAtTheFirstSpotWhicheverSpotWasLeft) {
    for (int from : {20, 25}) {
        for (int exitId : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << from << " exit " << exitId);
            restart();
            // The resume restores the saved spot, which the arrival that follows must ignore.
            resume(21, known(exitId));
            arrive(21, from, 0, known(exitId));
            EXPECT_FALSE(standing());
            ASSERT_TRUE(tickUntil([&] { return standing(); }, 40));
            EXPECT_TRUE(atLabel("21-rozcesti01"));
            EXPECT_EQ(record(0)["exitId"].toInt(), 0);
        }
    }
}

TEST_F(Level03Scene21Test, TheInnerExitsWalkBetweenTheSpotsWithoutBlockingInput) {
    resume(21, known(0));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
    level()->holdChanges = true;
    // Inner exits keep buttonBlockSprite hidden, so input stays open during the walk.
    tapOn("button21b");
    EXPECT_FALSE(standing());
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 30));
    EXPECT_TRUE(atLabel("21-rozcesti02"));
    // Reaching the second spot sets exitId 1 and shows the branch.
    EXPECT_EQ(record(0)["exitId"].toInt(), 1);
    EXPECT_TRUE(visible("vetevButton"));
    tapOn("button21a");
    // Leaving the second spot hides the branch at once.
    EXPECT_FALSE(visible("vetevButton"));
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 30));
    EXPECT_TRUE(atLabel("21-rozcesti01"));
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    // Neither inner walk queues a scene change.
    EXPECT_TRUE(level()->heldChanges.empty());
}

TEST_F(Level03Scene21Test, TheOuterExitsWalkTheirSpotsVariantAndOnlyTheWayTo20BlocksInput) {
    struct Case {
        int exitId;
        const char* exit;
        const char* walk;
        int target;
        bool blocks;
    };
    // Each outer exit has its own walk label for each spot, read from the run clip's current
    // label; only the walks to 20 show buttonBlockSprite.
    for (const Case& c :
         {Case{0, "button20", "21-z-21-do-20A", 20, true}, Case{1, "button20", "21-z-21-do-20B", 20, true},
          Case{0, "button25", "21-z-21A-do-25", 25, false},
          Case{1, "button25", "21-z-21B-do25", 25, false}}) {
        SCOPED_TRACE(::testing::Message() << c.exit << " from " << c.exitId);
        restart();
        resume(21, known(c.exitId));
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
        level()->holdChanges = true;
        tapOn(c.exit);
        EXPECT_FALSE(standing());
        EXPECT_EQ(level()->buttonBlockSprite->visible(), c.blocks);
        // value_or yields an empty string when run has no label, and that matches no case.
        EXPECT_EQ(clip("run")->currentLabel().value_or(""), c.walk);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(c.target, 0));
    }
}

TEST_F(Level03Scene21Test, TheBranchWaitsForTheHerdToRestAndItsLandingSetsTheHerdGoing) {
    jumpOntoTheBranch();
    EXPECT_EQ(playing(Level03Scene21::BRANCH_CHANNEL), "21vyskoci_na_vetvi");
    // During the jump both the branch and the exit to 20 are hidden.
    EXPECT_FALSE(visible("vetevButton"));
    EXPECT_FALSE(visible("button20"));
    EXPECT_TRUE(herdResting());
    // The landing label is reached within 20 frames, and on the tick after it the herd's movie is
    // playing.
    ASSERT_TRUE(tickUntil([&] { return atLabel("21-rozcest102-doskok"); }, 20));
    tick();
    EXPECT_TRUE(herd()->movie()->isPlaying());
    // Back at the second spot the exits come back; the branch waits for the herd.
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti02"); }, 20));
    EXPECT_TRUE(visible("button20"));
    EXPECT_FALSE(visible("vetevButton"));
    // Up to 400 frames are allowed for the herd's story; the branch returns only when the herd
    // rests.
    ASSERT_TRUE(tickUntil([&] { return herdResting(); }, 400));
    EXPECT_TRUE(visible("vetevButton"));
}

TEST_F(Level03Scene21Test, AHerdThatComesToRestAfterThePartyWalkedToTheFirstSpotArmsNoBranch) {
    jumpOntoTheBranch();
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti02"); }, 30));
    tapOn("button21a");
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti01"); }, 30));
    ASSERT_TRUE(tickUntil([&] { return herdResting(); }, 400));
    // The branch comes back only if the party is at the second spot when the herd rests.
    EXPECT_FALSE(visible("vetevButton"));
}

TEST_F(Level03Scene21Test, TheRescueFreesTheChildCelebratesAndAwardsTheCardOnce) {
    jumpOntoTheBranch();
    auto h = herd();
    // A tap on the herd within its window sets inJump.
    tapTheHerdInItsWindow();
    EXPECT_TRUE(h->inJump);
    ASSERT_TRUE(tickUntil([&] { return atLabel("21-skok01"); }, 200));
    EXPECT_EQ(playing(Scene21Prasnitec::ACTION_CHANNEL), "21skoci_na_prase3");
    ASSERT_TRUE(
        tickUntil([&] { return playing(Level03Scene21::CHILD_CHANNEL) == "21dite_vyleze_z_prasete"; }, 20));
    ASSERT_TRUE(tickUntil([&] { return sounds()->oslavaMusic; }, 20));
    EXPECT_EQ(playing(Level03Scene21::CELEBRATION_CHANNEL), "oslavna1");
    EXPECT_EQ(playing(Level03Scene21::CHILD_CHANNEL), "21dite_se_zaraduje");
    // The prasnitec card takes the current cardIndex and becomes lastCard.
    const int place = card("prasnitec").toInt();
    EXPECT_EQ(place, card("cardIndex").toInt());
    EXPECT_GT(place, 0);
    EXPECT_EQ(card("lastCard").toString(), "prasnitec");
    ASSERT_TRUE(tickUntil([&] { return playing(Level03Scene21::CHEER_CHANNEL) == "jo"; }, 20));
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti02"); }, 30));
    // kastanState 2 marks the rescue, and inJump is cleared by the time the party stands again.
    EXPECT_EQ(record(21)["kastanState"].toInt(), 2);
    EXPECT_FALSE(h->inJump);
    EXPECT_EQ(std::dynamic_pointer_cast<Level03Model>(level()->model)->childrenFound(), 1);

    // The story plays again from the branch, but the herd offers no tap and no second card.
    ASSERT_TRUE(tickUntil([&] { return herdResting() && visible("vetevButton"); }, 400));
    tapOn("vetevButton");
    // After the rescue the herd tap starts no jump, and neither the card's place nor cardIndex
    // changes.
    tapTheHerdInItsWindow();
    EXPECT_FALSE(h->inJump);
    EXPECT_EQ(card("prasnitec").toInt(), place);
    EXPECT_EQ(card("cardIndex").toInt(), place);
}

TEST_F(Level03Scene21Test, TheCelebrationEndsAfter19SecondsAlsoWhenThePartyHasLeft) {
    jumpOntoTheBranch();
    auto h = herd();
    tapTheHerdInItsWindow();
    ASSERT_TRUE(tickUntil([&] { return sounds()->oslavaMusic; }, 250));
    // Frames are counted on the player. Nineteen seconds at 25 frames a second are 475 frames.
    const int started = static_cast<int>(platform::Player::instance().frameCount());
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti02"); }, 40));
    // Scene 10 stands in for the neighbours, whose movies other developers make.
    level()->changeScene(10);
    // entered() confirms that the new scene is in place before the celebration's end is awaited.
    ASSERT_TRUE(tickUntil([&] { return scene<Level03Scene21>() == nullptr && entered(); }, 120));
    EXPECT_TRUE(sounds()->oslavaMusic);
    // With scene 21 gone, the celebration still stops on time, so the stop does not depend on the
    // scene.
    ASSERT_TRUE(tickUntil([&] { return !sounds()->oslavaMusic; }, 19 * 25));
    // EXPECT_NEAR allows 2 frames either way around 475.
    EXPECT_NEAR(static_cast<int>(platform::Player::instance().frameCount()) - started, 19 * 25, 2);
}

TEST_F(Level03Scene21Test, TheSceneMusicStaysSilentWhileACelebrationPlays) {
    resume(21, known(0));
    // Both beds are stopped first, so only the handler or the level could restart them.
    sounds()->stopChannel(Level03Scene21::BED_CHANNEL);
    sounds()->stopChannel(Level03Scene21::SUCKING_BED_CHANNEL);
    sounds()->oslavaMusic = true;
    now()->enterMusicHandler();
    EXPECT_EQ(playing(Level03Scene21::BED_CHANNEL), "");
    EXPECT_EQ(playing(Level03Scene21::SUCKING_BED_CHANNEL), "");
    // killDelayedSounds brings the main bed back.
    level()->killDelayedSounds();
    EXPECT_EQ(playing(Level03Scene21::BED_CHANNEL), "scene21podklad");
}

}  // namespace
}  // namespace verdigrove::level03::testing
