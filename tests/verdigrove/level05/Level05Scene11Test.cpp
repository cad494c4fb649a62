// Scene 11 of level 5, the first cells maze, on its movie (data/05/5_11): the walk-in from the
// crossroads, hops by the bush positions (row by row), the bushes' taps and spring-backs, the creature,
// the swarm at the entry point, resuming at the stored rest point, and leaving while a bush moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level05/entities/CellsBush.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene11.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene11;

struct Positions {
    int m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0;
};

class Level05Scene11Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene11> maze() const { return scene<Level05Scene11>(); }
    // A game resumed in the maze at rest point `point` with the bushes at `p`.
    bool resumeAt(int point, Positions p = {}) {
        resume(11, [&](Records& r) {
            r.at(0)["exitId"] = point;
            r.at(11)["m1"] = p.m1;
            r.at(11)["m2"] = p.m2;
            r.at(11)["m3"] = p.m3;
            r.at(11)["m4"] = p.m4;
            r.at(11)["m5"] = p.m5;
        });
        return maze() && restsAt(point);
    }
    bool restsAt(int point) {
        return tickUntil(
            [&] {
                return maze()->restPoint() == point && record(0)["exitId"].toInt() == point &&
                       maze()->travelButtonsAllowed();
            },
            200);
    }
    bool bushAtRest(const std::string& name) {
        return tickUntil(
            [&] {
                for (const auto& bush : {maze()->malinovec1, maze()->malinovec2, maze()->malinovec3,
                                         maze()->malinovec4, maze()->malinovec5}) {
                    if (bush->rules().clip == name) return !bush->isPlaying && !clip(name)->isPlaying();
                }
                return false;
            },
            200);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    int bushLabel(const std::string& bush, const std::string& label) const {
        for (const auto& l : clip(bush)->currentLabels()) {
            if (l.name == label) return l.frame;
        }
        return 0;
    }
};

TEST_F(Level05Scene11Test, FromTheCrossroadsThePartyWalksToTheEntryPointWithItsExitsAndSwarm) {
    ASSERT_TRUE(arrive(11, 7));
    EXPECT_TRUE(record(11)["visited"].toBoolean());
    EXPECT_FALSE(maze()->travelButtonsAllowed());
    ASSERT_TRUE(restsAt(0));
    EXPECT_TRUE(child("button7")->visible());
    EXPECT_TRUE(child("buttonB1")->visible());
    EXPECT_FALSE(child("button12")->visible());
    EXPECT_NE(maze()->pylLampion, nullptr);
    EXPECT_EQ(playing(Level05Scene11::BED_CHANNEL), "11podklad");
}

// The hop table row by row: from a rest point with the bushes at their positions, a tap on the hop
// button lands the party where the walk ends.
TEST_F(Level05Scene11Test, EachHopEndsWhereItsBushPositionsLeadIt) {
    struct Case {
        int from;
        const char* button;
        Positions p;
        int to;
    };
    const std::vector<Case> cases = {{0, "buttonB1", {.m2 = 2}, 0},
                                     {0, "buttonB1", {.m1 = 2}, 2},
                                     {0, "buttonB1", {.m1 = 1}, 1},
                                     {2, "buttonB1", {.m2 = 2, .m3 = 1}, 3},
                                     {2, "buttonB1", {.m2 = 2, .m3 = 0}, 0},
                                     {2, "buttonB1", {.m1 = 0}, 2},
                                     {2, "buttonB1", {.m1 = 3}, 1},
                                     {1, "buttonB2", {}, 2},
                                     {3, "buttonB2", {}, 2},
                                     {4, "buttonB2", {}, 2},
                                     {5, "buttonB3", {.m3 = 2}, 5},
                                     {5, "buttonB3", {.m3 = 1}, 3},
                                     {2, "buttonB4", {}, 4},
                                     {3, "buttonB5", {}, 5},
                                     {6, "buttonB5", {}, 5},
                                     {7, "buttonB5", {}, 5},
                                     {5, "buttonB6", {.m3 = 3, .m4 = 1}, 3},
                                     {5, "buttonB6", {.m3 = 2, .m4 = 1, .m5 = 0}, 5},
                                     {5, "buttonB6", {.m3 = 2, .m4 = 1, .m5 = 1}, 7},
                                     {5, "buttonB6", {}, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " " << c.button << " -> " << c.to);
        ASSERT_TRUE(resumeAt(c.from, c.p));
        tapOn(c.button);
        EXPECT_FALSE(maze()->travelButtonsAllowed()) << "the hop withdraws the buttons";
        tick(2);
        EXPECT_TRUE(restsAt(c.to));
        endLevel();
    }
}

// A bounce back to the entry point brings a new swarm and ends the old one: one swarm, never two.
TEST_F(Level05Scene11Test, ABounceBackToTheEntryPointReplacesTheSwarm) {
    ASSERT_TRUE(resumeAt(0, {.m2 = 2}));
    auto first = maze()->pylLampion;
    ASSERT_NE(first, nullptr);
    tapOn("buttonB1");
    tick(2);
    ASSERT_TRUE(restsAt(0));
    tick(2);
    auto second = maze()->pylLampion;
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->movieFrameExecute) << "the old swarm is ended";
    tick(3);
    EXPECT_EQ(maze()->pylLampion, second) << "the rest's second run makes no third";
}

TEST_F(Level05Scene11Test, AResumedGameStandsAtItsRestPointOrAtTheEntryForAnUnknownOne) {
    ASSERT_TRUE(resumeAt(5));
    EXPECT_EQ(movie()->currentFrame(), frameOf("B01-bunka05"));
    EXPECT_TRUE(child("buttonB3")->visible());
    EXPECT_TRUE(child("buttonB6")->visible());
    endLevel();
    resume(11, [](Records& r) { r.at(0)["exitId"] = 42; });
    ASSERT_TRUE(restsAt(0));
    EXPECT_TRUE(child("button7")->visible());
}

// The bushes' decisions: the key a tap writes at once, and the position the bush settles at.
TEST_F(Level05Scene11Test, EachBushMovesOrSpringsBackByItsRules) {
    struct Case {
        const char* bush;
        int cell;
        Positions p;
        int key;
        const char* settles;  // "" = frame 1
        bool moves;
    };
    const std::vector<Case> cases = {{"m1", 0, {}, 1, "stop1", true},
                                     {"m1", 0, {.m1 = 1, .m2 = 2}, 1, "stop1", false},
                                     {"m1", 1, {.m1 = 1}, 1, "stop1", false},
                                     {"m1", 0, {.m1 = 1}, 2, "stop2", true},
                                     {"m1", 0, {.m1 = 2}, 1, "stop1", true},
                                     {"m1", 0, {.m1 = 2, .m2 = 1}, 3, "stop3", true},
                                     {"m1", 1, {.m1 = 3}, 3, "stop3", false},
                                     {"m1", 0, {.m1 = 3}, 0, "", true},
                                     {"m2", 0, {.m1 = 3}, 0, "", false},
                                     {"m2", 0, {}, 1, "stop1", true},
                                     {"m2", 0, {.m2 = 1}, 0, "", true},
                                     {"m2", 0, {.m1 = 1, .m2 = 1}, 2, "stop2", true},
                                     {"m2", 0, {.m2 = 2}, 3, "stop3", true},
                                     {"m3", 3, {.m3 = 1}, 1, "stop1", false},
                                     {"m3", 3, {.m3 = 3}, 3, "stop3", false},
                                     {"m3", 0, {.m3 = 3}, 0, "", true},
                                     {"m4", 6, {}, 0, "", false},
                                     {"m4", 0, {}, 1, "stop", true},
                                     {"m5", 7, {.m5 = 1}, 1, "stop", false},
                                     {"m5", 0, {.m5 = 1}, 0, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bush << " in cell " << c.cell << " -> " << c.key);
        ASSERT_TRUE(resumeAt(c.cell, c.p));
        tapOn(std::string(c.bush) + ".button");
        EXPECT_EQ(record(11)[c.bush].toInt(), c.key);
        EXPECT_EQ(playing(4) == "11malina_zatahnes" || playing(5) == "11malina_zatahnes", true);
        tick(16);
        EXPECT_EQ(playing(entities::CellsBush::MOVE_CHANNEL) == "11pohybujeme_stredni", c.moves);
        ASSERT_TRUE(bushAtRest(c.bush));
        const int frame = std::string(c.settles).empty() ? 1 : bushLabel(c.bush, c.settles);
        EXPECT_EQ(clip(c.bush)->currentFrame(), frame);
        EXPECT_EQ(record(11)[c.bush].toInt(), c.key);
        EXPECT_TRUE(restsAt(c.cell)) << "the hops come back when the bush rests";
        endLevel();
    }
}

// A tap on a bush that is still moving (its button comes back with every arrival of the party,
// `addMalinovecButtons`) plays the tap sound and changes no key: the clip, or its spring-back, goes on,
// the bush settles where the first tap sends it and the maze offers its hops again. Most bushes do
// nothing more; bush 3, unless the party is in cell 3, also plays on and schedules its movement sound,
// as its rules give for a tap on no rest.
TEST_F(Level05Scene11Test, ATapOnAMovingBushLeavesItGoingAndTheMazePlayable) {
    struct Case {
        const char* bush;
        int cell;
        Positions p;
        int key;
        const char* settles;  // "" = frame 1
        const char* hop;
    };
    const std::vector<Case> cases = {{"m1", 0, {}, 1, "stop1", "buttonB1"},
                                     {"m1", 0, {.m1 = 1, .m2 = 2}, 1, "stop1", "buttonB1"},
                                     {"m1", 1, {.m1 = 3}, 3, "stop3", "buttonB2"},
                                     {"m2", 0, {}, 1, "stop1", "buttonB1"},
                                     {"m2", 0, {.m1 = 3}, 0, "", "buttonB1"},
                                     {"m3", 0, {}, 1, "stop1", "buttonB1"},
                                     {"m3", 3, {.m3 = 1}, 1, "stop1", "buttonB5"},
                                     {"m4", 0, {}, 1, "stop", "buttonB1"},
                                     {"m4", 6, {}, 0, "", "buttonB5"},
                                     {"m5", 0, {}, 1, "stop", "buttonB1"},
                                     {"m5", 7, {.m5 = 1}, 1, "stop", "buttonB5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bush << " in cell " << c.cell << " -> " << c.key);
        ASSERT_TRUE(resumeAt(c.cell, c.p));
        const std::string button = std::string(c.bush) + ".button";
        auto bush = clip(c.bush);
        std::shared_ptr<entities::CellsBush> entity;
        for (const auto& b : {maze()->malinovec1, maze()->malinovec2, maze()->malinovec3, maze()->malinovec4,
                              maze()->malinovec5}) {
            if (b->rules().clip == c.bush) entity = b;
        }
        ASSERT_NE(entity, nullptr);
        tapOn(button);
        int taps = 0;
        // A tap on each frame pair from the first tap until the bush settles.
        for (; taps < 40 && entity->isPlaying; ++taps) {
            maze()->addMalinovecButtons();
            tapOn(button);
            EXPECT_EQ(record(11)[c.bush].toInt(), c.key) << "a tap on a moving bush changes no key";
        }
        EXPECT_GT(taps, 0) << "the bush was tapped while it moved";
        ASSERT_FALSE(entity->isPlaying) << "the bush settles";
        ASSERT_TRUE(tickUntil([&] { return !platform::TweenMax::isTweening(bush); }, 20));
        const int frame = std::string(c.settles).empty() ? 1 : bushLabel(c.bush, c.settles);
        EXPECT_EQ(bush->currentFrame(), frame);
        EXPECT_EQ(record(11)[c.bush].toInt(), c.key);
        ASSERT_TRUE(restsAt(c.cell)) << "the exits come back";
        tapOn(c.hop);
        EXPECT_FALSE(maze()->travelButtonsAllowed()) << "the hop is armed";
        endLevel();
    }
}

// Bush 2 sent home from "stop3" so that it comes to "gotoStart", and jumps to frame 1, on the very
// tick the walk-in reaches its closing label: the bush's jump in the middle of the scene's pass leaves
// the walk's end to that pass, and the party rests at the entry point with its exits.
TEST_F(Level05Scene11Test, ABushGoingHomeOnTheTickTheWalkInEndsLeavesThePartyResting) {
    ASSERT_TRUE(arrive(11, 7, 0, [](Records& r) { r.at(11)["m2"] = 3; }));
    const int closing = frameOf("bunky01-z-roz03-do-bunky01end");
    const int home = bushLabel("m2", "gotoStart") - bushLabel("m2", "stop3");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == closing - home; }, 200));
    ASSERT_EQ(clip("m2")->currentFrame(), bushLabel("m2", "stop3"));
    // The tap is taken at the start of the next tick, before both clips play on.
    const auto at = centre("m2.button");
    touchBegin(at.x, at.y);
    int walkEnd = 0, bushHome = 0;
    for (int t = 1; t <= home + 2; ++t) {
        const int before = movie()->currentFrame();
        tick();
        if (t == 1) touchEnd(at.x, at.y);
        if (before == closing - 1) walkEnd = t;
        if (clip("m2")->currentFrame() == 1 && bushHome == 0) bushHome = t;
    }
    ASSERT_NE(bushHome, 0);
    ASSERT_EQ(walkEnd, bushHome) << "the bush goes home on the tick the walk-in ends";
    EXPECT_EQ(record(11)["m2"].toInt(), 0);
    EXPECT_TRUE(restsAt(0)) << "the party rests with its exits";
    EXPECT_TRUE(child("button7")->visible());
    tapOn("buttonB1");
    EXPECT_FALSE(maze()->travelButtonsAllowed()) << "the hop is armed";
}

// Leaving while a bush springs back, or before its movement sound: both end with the scene.
TEST_F(Level05Scene11Test, LeavingEndsASpringBackAndAPendingMovementSound) {
    ASSERT_TRUE(resumeAt(1, {.m1 = 1}));
    level()->holdChanges = false;
    tapOn("m1.button");
    auto bush = clip("m1");
    ASSERT_TRUE(tickUntil([&] { return platform::TweenMax::isTweening(bush); }, 60));
    level()->changeScene(7, 0);
    tick(40);
    EXPECT_FALSE(platform::TweenMax::isTweening(bush));
    endLevel();

    ASSERT_TRUE(resumeAt(0));
    tapOn("m4.button");
    level()->changeScene(7, 0);
    tick(40);
    EXPECT_NE(playing(entities::CellsBush::MOVE_CHANNEL), "11pohybujeme_stredni");
}

TEST_F(Level05Scene11Test, TheCreatureIsReleasedOnceAndFourMoreClipsFloat) {
    ASSERT_TRUE(resumeAt(3));
    EXPECT_FALSE(child("p21")->visible());
    const double x = child("p22")->x();
    tick(3);
    EXPECT_EQ(child("p22")->x(), x) << "hidden clips stand still";
    tapOn("buttonB5");
    ASSERT_TRUE(tickUntil([&] { return record(11)["schrumaz"].toInt() == 1; }, 60));
    ASSERT_TRUE(tickUntil([&] { return child("p21")->visible(); }, 120));
    EXPECT_EQ(clip("schrumaz")->currentFrame(), Level05Scene11::CREATURE_STOP);
    EXPECT_TRUE(child("p24")->visible());
    endLevel();
    resume(11, [](Records& r) {
        r.at(0)["exitId"] = 3;
        r.at(11)["schrumaz"] = 1;
    });
    tick(2);
    EXPECT_TRUE(child("p21")->visible());
    EXPECT_EQ(clip("schrumaz")->currentFrame(), Level05Scene11::CREATURE_STOP);
}

TEST_F(Level05Scene11Test, TheExitToTheCrossroadsFadesTheBedAndTheOneOnKeepsIt) {
    ASSERT_TRUE(resumeAt(0));
    level()->holdChanges = true;
    tapOn("button7");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(7, 0));
    EXPECT_EQ(maze()->pylLampion, nullptr);
    endLevel();
    ASSERT_TRUE(resumeAt(7));
    level()->holdChanges = true;
    tapOn("button12");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(12, 0));
}

// On to the second maze the bed runs on; back to the crossroads it fades out.
TEST_F(Level05Scene11Test, TheBedRunsOnIntoTheSecondMazeAndFadesOnTheWayOut) {
    ASSERT_TRUE(resumeAt(7));
    tapOn("button12");
    ASSERT_TRUE(
        tickUntil([&] { return level()->currentScene->className() == "Level05Scene12" && entered(); }, 300));
    EXPECT_EQ(playing(Level05Scene11::BED_CHANNEL), "11podklad");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Level05Scene11::BED_CHANNEL), 1);
    endLevel();
    ASSERT_TRUE(resumeAt(0));
    tapOn("button7");
    ASSERT_TRUE(tickUntil([&] { return record(0)["currentSceneId"].toInt() == 7; }, 200));
    ASSERT_TRUE(tickUntil([&] { return playing(Level05Scene11::BED_CHANNEL).empty(); }, 120));
}

// A clip the movie lacks is left out of the drift; the others float on.
TEST_F(Level05Scene11Test, AMissingFloatingClipIsSkipped) {
    class Probe : public Level05Scene11 {
      public:
        void again() { initMath(); }
    };
    VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        if (id == 11) return std::make_shared<Probe>();
        return nullptr;
    };
    ASSERT_TRUE(resumeAt(0));
    auto p3 = child("p3");
    movie()->removeChild(p3);
    scene<Probe>()->again();
    EXPECT_EQ(maze()->entities.at(2), nullptr);
    const double x = child("p4")->x();
    const double y = child("p4")->y();
    tick(20);
    EXPECT_TRUE(child("p4")->x() != x || child("p4")->y() != y);
}

}  // namespace
}  // namespace verdigrove::level05::testing
