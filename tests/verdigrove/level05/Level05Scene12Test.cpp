// Scene 12 of level 5, the second cells maze, on its movie (data/05/5_12): the walk-in, the hops each
// cell offers by the bush positions and where they lead (row by row), the linked bushes 5, 6 and 8,
// the seed, the leaf artefact and the card, resuming, and the ways back to scene 11.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level05/entities/CellsBush.h"
#include "verdigrove/level05/entities/Scene12Malinovec1.h"
#include "verdigrove/level05/entities/Scene12Malinovec2.h"
#include "verdigrove/level05/entities/Scene12Malinovec3.h"
#include "verdigrove/level05/entities/Scene12Malinovec5.h"
#include "verdigrove/level05/entities/Scene12Malinovec6.h"
#include "verdigrove/level05/entities/Scene12Malinovec7.h"
#include "verdigrove/level05/entities/Scene12Malinovec8.h"
#include "verdigrove/level05/scenes/Level05Scene11.h"
#include "verdigrove/level05/scenes/Level05Scene12.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene12;

// Saved keys for scene 12's bushes and the artefact list, all zero by default, so a case written
// with designated initializers such as {.m5 = 3, .m6 = 1} leaves every other bush key at 0.
struct Bushes12 {
    int m1 = 0, m2 = 0, m3 = 0, m5 = 0, m6 = 0, m8 = 0;
    // Written to record 20's artefaktList rather than record 12; the cases use 20 to make cell 8
    // offer button5.
    int artefakt = 0;
};

// The hop buttons offered() looks at, in this order; since offered() keeps this order, unsorted
// comparisons must list the expected buttons in it. The scene's third button is deliberately not
// here (the walk-in test expects it absent).
const std::vector<std::string> kButtons12{"buttonA",   "buttonB",  "button11", "button3back", "button4A1",
                                          "button4A2", "button4B", "button4C", "button5"};

// Fixture for scene 12: resumes the level in a given cell with given bush keys, waits for the
// party and the linked bushes to settle, and reads which hops are offered.
class Level05Scene12Test : public Level05SceneTest {
  protected:
    // Null while scene 12 is not the current scene; resumeAt treats that as a failed resume.
    std::shared_ptr<Level05Scene12> maze() const { return scene<Level05Scene12>(); }
    // Writes every field, so each resume overwrites all six bush keys and artefaktList, not only
    // the ones a case names.
    static void put(Records& r, const Bushes12& b) {
        r.at(12)["m1"] = b.m1;
        r.at(12)["m2"] = b.m2;
        r.at(12)["m3"] = b.m3;
        r.at(12)["m5"] = b.m5;
        r.at(12)["m6"] = b.m6;
        r.at(12)["m8"] = b.m8;
        r.at(20)["artefaktList"] = b.artefakt;
    }
    // True only if scene 12 exists after the resume and the party comes to rest in the given cell.
    bool resumeAt(int cell, Bushes12 b = {}) {
        resume(12, [&](Records& r) {
            r.at(0)["exitId"] = cell;
            put(r, b);
        });
        // The short-circuit keeps restsAt, which dereferences maze(), from running when the scene
        // is missing.
        return maze() && restsAt(cell);
    }
    // Two waits: up to 300 ticks for both the scene's rest point and record 0's exitId to equal
    // the cell, then up to 60 more for the linked bushes to stop; a timeout in either gives false.
    bool restsAt(int cell) {
        return tickUntil([&] { return maze()->restPoint() == cell && record(0)["exitId"].toInt() == cell; },
                         300) &&
               tickUntil([&] { return !anyBushPlaying(); }, 60);
    }
    // Checks only bushes 5, 6 and 8, the linked ones; isPlaying here is the entity's field, not
    // the clip's isPlaying() call.
    bool anyBushPlaying() const {
        for (const auto& b : {std::static_pointer_cast<entities::CellsBush>(maze()->malinovec5),
                              std::static_pointer_cast<entities::CellsBush>(maze()->malinovec6),
                              std::static_pointer_cast<entities::CellsBush>(maze()->malinovec8)}) {
            if (b->isPlaying) return true;
        }
        return false;
    }
    // Empty whenever the scene withholds travel, whatever the buttons' visibility, so an empty
    // result covers both a withdrawn hop set and a cell with no visible button.
    std::vector<std::string> offered() const {
        std::vector<std::string> out;
        if (!maze()->travelButtonsAllowed()) return out;
        for (const auto& name : kButtons12) {
            if (child(name)->visible()) out.push_back(name);
        }
        return out;
    }
    // Destroys the level, drops the fixture's handle and runs 30 ticks so the next case in a loop
    // resumes into a fresh level.
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Arriving from scene 11 marks scene 12 visited and plays the walk on its channel; no hop is
// offered until the party rests in cell 0.
TEST_F(Level05Scene12Test, FromTheFirstMazeThePartyWalksIntoCell01) {
    ASSERT_TRUE(arrive(12, 11));
    EXPECT_TRUE(record(12)["visited"].toBoolean());
    EXPECT_EQ(playing(Level05Scene12::WALK_CHANNEL), "11chozeni");
    EXPECT_TRUE(offered().empty());
    ASSERT_TRUE(restsAt(0));
    // Compared unsorted: the order is kButtons12's.
    EXPECT_EQ(offered(), (std::vector<std::string>{"buttonA", "buttonB", "button11"}));
    EXPECT_TRUE(child("bA")->visible());
    EXPECT_EQ(child("button3"), nullptr) << "the listed third button stays absent";
}

// The arming table row by row: what each cell offers by the bush positions.
TEST_F(Level05Scene12Test, EachCellOffersTheHopsItsBushPositionsAllow) {
    // One row: the cell resumed in, the bush keys, and the buttons that cell must offer.
    struct Case {
        int cell;
        Bushes12 b;
        std::vector<std::string> buttons;
    };
    // Examples: cell 4 adds button4A2 with m5 at 2, or at 3 with m6 at 1, but not once m8 is also
    // 1; cell 8 offers button5 only with artefaktList at 20; cells 5 and 6 offer nothing with
    // every key at 0.
    const std::vector<Case> cases = {{1, {}, {"buttonB"}},
                                     {2, {}, {"buttonA"}},
                                     {3, {.m3 = 1}, {"button3back"}},
                                     {4, {.m5 = 2}, {"button4A1", "button4A2"}},
                                     {4, {.m5 = 3, .m6 = 1}, {"button4A1", "button4A2"}},
                                     {4, {.m5 = 3, .m6 = 1, .m8 = 1}, {"button4A1"}},
                                     {4, {.m5 = 5}, {"button4A1"}},
                                     {4, {}, {"button4A1"}},
                                     {5, {.m6 = 1}, {"button4B"}},
                                     {5, {}, {}},
                                     {6, {.m5 = 1}, {"button4C"}},
                                     {6, {.m5 = 4}, {"button4A2", "button4C"}},
                                     {6, {}, {}},
                                     {7, {.m5 = 2}, {"button4A2", "button4C"}},
                                     {7, {}, {"button4A2", "button4C"}},
                                     {8, {}, {}},
                                     {8, {.artefakt = 20}, {"button5"}}};
    for (const auto& c : cases) {
        // The trace shows only the cell and m5, so rows that differ only in other keys (cell 4
        // with m5 3) read alike in a failure.
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell << " m5 " << c.b.m5);
        ASSERT_TRUE(resumeAt(c.cell, c.b));
        auto got = offered();
        // Both sides are sorted: here only the set of buttons matters, not kButtons12's order.
        std::sort(got.begin(), got.end());
        auto want = c.buttons;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        endLevel();
    }
}

// The hop table row by row: the cell a tap on a button leads to.
TEST_F(Level05Scene12Test, EachHopLandsWhereItsBushPositionsLeadIt) {
    // One row: the starting cell, the button tapped, the bush keys, and the cell the party must
    // come to rest in.
    struct Case {
        int from;
        const char* button;
        Bushes12 b;
        int to;
    };
    // A destination equal to the start means the hop leaves the party in its own cell: from 0,
    // buttonA reaches 1 with m1 at 0 but stays in 0 with m1 at 1, and buttonB does the reverse,
    // reaching 2.
    const std::vector<Case> cases = {{0, "buttonA", {}, 1},
                                     {0, "buttonA", {.m1 = 1}, 0},
                                     {0, "buttonB", {}, 0},
                                     {0, "buttonB", {.m1 = 1}, 2},
                                     {1, "buttonB", {}, 0},
                                     {2, "buttonA", {}, 2},
                                     {2, "buttonA", {.m2 = 1, .m3 = 1}, 2},
                                     {2, "buttonA", {.m2 = 1, .m3 = 1, .m5 = 2}, 4},
                                     {2, "buttonA", {.m3 = 1}, 3},
                                     {3, "button3back", {}, 1},
                                     {3, "button3back", {.m1 = 1}, 2},
                                     {4, "button4A1", {}, 6},
                                     {4, "button4A1", {.m5 = 1}, 4},
                                     {4, "button4A1", {.m5 = 5, .m6 = 1}, 5},
                                     {4, "button4A2", {.m5 = 2}, 4},
                                     {4, "button4A2", {.m5 = 4, .m6 = 1}, 5},
                                     {4, "button4A2", {.m5 = 3, .m6 = 1}, 5},
                                     {5, "button4B", {.m5 = 2, .m6 = 1}, 6},
                                     {5, "button4B", {.m5 = 3, .m6 = 1}, 5},
                                     {5, "button4B", {.m5 = 1, .m6 = 1}, 4},
                                     {5, "button4B", {.m6 = 1}, 7},
                                     {6, "button4C", {.m5 = 1}, 4},
                                     {6, "button4A2", {.m5 = 2}, 6},
                                     {7, "button4A2", {.m5 = 4, .m6 = 1}, 5},
                                     {7, "button4C", {}, 7},
                                     {7, "button4A2", {.m6 = 1}, 5},
                                     {7, "button4A2", {}, 7},
                                     {8, "button5", {.m6 = 1, .artefakt = 20}, 5},
                                     {8, "button5", {.artefakt = 20}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " " << c.button << " -> " << c.to);
        ASSERT_TRUE(resumeAt(c.from, c.b));
        tapOn(c.button);
        // Two ticks let the tap take effect before restsAt starts waiting on the rest point.
        tick(2);
        // EXPECT rather than ASSERT, so a wrong landing still ends the level and the remaining
        // rows run.
        EXPECT_TRUE(restsAt(c.to));
        endLevel();
    }
}

// From cell 6 with bushes 5, 6 and 8 set, button4A2 reaches cell 8; the test checks that the card
// value rises by one on arrival and that the artefact tap opens button5 and leads to scene 11.
TEST_F(Level05Scene12Test, TheFarCellGivesTheCardTheArtefactOpensItsWayBack) {
    const int before = card("cardIndex").toInt();
    ASSERT_TRUE(resumeAt(6, {.m5 = 3, .m6 = 1, .m8 = 1}));
    tapOn("button4A2");
    ASSERT_TRUE(restsAt(8));
    EXPECT_EQ(card("malinovec").toInt(), before + 1);
    // In cell 8 without the artefact there is no hop at all.
    EXPECT_TRUE(offered().empty());
    tapOn("artefaktButton");
    EXPECT_EQ(record(20)["artefaktList"].toInt(), 20);
    EXPECT_EQ(offered(), std::vector<std::string>{"button5"});
    // Ten ticks later the artefact sound must be on channel 13.
    tick(10);
    EXPECT_EQ(playing(13), "00ziskame_artefakt");
    record(12)["m3"] = 0;
    // With holdChanges on, the scene change the exit asks for is queued in heldChanges, where the
    // test reads its pair.
    level()->holdChanges = true;
    tapOn("button5");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 120));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(11, 8));
    // Leaving does not award the card a second time.
    EXPECT_EQ(card("malinovec").toInt(), before + 1) << "the card once";
}

// Taking the seed writes 10 to both record 12's pecka and record 6's peckaInventory and plays the
// sound on channel 15 within 70 ticks; a later resume with pecka at 30 keeps the seed clip hidden.
TEST_F(Level05Scene12Test, TheSeedIsTakenOnceAndShowsNoMore) {
    ASSERT_TRUE(resumeAt(0));
    tapOn("pecka.button");
    EXPECT_EQ(record(12)["pecka"].toInt(), 10);
    EXPECT_EQ(record(6)["peckaInventory"].toInt(), 10);
    tick(70);
    EXPECT_EQ(playing(15), "00diamant");
    endLevel();
    resume(12, [](Records& r) { r.at(12)["pecka"] = 30; });
    EXPECT_FALSE(child("pecka.pecka")->visible());
}

// A hop tapped in a bush state that offers it no walk (the model changed under it) brings the cell's
// buttons back instead of leaving the party without any.
TEST_F(Level05Scene12Test, AHopWithNoWalkGivesTheCellsButtonsBack) {
    // Cell 4 with m5 at 1; m5 is then reset under the armed scene, and the tap must leave the
    // party in cell 4 with button4A1 offered again.
    ASSERT_TRUE(resumeAt(4, {.m5 = 1}));
    record(12)["m5"] = 0;
    tapOn("button4A1");
    tick(2);
    EXPECT_EQ(maze()->restPoint(), 4);
    EXPECT_EQ(offered(), std::vector<std::string>{"button4A1"});
    endLevel();
    // The same for cell 8's exit with every linked bush set and the artefact held: the party stays
    // in 8 with button5 back.
    ASSERT_TRUE(resumeAt(8, {.m3 = 1, .m5 = 3, .m6 = 1, .m8 = 1, .artefakt = 20}));
    tapOn("button5");
    tick(2);
    EXPECT_EQ(maze()->restPoint(), 8);
    EXPECT_EQ(offered(), std::vector<std::string>{"button5"});
}

// An exitId outside the maze's cells makes the scene rest in cell 0; restsAt(0) also needs exitId
// rewritten to 0.
TEST_F(Level05Scene12Test, AResumeWithAnUnknownCellStandsInCell01) {
    resume(12, [](Records& r) { r.at(0)["exitId"] = 17; });
    ASSERT_TRUE(restsAt(0));
    EXPECT_EQ(offered(), (std::vector<std::string>{"buttonA", "buttonB", "button11"}));
}

// Bush 6 at "stop" with bush 5 at "stop3" hands over to bush 8; bush 8's way home gives them back.
TEST_F(Level05Scene12Test, BushSixSwapsToBushEightAndBack) {
    // Bush 5 at 3 and bush 6 at 1: the tap on bush 6 swaps the clips at once, before any tick,
    // showing bush 8 and hiding 5 and 6, and leaves their keys as they were; bush 8's key goes to
    // 1 when it stops.
    ASSERT_TRUE(resumeAt(0, {.m5 = 3, .m6 = 1}));
    EXPECT_FALSE(child("m8")->visible());
    tapOn("m6.button");
    EXPECT_TRUE(child("m8")->visible());
    EXPECT_FALSE(child("m5")->visible());
    EXPECT_FALSE(child("m6")->visible());
    ASSERT_TRUE(
        tickUntil([&] { return record(12)["m8"].toInt() == 1 && !maze()->malinovec8->isPlaying; }, 120));
    EXPECT_EQ(record(12)["m6"].toInt(), 1);
    EXPECT_EQ(record(12)["m5"].toInt(), 3);
    // Bush 8's way home sets its key back to 0; two ticks later 5 and 6 are shown and 8 hidden.
    tapOn("m8.button");
    ASSERT_TRUE(
        tickUntil([&] { return record(12)["m8"].toInt() == 0 && !maze()->malinovec8->isPlaying; }, 120));
    tick(2);
    EXPECT_FALSE(child("m8")->visible());
    EXPECT_TRUE(child("m5")->visible());
    EXPECT_TRUE(child("m6")->visible());
}

// A hidden bush takes no tap: input never reaches an invisible clip.
TEST_F(Level05Scene12Test, AHiddenBushIgnoresATapWhereItLies) {
    // With m8 at 1, bush 5 starts hidden; taps on the hidden bushes 5 and 6 must change neither
    // key, start no movement and play no tap sound on channel 4 or 5.
    ASSERT_TRUE(resumeAt(0, {.m5 = 3, .m6 = 1, .m8 = 1}));
    EXPECT_FALSE(child("m5")->visible());
    tapOn("m5.button");
    tapOn("m6.button");
    tick(20);
    EXPECT_EQ(record(12)["m5"].toInt(), 3);
    EXPECT_EQ(record(12)["m6"].toInt(), 1);
    EXPECT_FALSE(maze()->malinovec5->isPlaying);
    EXPECT_NE(playing(4), "11malina_zatahnes");
    EXPECT_NE(playing(5), "11malina_zatahnes");
    endLevel();
    // With every key at 0, bush 8 is hidden and a tap where it lies changes nothing.
    ASSERT_TRUE(resumeAt(0));
    tapOn("m8.button");
    tick(20);
    EXPECT_EQ(record(12)["m8"].toInt(), 0);
    EXPECT_FALSE(maze()->malinovec8->isPlaying);
}

// Bush 5's rows: the key a tap writes, from where, with the party where.
TEST_F(Level05Scene12Test, BushFiveMovesByItsRows) {
    // key is m5 right after the tap; settles is both position() and m5 once the bush stops. Every
    // row has the two equal.
    struct Case {
        int cell;
        Bushes12 b;
        int key;
        int settles;
    };
    // Examples: from 2, the tap gives 4 in cell 7 but 5 in cell 0, and 3 in either cell when m6 is
    // 1; from 5 it gives 2 in cell 4 but 0 in cell 0; from 0 in cell 6 it stays 0.
    const std::vector<Case> cases = {{6, {}, 0, 0},
                                     {0, {}, 1, 1},
                                     {0, {.m5 = 1}, 2, 2},
                                     {7, {.m5 = 2}, 4, 4},
                                     {0, {.m5 = 2}, 5, 5},
                                     {6, {.m5 = 2, .m6 = 1}, 3, 3},
                                     {0, {.m5 = 2, .m6 = 1}, 3, 3},
                                     {0, {.m5 = 3}, 4, 4},
                                     {6, {.m5 = 4, .m6 = 1}, 3, 3},
                                     {0, {.m5 = 4}, 5, 5},
                                     {4, {.m5 = 5}, 2, 2},
                                     {0, {.m5 = 5}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "m5 " << c.b.m5 << " cell " << c.cell << " -> " << c.key);
        ASSERT_TRUE(resumeAt(c.cell, c.b));
        tapOn("m5.button");
        // Read before any tick: the tap writes the key itself, ahead of the clip's movement.
        EXPECT_EQ(record(12)["m5"].toInt(), c.key);
        ASSERT_TRUE(tickUntil([&] { return !maze()->malinovec5->isPlaying; }, 200));
        EXPECT_EQ(maze()->malinovec5->position(), c.settles);
        EXPECT_EQ(record(12)["m5"].toInt(), c.settles);
        endLevel();
    }
}

// A tap on a bush that is still moving (its button comes back with every arrival of the party,
// `addMalinovecButtons`) plays the tap sound and changes no key: the clip, or its spring-back, goes on,
// the bush settles where the first tap sends it and the cell offers its hops again. Bushes 1–3 do
// nothing more, bushes 4 and 8 play on, and bushes 5, 6 and 7 play on and schedule their movement
// sound, as their rules give for a tap on no rest (Level05Scene12BushRulesTest times bush 5's).
TEST_F(Level05Scene12Test, ATapOnAMovingBushLeavesItGoingAndTheMazePlayable) {
    // key -1 skips both key checks; frame -1 skips the frame check.
    struct Case {
        const char* bush;
        int cell;
        Bushes12 b;
        int key;    // -1: the bush keeps none
        int frame;  // where it settles: 1, or the frame of "stop" (0)
    };
    // m2 with m3 at 0 is the locked case: its key stays 0 and it settles on frame 1, while the
    // other rows of bushes 1 to 3 settle on their stop label with key 1.
    const std::vector<Case> cases = {{"m1", 0, {}, 1, 0},
                                     {"m2", 0, {.m3 = 1}, 1, 0},
                                     {"m2", 0, {}, 0, 1},
                                     {"m3", 0, {}, 1, 0},
                                     {"m3", 0, {.m2 = 1, .m3 = 1}, 1, 0},
                                     {"m5", 0, {}, 1, -1},
                                     {"m5", 7, {}, 0, 1},
                                     {"m6", 0, {}, 1, 0},
                                     {"m7_1", 0, {}, -1, -1},
                                     {"m7_2", 0, {}, -1, -1},
                                     {"m7_3", 0, {}, -1, -1},
                                     {"m8", 0, {.m5 = 3, .m6 = 1, .m8 = 1}, 0, 1},
                                     {"m4_1", 0, {}, -1, 1},
                                     {"m4_2", 0, {}, -1, 1},
                                     {"m4_3", 0, {}, -1, 1},
                                     {"m4_4", 0, {}, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bush << " in cell " << c.cell << " -> " << c.key);
        ASSERT_TRUE(resumeAt(c.cell, c.b));
        const std::string button = std::string(c.bush) + ".button";
        auto bush = clip(c.bush);
        std::shared_ptr<entities::CellsBush> entity;
        const auto s = maze();
        // Finds the entity whose clip was tapped; bush 4's four clips are not in this list, so
        // entity stays null for them.
        for (const auto& b : std::vector<std::shared_ptr<entities::CellsBush>>{
                 s->malinovec1, s->malinovec2, s->malinovec3, s->malinovec5, s->malinovec6, s->malinovec7_1,
                 s->malinovec7_2, s->malinovec7_3, s->malinovec8}) {
            if (b->movie() == bush) entity = b;
        }
        // Bush 4's four keep no state of their own: their clip tells whether they move.
        const auto moving = [&] { return entity ? entity->isPlaying : bush->isPlaying(); };
        tapOn(button);
        int taps = 0;
        // A tap on each frame pair from the first tap until the bush settles.
        for (; taps < 40 && moving(); ++taps) {
            // Re-adds the bush buttons, as each arrival of the party does, so the next tap can
            // reach a bush that is still moving.
            maze()->addMalinovecButtons();
            tapOn(button);
            if (c.key >= 0) {
                EXPECT_EQ(record(12)[c.bush].toInt(), c.key) << "a tap on a moving bush changes no key";
            }
        }
        // Guards against a bush that stopped before the loop, which would make the test prove
        // nothing.
        EXPECT_GT(taps, 0) << "the bush was tapped while it moved";
        ASSERT_FALSE(moving()) << "the bush settles";
        // A spring-back tween may outlast the bush's own movement; the frame is read only once it
        // ends, within 20 ticks.
        ASSERT_TRUE(tickUntil([&] { return !platform::TweenMax::isTweening(bush); }, 20));
        int stop = 0;
        // The frame of the "stop" label, 0 if the clip has none; with repeated labels the last
        // wins.
        for (const auto& label : bush->currentLabels()) {
            if (label.name == "stop") stop = label.frame;
        }
        if (c.frame >= 0) {
            EXPECT_EQ(bush->currentFrame(), c.frame == 1 ? 1 : stop);
        }
        if (c.key >= 0) {
            EXPECT_EQ(record(12)[c.bush].toInt(), c.key);
        }
        // After settling, the cell must rest, offer hops, and accept one: a tap on the first
        // withdraws travel.
        ASSERT_TRUE(restsAt(c.cell));
        const auto hops = offered();
        ASSERT_FALSE(hops.empty()) << "the hops come back";
        tapOn(hops.front());
        EXPECT_FALSE(maze()->travelButtonsAllowed()) << "the hop is armed";
        endLevel();
    }
}

// Leaving while bush 1 springs back: the tween ends with the scene.
TEST_F(Level05Scene12Test, LeavingEndsABushsSpringBack) {
    // Bush 1 at its stop label; with exitId rewritten to 2 its tap is the blocked one, which
    // springs the bush back in place.
    ASSERT_TRUE(resumeAt(0, {.m1 = 1}));
    // Cell 01 has bush 1's tap; from 02B it would be withheld: stand the party in 02B's number.
    record(0)["exitId"] = 2;
    tapOn("m1.button");
    auto bush = clip("m1");
    // Waits up to 60 ticks for the spring-back tween to begin, so the scene change happens in the
    // middle of it.
    ASSERT_TRUE(tickUntil([&] { return platform::TweenMax::isTweening(bush); }, 60));
    // Forty ticks after the change to scene 11, no tween may remain on the old scene's clip.
    level()->changeScene(11, 0);
    tick(40);
    EXPECT_FALSE(platform::TweenMax::isTweening(bush));
}

// Leaving before a bush's movement sound: the sound ends with the scene.
TEST_F(Level05Scene12Test, LeavingEndsAPendingMovementSound) {
    // A tap on bush 7 delays its movement sound, 13 frames in the bush rules table; leaving at
    // once must keep that sound from playing later.
    ASSERT_TRUE(resumeAt(0));
    tapOn("m7_1.button");
    level()->changeScene(11, 0);
    tick(40);
    EXPECT_NE(playing(entities::CellsBush::MOVE_CHANNEL), "11pohybujeme_stredni");
}

// The first cell's exit walks back to the first maze, which lands the party in its cell 7 with the bed
// running on.
TEST_F(Level05Scene12Test, TheFirstCellLeadsBackToCellSevenOfTheFirstMaze) {
    // button11 leads to scene 11, which must be entered and rest at cell 7 with exitId 7, while
    // the bed sound plays on scene 12's bed channel.
    ASSERT_TRUE(resumeAt(0));
    tapOn("button11");
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level05Scene11>() != nullptr && entered(); }, 300));
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level05Scene11>()->restPoint() == 7; }, 300));
    EXPECT_EQ(record(0)["exitId"].toInt(), 7);
    EXPECT_EQ(playing(Level05Scene12::BED_CHANNEL), "11podklad");
}

// Checks the floaters' drift step one frame at a time against the numbers its rules give.
TEST_F(Level05Scene12Test, TheDriftStepFollowsItsRules) {
    // 361 entries, degrees 0 to 360, converted with the factor 0.01745, so entry 90 matches
    // std::cos(90 * 0.01745) rather than exactly 0.
    const auto cos = scenes::Level05CellsMaze::cosTable();
    const auto sin = scenes::Level05CellsMaze::sinTable();
    EXPECT_EQ(cos.size(), 361u);
    EXPECT_DOUBLE_EQ(cos[90], std::cos(90 * 0.01745));
    // field11 is built from four numbers; field12 is scene 12's own driftField().
    const auto field11 = scenes::Level05CellsMaze::Field{24, 200, 150, 20};
    const auto field12 = Level05Scene12::driftField();
    using F = scenes::Level05CellsMaze::Floater;
    // Case holds the field by reference; field11 and field12 outlive the loop.
    struct Case {
        const char* what;
        F in;
        bool touched;
        double vel;
        double deg;
        const scenes::Level05CellsMaze::Field& field;
        double vx, vy;
        int h;
        int c1;
    };
    // Phases 359/358/356 step to 360/360/360: the wander sums cancel to +0.06·cos(360°·0.01745) etc.
    const double w = cos[360];
    // In the wrap row the three phases 360, 10 and 10 step by 1, 2 and 4 to 1, 12 and 14, so the
    // first wraps past 360 to 1.
    const double ws = sin[360];
    // Damping is 0.97 untouched and 0.95 touched; a touched step leaves the countdown at 14, from
    // 0 or from 15; a swipe of speed 40 at 0 degrees gives vx exactly 8; x at 100 adds 0.1 to vx
    // with field11, and x at 400 takes 0.2 from it with field12.
    const std::vector<Case> cases = {{"wander only, weak damping",
                                      {500, 300, 0, 0, 359, 358, 356, 0},
                                      false,
                                      0,
                                      0,
                                      field11,
                                      0.06 * w * 0.97,
                                      0.06 * ws * 0.97,
                                      0,
                                      360},
                                     {"a slow swipe sets the countdown without a push",
                                      {500, 300, 0, 0, 359, 358, 356, 0},
                                      true,
                                      1.5,
                                      0,
                                      field11,
                                      0.06 * w * 0.95,
                                      0.06 * ws * 0.95,
                                      14,
                                      360},
                                     {"a fast swipe is capped by the wide clamp",
                                      {500, 300, 0, 0, 359, 358, 356, 0},
                                      true,
                                      40,
                                      0,
                                      field11,
                                      8,
                                      0.06 * ws * 0.95,
                                      14,
                                      360},
                                     {"no push while the countdown is 15",
                                      {500, 300, 0, 0, 359, 358, 356, 15},
                                      true,
                                      40,
                                      0,
                                      field11,
                                      0.06 * w * 0.95,
                                      0.06 * ws * 0.95,
                                      14,
                                      360},
                                     {"left of the field drifts right",
                                      {100, 300, 0, 0, 359, 358, 356, 0},
                                      false,
                                      0,
                                      0,
                                      field11,
                                      0.06 * w * 0.97 + 0.1,
                                      0.06 * ws * 0.97,
                                      0,
                                      360},
                                     {"the centre pushes out past 50 units",
                                      {400, 300, 0, 0, 359, 358, 356, 0},
                                      false,
                                      0,
                                      0,
                                      field12,
                                      0.06 * w * 0.97 - 0.2,
                                      0.06 * ws * 0.97,
                                      0,
                                      360},
                                     {"a phase above 360 wraps",
                                      {500, 300, 0, 0, 360, 10, 10, 0},
                                      false,
                                      0,
                                      0,
                                      field11,
                                      0.06 * (cos[1] - cos[12] + cos[14]) * 0.97,
                                      0.06 * (sin[1] + sin[12] - sin[14]) * 0.97,
                                      0,
                                      1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, so c.in still holds the starting x for the position check.
        F f = c.in;
        scenes::Level05CellsMaze::driftStep(f, c.field, cos, sin, c.touched, c.vel, c.deg);
        EXPECT_NEAR(f.vx, c.vx, 1e-9);
        EXPECT_NEAR(f.vy, c.vy, 1e-9);
        EXPECT_EQ(f.h, c.h);
        EXPECT_EQ(f.c1, c.c1);
        // The position advances by half the new velocity: with x 500 and vx 8, x becomes 504.
        EXPECT_NEAR(f.x, c.in.x + f.vx * 0.5, 1e-9);
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
