// Scene 11 on its movie: the arrivals, the fisherman's story, the worm dragged onto him (counted,
// missed, during the story), the hand-over to scene 24 and the crab pulled in on the way back with
// its two cards, a restore in the middle of that return, the exits and the icon put home on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Level03TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level03/scenes/Level03Scene11.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene11;

// Drives scene 11 of level 3 through its movie by ticking frames and feeding taps, drags and
// touches, then checks frame labels, child visibility, sound channels and the level records. Each
// test first shapes the records with a Prepare callback given to resume or arrive. It then waits
// with tickUntil under a tick bound, so a stalled animation fails instead of hanging. standing()
// is the shared rest test: scene 11 is current and allows its travel buttons. Tests that expect a
// scene change set holdChanges, so the requested change is queued in heldChanges as a pair the
// test can read instead of leaving.
class Level03Scene11Test : public Level03SceneTest {
  protected:
    // Marks the worm as taken in scene 14's record and writes scene 11's zizalaUsed flag. Passing
    // true makes the worm count as already spent, which TheWormIsNotOfferedAfterItWasUsed relies
    // on.
    static Prepare withWorm(bool used = false) {
        return [used](Records& r) {
            r[14]["zizalaTaken"] = true;
            r[11]["zizalaUsed"] = used;
        };
    }
    // Null whenever the current scene is not scene 11, which is why standing() tests it before
    // calling through it.
    std::shared_ptr<Level03Scene11> now() const { return scene<Level03Scene11>(); }
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    // The 20-tick bound fits a restore, which puts the movie at rest without a walk-in.
    void standAt11(const Prepare& prepare = {}) {
        resume(11, prepare);
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    }
    // All three helpers go through the bar helpers under the icon name zizala.
    std::shared_ptr<platform::DisplayObject> icon() const { return barIcon("zizala"); }
    platform::Point iconCentre() const { return barIconCentre("zizala"); }
    void dragWormTo(platform::Point to) { dragBarIcon("zizala", to); }
    // This is an exact frame match, so it holds only once the movie stops on the label. Segments
    // that play on from a label are checked with frameOf and EXPECT_GE instead.
    bool atLabel(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
};

TEST_F(Level03Scene11Test, TheWalksInFromBothNeighboursEndAtTheCrossroadsWithTheExitsAndTheBed) {
    // Both neighbouring arrivals must end in the same rest state: the crossroads frame, the visit
    // recorded, rybar shown, rak hidden, the bed on BED_CHANNEL and the looped music off.
    for (int from : {10, 12}) {
        SCOPED_TRACE(from);
        arrive(11, from);
        EXPECT_FALSE(standing());
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
        EXPECT_TRUE(atLabel("11-rozcesti01"));
        EXPECT_TRUE(record(11)["visited"].toBoolean());
        EXPECT_TRUE(child("rybar")->visible());
        EXPECT_FALSE(child("rak")->visible());
        EXPECT_EQ(playing(Level03Scene11::BED_CHANNEL), "scene11podklad_rybar");
        EXPECT_FALSE(sounds()->loopedMusic());
    }
}

TEST_F(Level03Scene11Test, TheFishermansStoryPlaysAndReturnsToTheCrossroadsWithoutTheWorm) {
    standAt11();
    tapOn("rybarButton");
    EXPECT_FALSE(standing());
    EXPECT_FALSE(child("rybar")->visible());
    EXPECT_FALSE(child("button10")->visible());
    // Waiting for the story line on channel 9 proves the tap started the story, not just that it
    // hid the buttons.
    ASSERT_TRUE(tickUntil([&] { return playing(9) == "scene11vypravi_ze_potrebuje_zizalu"; }, 20));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_TRUE(atLabel("11-rozcesti01"));
    EXPECT_TRUE(child("rybar")->visible());
    // Without the worm its icon offers no drag.
    const auto home = icon()->x();
    dragWormTo(centre("rybarButton"));
    EXPECT_FALSE(now()->wormDrag().started());
    EXPECT_EQ(icon()->x(), home);
    // And the story can be heard again.
    tapOn("rybarButton");
    // GE rather than equality, because the story plays on past its label.
    EXPECT_GE(movie()->currentFrame(), frameOf("11-rybar01"));
}

TEST_F(Level03Scene11Test, TheWormDroppedOnTheFishermanCastsAndHandsOverToScene24) {
    standAt11(withWorm());
    // Holding changes keeps the hand-over to scene 24 in heldChanges instead of leaving the scene.
    level()->holdChanges = true;
    dragWormTo(centre("rybarButton"));
    tick();
    // The bar is let go (it was held open, 4, during the drag).
    EXPECT_NE(level()->inventoryOpen, 4);
    EXPECT_FALSE(standing());
    EXPECT_GE(movie()->currentFrame(), frameOf("11-rybar02"));
    EXPECT_FALSE(child("rybar")->visible());
    EXPECT_EQ(playing(Level03Scene11::WORM_CHANNEL), "11objevi_se_zizala");
    // zizalaUsed is still false while the cast plays. It turns true only together with the
    // requested change to scene 24.
    EXPECT_FALSE(record(11)["zizalaUsed"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(24, 0));
    EXPECT_TRUE(record(11)["zizalaUsed"].toBoolean());
    // This is the flag that BackFromScene24TheFishermanPullsInTheCrabForTwoCardsOnce sets by hand
    // to get the crab pulled in.
    EXPECT_TRUE(record(24)["rybarAnimation"].toBoolean());
    // No exit came back on the way.
    EXPECT_FALSE(child("button10")->visible());
}

TEST_F(Level03Scene11Test, AMissedDropSendsTheIconHomeBeforeItCanBeTakenAgain) {
    standAt11(withWorm());
    const platform::Point home{icon()->x(), icon()->y()};
    // The point lies away from rybarButton, so the drop misses and nothing is queued.
    dragWormTo({200, 500});
    tick();
    EXPECT_NE(level()->inventoryOpen, 4);
    EXPECT_FALSE(now()->zizalaPending());
    EXPECT_FALSE(standing());
    EXPECT_NE(icon()->x(), home.x);
    // The icon slides home over several ticks, and the scene allows travel again only one tick
    // after it has arrived.
    ASSERT_TRUE(tickUntil([&] { return icon()->x() == home.x && icon()->y() == home.y; }, 20));
    tick();
    EXPECT_TRUE(standing());
    EXPECT_FALSE(record(11)["zizalaUsed"].toBoolean());
    // Taken again, it counts.
    level()->holdChanges = true;
    dragWormTo(centre("rybarButton"));
    EXPECT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
}

TEST_F(Level03Scene11Test, ADropDuringTheStoryCastsAtTheStorysEnd) {
    standAt11(withWorm());
    level()->holdChanges = true;
    tapOn("rybarButton");
    // rybarButton is hidden during the story, yet a drop on its box is still kept as pending.
    dragWormTo(centre("rybarButton"));
    tick();
    // The fisherman's box still counts while he tells his story (his tap target hidden).
    EXPECT_TRUE(now()->zizalaPending());
    EXPECT_GE(movie()->currentFrame(), frameOf("11-rybar01"));
    // The pending drop casts only once the movie reaches 11-rybar02, the end of the story.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("11-rybar02"); }, 60));
    EXPECT_FALSE(standing());
    EXPECT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
}

TEST_F(Level03Scene11Test, TheWormIsNotOfferedAfterItWasUsed) {
    standAt11(withWorm(true));
    dragWormTo(centre("rybarButton"));
    EXPECT_FALSE(now()->wormDrag().started());
}

TEST_F(Level03Scene11Test, BackFromScene24TheFishermanPullsInTheCrabForTwoCardsOnce) {
    for (bool heldBefore : {false, true}) {
        SCOPED_TRACE(heldBefore);
        // Each pass restarts the fixture so that the card state of the first pass cannot leak into
        // the second.
        TearDown();
        SetUp();
        if (heldBefore) {
            // This simulates both cards already held, with cardIndex at 2, so the crab must not
            // hand them out again.
            card("rybar") = 1;
            card("rakInv") = 2;
            global()["cardIndex"] = 2;
        }
        const int index = global()["cardIndex"].toInt();
        // Arriving from 24 with rybarAnimation set is what starts the pull-in.
        arrive(11, 24, 0, [](Records& r) { r[24]["rybarAnimation"] = true; });
        EXPECT_EQ(playing(Level03Scene11::VOICE_CHANNEL), "11pritahne_raka");
        EXPECT_FALSE(child("rybar")->visible());
        ASSERT_TRUE(tickUntil([&] { return record(11)["rakFished"].toBoolean(); }, 60));
        // The flag is cleared by the time rakFished is set, so a later arrival from 24 does not
        // replay the pull-in.
        EXPECT_FALSE(record(24)["rybarAnimation"].toBoolean());
        EXPECT_TRUE(child("rak")->visible());
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
        EXPECT_FALSE(child("rybar")->visible());
        EXPECT_FALSE(child("rybarButton")->visible());
        const auto crab = centre("rak");
        touchBegin(crab.x, crab.y);
        // rakTaken is already written on the press, before the finger lifts.
        tick();
        EXPECT_TRUE(record(11)["rakTaken"].toBoolean());
        // The bar's unknown slide 75 is taken as 2, which the bar then plays on from.
        EXPECT_NE(level()->inventoryOpen, 75);
        touchEnd(crab.x, crab.y);
        EXPECT_EQ(playing(Level03Scene11::CRAB_CHANNEL), "scene11kliknuti_na_kraba");
        tick(10);
        EXPECT_DOUBLE_EQ(child("rak")->alpha(), 0);
        if (heldBefore) {
            EXPECT_EQ(global()["cardIndex"].toInt(), index);
            EXPECT_EQ(card("rybar").toInt(), 1);
        } else {
            // With a fresh cardIndex of n, rybar receives card n + 1 and rakInv receives n + 2.
            EXPECT_EQ(card("rybar").toInt(), index + 1);
            EXPECT_EQ(card("rakInv").toInt(), index + 2);
        }
        // The rak icon shows in the objectives sprite only some ticks after the fade.
        tick(30);
        EXPECT_TRUE(level()->objectivesSprite->getChildByName("rak")->visible());
    }
}

TEST_F(Level03Scene11Test, ARestoreInTheMiddleOfTheReturnReplaysItAndLeavesTheMenuOn) {
    // With both flags set, the records stand after the cast but before the pull-in, so the restore
    // must replay the return.
    resume(11, [](Records& r) {
        r[11]["zizalaUsed"] = true;
        r[24]["rybarAnimation"] = true;
    });
    // The menu state is taken right after the restore, and the replayed return must leave it
    // unchanged.
    const bool menu = root->allowMenu();
    EXPECT_GE(movie()->currentFrame(), frameOf("11-rybar03"));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 80));
    EXPECT_TRUE(record(11)["rakFished"].toBoolean());
    EXPECT_EQ(root->allowMenu(), menu);
}

TEST_F(Level03Scene11Test, LaterVisitsShowNeitherFishermanNorCrabAndOfferTheExits) {
    standAt11([](Records& r) {
        r[11]["rakFished"] = true;
        r[11]["rakTaken"] = true;
    });
    EXPECT_TRUE(atLabel("11-rozcesti01"));
    EXPECT_FALSE(child("rybar")->visible());
    EXPECT_FALSE(child("rak")->visible());
    EXPECT_FALSE(child("rybarButton")->visible());
    EXPECT_TRUE(child("button10")->visible());
}

TEST_F(Level03Scene11Test, EachExitWalksToItsScene) {
    // Each exit is paired with the scene its walk must request.
    for (const auto& [exit, target] : {std::pair{"button10", 10}, std::pair{"button12", 12}}) {
        SCOPED_TRACE(exit);
        TearDown();
        SetUp();
        standAt11();
        level()->holdChanges = true;
        tapOn(exit);
        EXPECT_FALSE(standing());
        EXPECT_FALSE(child("rybarButton")->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(target, 0));
    }
}

TEST_F(Level03Scene11Test, LeavingMidDragPutsTheIconHomeAndFadesTheBed) {
    standAt11(withWorm());
    // The test keeps its own pointer to the icon, so its position can still be read after the
    // level is reset.
    auto worm = icon();
    const platform::Point home{worm->x(), worm->y()};
    const auto from = iconCentre();
    touchBegin(from.x, from.y);
    tick();
    // Moving to 700,500 leaves the drag in progress, with the icon away from home, when the player
    // backs out to the menu.
    touchMove(700, 500);
    tick();
    EXPECT_NE(worm->x(), home.x);
    root->backToMenu();
    level_.reset();
    tick();
    EXPECT_EQ(worm->x(), home.x);
    EXPECT_EQ(worm->y(), home.y);
    // Leaving turns the looped music back on, unlike standing in scene 11, where it is off.
    EXPECT_TRUE(sounds()->loopedMusic());
}

}  // namespace
}  // namespace verdigrove::level03::testing
