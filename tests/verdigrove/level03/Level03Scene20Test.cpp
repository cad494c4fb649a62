// Scene 20 on its movie: the two arrivals and the spots, the exits by the spider's state, the beetle
// replayed by the exit to scene 21, the leg's drop on the far side, the beetle item from the bar
// (given, missed, cut off by the window's end, left mid-drag), a resumed trumpeting and the flight.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scene20TestSupport.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::level03::testing {
namespace {

using Level03Scene20Test = Scene20Test;
using Changes20 = std::vector<std::pair<int, int>>;

// Exercises Level03Scene20 through Scene20Test. Its helpers visit the scene with a given state,
// optionally with the item icon in the bar, press, move and release on the stage, and drag that
// item to a point. Tests drive the movie by taps, ticks or a direct gotoAndPlay, then read frames,
// the scene 20 and global records, the cards and the sound channels. holdChanges turns scene
// changes into entries of heldChanges, so exit targets can be checked without leaving the scene.
// TRY_SOUND is the sound expected on Scene20::TRY_CHANNEL whenever a crossing is tried, whether by
// the exit tap or by the dropped leg.
constexpr const char* TRY_SOUND = "scene20neuspesne_se_pokusi_prejit";

TEST_F(Level03Scene20Test, EachArrivalEndsAtItsSpotWithTheExitsArmedThere) {
    struct Case {
        int from;
        const char* spot;
        int exitId;
    };
    // Arriving from 16 ends at the first spot with exitId 0, and from 21 at the second spot with
    // exitId 1. The preset exitId 5 shows that the arrival overwrites the saved value.
    for (const Case& c : {Case{16, "20-rozcesti01", 0}, Case{21, "20-rozcesti02", 1}}) {
        SCOPED_TRACE(c.from);
        TearDown();
        SetUp();
        arrive(20, c.from, 0, [](Records& r) {
            r[20]["pavoukState"] = 1;
            r[0]["exitId"] = 5;
        });
        ASSERT_TRUE(now());
        // Right after arrive the exits are not yet armed, although visited and the looped music
        // are already set.
        EXPECT_FALSE(standing());
        EXPECT_TRUE(record(20)["visited"].toBoolean());
        EXPECT_TRUE(sounds()->loopedMusic());
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
        EXPECT_TRUE(atLabel(c.spot));
        EXPECT_EQ(record(0)["exitId"].toInt(), c.exitId);
    }
}

TEST_F(Level03Scene20Test, BeforeTheSpiderHasComeDownTheSpotDoesNotAllowTheExits) {
    resume(20);
    tick(3);
    EXPECT_TRUE(atLabel("20-rozcesti01"));
    EXPECT_FALSE(standing());
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_EQ(record(20)["pavoukState"].toInt(), 1);
    EXPECT_FALSE(pavouk()->inited()) << "the exits come one frame before the spider settles";
    tick();
    EXPECT_TRUE(pavouk()->inited());
}

TEST_F(Level03Scene20Test, TheWayToScene21IsOfferedOnlyOverTheBridge) {
    // Only state 3 leaves the first spot on a button21 tap. States 1 and 2 stay put and still
    // leave by button16.
    for (int state : {1, 2, 3}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        visit(state);
        level()->holdChanges = true;
        tapOn("button21");
        tick();
        EXPECT_EQ(atLabel("20-rozcesti01"), state != 3);
        if (state != 3) {
            tapOn("button16");
            ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
            // heldChanges holds exactly one entry, so the button21 tap queued nothing.
            EXPECT_EQ(level()->heldChanges, (Changes20{{16, 0}}));
        }
    }
}

TEST_F(Level03Scene20Test, WhileTheBeetleBlocksTheExitReplaysItAndComesBackToTheSpot) {
    visit(3);
    level()->holdChanges = true;
    // In state 3 the beetle still blocks the way, so button21 plays the failed try instead of
    // changing scene.
    tapOn("button21");
    // The tap's jump shows the try's first frame to the label table at once.
    EXPECT_EQ(playing(Scene20::TRY_CHANNEL), TRY_SOUND);
    EXPECT_GT(frame(), frameOf("20-brouk02"));
    EXPECT_FALSE(standing());
    EXPECT_TRUE(sounds()->hasChannel(16)) << "footsteps";
    // No input block, but no exit either until the next spot.
    tapOn("button16");
    ASSERT_TRUE(tickUntil([&] { return atLabel("20-rozcesti01") && standing(); }, 120));
    EXPECT_TRUE(level()->heldChanges.empty());
    // broukState stays 0, and a second tap replays the try, again without a scene change.
    EXPECT_EQ(record(20)["broukState"].toInt(), 0);
    tapOn("button21");
    EXPECT_EQ(playing(Scene20::TRY_CHANNEL), TRY_SOUND);
    EXPECT_TRUE(level()->heldChanges.empty());
}

TEST_F(Level03Scene20Test, TheLegDroppedOnTheFarSidesShapeStartsTheCrossingAndTheCardOnce) {
    visit(2);
    auto scene20 = now();
    // Inside the far side's box but outside its shape, and far off: nothing.
    EXPECT_FALSE(scene20->useSpider(734, 498));
    EXPECT_FALSE(scene20->useSpider(100, 100));
    EXPECT_EQ(card("pavoukVisi").toInt(), 0);
    EXPECT_TRUE(standing());
    // cardIndex before the drop; pavoukVisi must take the next value, cards + 1.
    const int cards = card("cardIndex").toInt();
    // 804,453 lies inside the far side's shape, so the drop starts the crossing at 20-brouk01 with
    // the try's sound.
    ASSERT_TRUE(scene20->useSpider(804, 453));
    EXPECT_FALSE(standing());
    EXPECT_EQ(frame(), frameOf("20-brouk01"));
    EXPECT_EQ(playing(Scene20::TRY_CHANNEL), TRY_SOUND);
    EXPECT_EQ(card("pavoukVisi").toInt(), cards + 1);
    // A second drop on the shape still returns true, but cardIndex stays at cards + 1.
    EXPECT_TRUE(scene20->useSpider(804, 453));
    EXPECT_EQ(card("cardIndex").toInt(), cards + 1) << "counted once";
}

TEST_F(Level03Scene20Test, TheBeetleGivenTheItemTrumpetsAndLetsThePartyOnToScene21) {
    visit(3, true);
    EXPECT_TRUE(icon()->visible());
    // At the spot the item is not offered.
    press(iconCentre());
    EXPECT_FALSE(now()->draggingPlasicka());
    release(iconCentre());
    tapOn("button21");
    // The item is accepted only once the movie has passed broukButton; at the spot the press above
    // took nothing.
    ASSERT_TRUE(tickUntil([&] { return frame() > frameOf("broukButton"); }, 30));
    const int cards = card("cardIndex").toInt();
    // Dropping the item on broukButton sets broukState 1, marks plasickaUsed and gives the brouk
    // card the next index.
    dragItemTo(centre("broukButton"));
    EXPECT_EQ(record(20)["broukState"].toInt(), 1);
    EXPECT_TRUE(record(20)["plasickaUsed"].toBoolean());
    EXPECT_EQ(card("brouk").toInt(), cards + 1);
    EXPECT_EQ(playing(Scene20::TRUMPET_CHANNEL), "scene20objevi_se_troubici_prdici_broucek");
    EXPECT_GE(frame(), frameOf("20-troubeni"));
    EXPECT_NE(level()->inventoryOpen, 4) << "the bar is let go";
    ASSERT_TRUE(tickUntil([&] { return atLabel("20-rozcesti01") && standing(); }, 60));
    // When the trumpeting ends at the first spot, broukState is 2, and button21 then leads to
    // scene 21.
    EXPECT_EQ(record(20)["broukState"].toInt(), 2);
    level()->holdChanges = true;
    tapOn("button21");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes20{{21, 0}}));
}

TEST_F(Level03Scene20Test, AMissedDropSendsTheItemHomeAndOffersItAgainOnlyOnceItIsThere) {
    visit(3, true);
    auto item = icon();
    // home is the icon's place in the bar, read before any drag.
    const platform::Point home{item->x(), item->y()};
    tapOn("button21");
    ASSERT_TRUE(tickUntil([&] { return frame() > frameOf("broukButton"); }, 30));
    // sceneStage maps scene coordinates onto the stage; 100,300 misses broukButton.
    dragItemTo(sceneStage(100, 300));
    EXPECT_EQ(record(20)["broukState"].toInt(), 0);
    EXPECT_FALSE(now()->draggingPlasicka());
    // On its way home a tap takes nothing.
    press(iconCentre());
    EXPECT_FALSE(now()->draggingPlasicka());
    release(iconCentre());
    // After 15 frames the item is back exactly at home.
    tick(15);
    EXPECT_EQ(item->x(), home.x);
    EXPECT_EQ(item->y(), home.y);
    // Once the item is home it can be taken again, and this drop counts.
    dragItemTo(centre("broukButton"));
    EXPECT_EQ(record(20)["broukState"].toInt(), 1);
}

TEST_F(Level03Scene20Test, TheWindowsEndTakesAHeldItemHomeAndTheLateReleaseFindsNoHandler) {
    visit(3, true);
    auto item = icon();
    const platform::Point home{item->x(), item->y()};
    tapOn("button21");
    ASSERT_TRUE(tickUntil([&] { return frame() > frameOf("broukButton"); }, 30));
    press(iconCentre());
    moveTo(sceneStage(300, 300));
    ASSERT_TRUE(now()->draggingPlasicka());
    // Passing broukButtonend ends the drag while the finger is still down.
    ASSERT_TRUE(tickUntil([&] { return frame() > frameOf("broukButtonend"); }, 60));
    EXPECT_FALSE(now()->draggingPlasicka());
    // The release comes after the drag has ended, so it drops nothing and broukState stays 0.
    release(sceneStage(600, 330));
    tick(15);
    EXPECT_EQ(item->x(), home.x);
    EXPECT_EQ(item->y(), home.y);
    EXPECT_EQ(record(20)["broukState"].toInt(), 0);
}

TEST_F(Level03Scene20Test, LeavingMidDragPutsTheItemHome) {
    visit(3, true);
    auto item = icon();
    const platform::Point home{item->x(), item->y()};
    tapOn("button21");
    ASSERT_TRUE(tickUntil([&] { return frame() > frameOf("broukButton"); }, 30));
    press(iconCentre());
    moveTo(sceneStage(300, 300));
    EXPECT_NE(item->x(), home.x);
    // backToMenu and resetting level_ tear the scene down mid-drag. One tick later the item is at
    // home, not where the drag left it.
    root->backToMenu();
    level_.reset();
    tick();
    EXPECT_EQ(item->x(), home.x);
    EXPECT_EQ(item->y(), home.y);
}

TEST_F(Level03Scene20Test, ResumedMidTrumpetingTheBeetlePlaysAgainWithoutASecondCard) {
    // The brouk card and cardIndex are preset to 1, as if the card had been given before the save.
    card("brouk") = 1;
    card("cardIndex") = 1;
    resume(20, [](Records& r) {
        // spiderIn's preset is applied first, then extended with plasickaUsed and exitId 0.
        spiderIn(3, true, 1)(r);
        r[20]["plasickaUsed"] = true;
        r[0]["exitId"] = 0;
    });
    ASSERT_TRUE(now());
    EXPECT_GE(frame(), frameOf("20-troubeni"));
    EXPECT_EQ(playing(Scene20::TRUMPET_CHANNEL), "scene20objevi_se_troubici_prdici_broucek");
    EXPECT_EQ(card("brouk").toInt(), 1);
    ASSERT_TRUE(tickUntil([&] { return atLabel("20-rozcesti01") && standing(); }, 60));
    EXPECT_EQ(record(20)["broukState"].toInt(), 2);
    // cardIndex still at 1 shows that the replay awards nothing new.
    EXPECT_EQ(card("cardIndex").toInt(), 1);
}

TEST_F(Level03Scene20Test, ResumedAtTheSecondSpotTheSceneStandsThereWhateverTheBeetle) {
    resume(20, [](Records& r) {
        spiderIn(3, false, 1)(r);
        r[0]["exitId"] = 1;
    });
    // With exitId 1 the scene stands at the second spot within 5 frames, and button21 leads to
    // scene 21 from there.
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
    EXPECT_TRUE(atLabel("20-rozcesti02"));
    level()->holdChanges = true;
    tapOn("button21");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes20{{21, 0}}));
}

TEST_F(Level03Scene20Test, TheFlightScaresThePartyBackToScene16) {
    visit(3);
    level()->holdChanges = true;
    // The flight is entered by jumping the movie straight to 20-utek, with no tap.
    movie()->gotoAndPlay(frameOf("20-utek"));
    EXPECT_EQ(playing(Scene20::SCARE_CHANNEL), "vystraseni2");
    EXPECT_TRUE(sounds()->hasChannel(16)) << "running footsteps";
    // Within 40 frames the scare produces a single change to scene 16.
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (Changes20{{16, 0}}));
}

}  // namespace
}  // namespace verdigrove::level03::testing
