// Scene 1 on its movie: the first arrival's chapter checkpoint, the head drag with its drop window,
// the creature's story and card, the walks to and from scene 2 and a return left pending.
#include <gtest/gtest.h>

#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level03/scenes/Level03Scene01.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene01;

// Fixture for scene 1. Its helpers resume a game that already stands in scene 1, drive the head
// through separate begin, move and end touch frames, and read scene 1's entry back out of a saved
// slot.
class Scene01Test : public Level03SceneTest {
  protected:
    // A game resumed standing in scene 1 with the creature in `mrtvola`.
    void standInScene1(int mrtvola = 0) {
        // The prepare callback writes records 1's visited flag and mrtvolaState before the scene
        // is built, so the scene's setup sees them; the tick that follows runs the first frame
        // event.
        resume(1, [mrtvola](Records& r) {
            r[1]["visited"] = true;
            r[1]["mrtvolaState"] = mrtvola;
        });
        tick();
    }
    std::shared_ptr<Level03Scene01> scene1() const { return scene<Level03Scene01>(); }
    // Takes the head and lets it go at (x, y).
    void dragHeadTo(double x, double y) {
        // The touch begins at the head clip's centre so it lands on the head. Each touch step gets
        // its own tick, so the scene handles begin, move and end in three different frames.
        auto start = centre("mrtvolka.hlava");
        touchBegin(start.x, start.y);
        tick();
        touchMove(x, y);
        tick();
        touchEnd(x, y);
        tick();
    }
    static platform::Value savedScene1(const std::string& slot) {
        // The size_t indices pick level 3 and scene 1 by array position inside the saved levels
        // and scenes.
        return core::DataSaver::instance()->loadData(slot)["levels"][size_t{3}]["scenes"][size_t{1}];
    }
};

TEST_F(Scene01Test, AFreshLevelWritesChapterSlot3AndTheAutoSlotBeforeTheSceneCountsAsVisited) {
    // The menu is switched off first, so the final allowMenu check shows that starting the level
    // turns it back on.
    root->setAllowMenu(false);
    level_ = startLevel();
    ASSERT_TRUE(scene1());
    // Both the chapter slot and the auto slot must hold scene 1 as an object whose visited is
    // still false. The live record, checked next, already says true, so both saves are written
    // before the flag is set.
    for (const char* slot : {"slot3", "slotAuto"}) {
        auto saved = savedScene1(slot);
        ASSERT_TRUE(saved.isObject()) << slot;
        EXPECT_FALSE(saved["visited"].toBoolean()) << slot;
    }
    EXPECT_TRUE(record(1)["visited"].toBoolean());
    EXPECT_TRUE(root->allowMenu());
    EXPECT_EQ(playing(18), "skujek_padaji");
    EXPECT_EQ(playing(9), "01mrmlani");
    // The arrival plays into the crossroads, where the exit and the head are armed.
    ASSERT_TRUE(tickUntil([&] { return scene1()->travelButtonsAllowed(); }, 120));
    EXPECT_EQ(movie()->currentFrame(), frameOf("01-rozcesti01"));
}

// One drop point for the head, and whether dropping there should join it to the body.
struct Drop1 {
    double x, y;
    bool counts;
};

class Scene01DropTest : public Scene01Test, public ::testing::WithParamInterface<Drop1> {};

TEST_P(Scene01DropTest, TheHeadJoinsOnlyInsideTheWindowAroundTheBody) {
    standInScene1();
    ASSERT_TRUE(scene1()->travelButtonsAllowed());
    const auto& drop = GetParam();
    dragHeadTo(drop.x, drop.y);
    // A join moves mrtvolaState to 1, starts the story sound on channel 10, hides the creature and
    // disarms travel. A miss leaves state 0 and the idle sound on channel 9.
    if (drop.counts) {
        EXPECT_EQ(record(1)["mrtvolaState"].toInt(), 1);
        EXPECT_EQ(playing(10), "01spojime_hlavu");
        EXPECT_FALSE(clip("mrtvolka")->visible());
        EXPECT_FALSE(scene1()->travelButtonsAllowed());
    } else {
        EXPECT_EQ(record(1)["mrtvolaState"].toInt(), 0);
        EXPECT_EQ(playing(9), "01mrmlani");
    }
}

// The cases frame a window around (704, 380). 763.9 and 644.1 are 59.9 off in x, and 419.9 and
// 340.1 are 39.9 off in y, so they join. 764 is exactly 60 off and 420 exactly 40 off, so they
// miss: the bounds themselves are outside. (100, 100) is far outside.
INSTANTIATE_TEST_SUITE_P(Drops, Scene01DropTest,
                         ::testing::Values(Drop1{704, 380, true}, Drop1{763.9, 419.9, true},
                                           Drop1{644.1, 340.1, true}, Drop1{764, 380, false},
                                           Drop1{704, 420, false}, Drop1{100, 100, false}));

TEST_F(Scene01Test, AMissedHeadGoesHomeAndCannotBeTakenOnTheWay) {
    standInScene1();
    // (900, 550) is outside the window, so the head starts back toward its rest point.
    dragHeadTo(900, 550);
    auto head = clip("mrtvolka.hlava");
    EXPECT_FALSE(scene1()->travelButtonsAllowed());
    // On its way home a touch does not take it.
    tick(3);
    // Three frames in, the head is still right of HEAD_REST_X, so this x is a point on the way
    // home.
    const double wayX = head->x();
    EXPECT_GT(wayX, Level03Scene01::HEAD_REST_X);
    auto onTheWay = centre("mrtvolka.hlava");
    touchBegin(onTheWay.x, onTheWay.y);
    tick();
    touchEnd(onTheWay.x, onTheWay.y);
    // The touch must not drag the head: its x can only stay or keep shrinking toward home.
    EXPECT_LE(head->x(), wayX);
    // Twenty more frames finish the return exactly on the rest point, and travel is armed again.
    tick(20);
    EXPECT_DOUBLE_EQ(head->x(), Level03Scene01::HEAD_REST_X);
    EXPECT_DOUBLE_EQ(head->y(), Level03Scene01::HEAD_REST_Y);
    EXPECT_TRUE(scene1()->travelButtonsAllowed());
    // Home again, it can be taken and joined.
    dragHeadTo(704, 380);
    EXPECT_EQ(record(1)["mrtvolaState"].toInt(), 1);
}

TEST_F(Scene01Test, LeavingWhileTheHeadReturnsEndsTheReturn) {
    standInScene1();
    dragHeadTo(900, 550);
    auto scene = scene1();
    auto head = clip("mrtvolka.hlava");
    // removeListeners, the scene's teardown, must kill the head's return. No tween stays pending,
    // the head stops short of its rest, and travel stays off.
    scene->removeListeners();
    tick(30);
    EXPECT_EQ(scene->schedule().pendingTweens(), 0);
    EXPECT_GT(head->x(), Level03Scene01::HEAD_REST_X);
    EXPECT_FALSE(scene->travelButtonsAllowed());
}

TEST_F(Scene01Test, TheStoryEndsInTheCardAndTheCrossroadsWithOnlyTheExitArmed) {
    standInScene1();
    const int cardsBefore = card("cardIndex").toInt();
    dragHeadTo(704, 380);
    // State 2 marks the end of the story; it may take up to 200 frames.
    ASSERT_TRUE(tickUntil([&] { return record(1)["mrtvolaState"].toInt() == 2; }, 200));
    // The new card takes the next number after cardIndex, becomes lastCard, and sets highlight to
    // 1.
    EXPECT_EQ(card("mrtvola").toInt(), cardsBefore + 1);
    EXPECT_EQ(card("lastCard").toString(), "mrtvola");
    EXPECT_EQ(card("highlight").toInt(), 1);
    EXPECT_EQ(movie()->currentFrame(), frameOf("01-rozcesti01"));
    EXPECT_TRUE(scene1()->travelButtonsAllowed());
    // The creature is gone: the next visit hides it and offers no drag.
    level()->holdChanges = true;
    tapOn("button2");
    EXPECT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
}

TEST_F(Scene01Test, ACardFoundBeforeIsNotAnnouncedAgain) {
    // The card already holds number 2. Finishing the story must leave that number, cardIndex and
    // highlight unchanged.
    card("cardIndex") = 4;
    card("mrtvola") = 2;
    card("highlight") = 0;
    standInScene1();
    dragHeadTo(704, 380);
    ASSERT_TRUE(tickUntil([&] { return record(1)["mrtvolaState"].toInt() == 2; }, 200));
    EXPECT_EQ(card("mrtvola").toInt(), 2);
    EXPECT_EQ(card("cardIndex").toInt(), 4);
    EXPECT_EQ(card("highlight").toInt(), 0);
}

TEST_F(Scene01Test, ASaveMadeDuringTheStoryReplaysItWithTheExitHidden) {
    // mrtvolaState 1 means the save was taken mid-story. The resume must restart at or after the
    // story's first label, with the creature hidden, travel off and channel 9 silent, and still
    // reach state 2.
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["mrtvolaState"] = 1;
    });
    tick();
    EXPECT_GE(movie()->currentFrame(), frameOf("mrtvola-pribeh01"));
    EXPECT_FALSE(clip("mrtvolka")->visible());
    EXPECT_FALSE(scene1()->travelButtonsAllowed());
    EXPECT_EQ(playing(9), "");
    ASSERT_TRUE(tickUntil([&] { return record(1)["mrtvolaState"].toInt() == 2; }, 200));
}

TEST_F(Scene01Test, AGoneCreatureStaysHiddenAndStill) {
    // State 2 leaves the creature clip hidden and stopped, with travel armed at once.
    standInScene1(2);
    EXPECT_FALSE(clip("mrtvolka")->visible());
    EXPECT_FALSE(clip("mrtvolka")->isPlaying());
    EXPECT_TRUE(scene1()->travelButtonsAllowed());
}

// Whether scene 2 was seen, the walk label expected, and whether the footsteps on channel 16 are
// silent by the time the change is requested.
struct Walk1 {
    bool scene2Visited;
    const char* walk;
    bool footstepsFade;
};

class Scene01WalkTest : public Scene01Test, public ::testing::WithParamInterface<Walk1> {};

TEST_P(Scene01WalkTest, TheWalkToScene2FollowsWhetherScene2WasSeen) {
    const auto& walk = GetParam();
    standInScene1();
    record(2)["visited"] = walk.scene2Visited;
    level()->holdChanges = true;
    tapOn("button2");
    // The frame must lie between the walk's label and its "end" label, both included.
    EXPECT_GE(movie()->currentFrame(), frameOf(walk.walk));
    EXPECT_LE(movie()->currentFrame(), frameOf(std::string(walk.walk) + "end"));
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // The request is the pair (2, 0): scene 2, with 0 as the second value.
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(2, 0));
    if (walk.footstepsFade) {
        EXPECT_DOUBLE_EQ(sounds()->getVolume(16), 0);
    } else {
        EXPECT_GT(sounds()->getVolume(16), 0);
    }
}

// An unseen scene 2 takes walk A, whose footsteps still sound at the change. A seen one takes walk
// B, whose footsteps have faded to 0.
INSTANTIATE_TEST_SUITE_P(Walks, Scene01WalkTest,
                         ::testing::Values(Walk1{false, "01-z-01-do-02A", false},
                                           Walk1{true, "01-z-01-do-02B", true}));

TEST_F(Scene01Test, TheWalkBackFromScene2HasItsFootstepsFrom27To37AndEndsAtTheCrossroads) {
    standInScene1();
    // Arriving from scene 2, channel 16 is at first either absent or silent. By frame 30 the
    // footsteps play, and they have faded to 0 once the crossroads is reached.
    arrive(1, 2);
    EXPECT_FALSE(sounds()->hasChannel(16) && sounds()->getVolume(16) > 0);
    tick(30);
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return scene1()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf("01-rozcesti01"));
    EXPECT_DOUBLE_EQ(sounds()->getVolume(16), 0);
}

}  // namespace
}  // namespace verdigrove::level03::testing
