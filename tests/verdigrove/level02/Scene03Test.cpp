// Scene 3 of level 2 on its real movie: arrivals, the rest frame, the key hot spots and the exit,
// the creatures and the holes, the seed's shots, the teardown, and the entries from a save.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scene03TestSupport.h"
#include "platform/tween/Tweener.h"
#include "platform/values/Text.h"

namespace verdigrove::level02::testing {
namespace {

using platform::cat;

class Scene03Test : public Scene03World {
  protected:
    bool shown(const std::string& path) const { return child(path)->visible(); }
};

TEST_F(Scene03Test, TheWalkInFromScene2EndsAtRestWithTheExitAndTheKeyHotSpotArmed) {
    arrive(3, 2);
    auto s = scene<Maze>();
    ASSERT_TRUE(s);
    EXPECT_GE(movie()->currentFrame(), frameOf("03-z-02-do-03"));
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_EQ(playing(16), "chozeni");
    EXPECT_EQ(playing(2), "scene03podklad");
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_TRUE(record(3)["visited"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("03-z-02-do-03end"); }));
    EXPECT_FALSE(s->travelButtonsAllowed());
    tick();
    EXPECT_EQ(movie()->currentFrame(), frameOf("03-rozcesti"));
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_TRUE(shown("button2"));
    EXPECT_TRUE(shown("klicButton0"));
    EXPECT_FALSE(shown("klicButton1"));
}

TEST_F(Scene03Test, AResumedGameStandsAtRestArmedFromItsFirstFrame) {
    auto s = resumed();
    ASSERT_TRUE(s);
    EXPECT_EQ(movie()->currentFrame(), frameOf("03-rozcesti"));
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_TRUE(shown("klicButton0"));
}

// The key's resting place picks the hot spot; a key carried to place 3 or taken arms none.
TEST_F(Scene03Test, TheKeyHotSpotFollowsTheKeysPlace) {
    for (int place : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(place);
        if (place > 0) {
            level_.reset();
            TearDown();
            SetUp();
        }
        auto s = resumed([&](Records& r) { r[3]["keyShotState"] = place; });
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->travelButtonsAllowed());
        for (int n = 0; n <= 2; ++n)
            EXPECT_EQ(shown(cat("klicButton", n)), n == place);
    }
}

TEST_F(Scene03Test, TheKeyHotSpotPlaysTheBlowAndTheRestArmsAgain) {
    auto s = resumed([](Records& r) { r[3]["keyShotState"] = 1; });
    ASSERT_TRUE(s);
    tapOn("klicButton1");
    EXPECT_GE(movie()->currentFrame(), frameOf("03-klic01"));
    EXPECT_EQ(playing(8), "scene03odfouknuti_pirka");
    EXPECT_FALSE(shown("button2"));
    EXPECT_FALSE(shown("klicButton1"));
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("03-rozcesti"); }));
    tick();
    EXPECT_TRUE(shown("button2"));
    EXPECT_TRUE(shown("klicButton1"));
}

// A shot that ends at the key's place while the blow plays arms the hot spot again before the blow
// is over. A tap on the frame right after the blow's end must blow again: the party's way back to
// rest, decided at the end, must not cut the new blow off.
TEST_F(Scene03Test, ATapOnTheKeyRightAfterTheBlowEndsBlowsAgain) {
    auto s = resumed([](Records& r) { r[3]["keyShotState"] = 1; });
    ASSERT_TRUE(s);
    parkCreatures(*s);
    plod()->playAnimation("A01", 0);
    ticks(3);
    tapOn("klicButton1");
    EXPECT_FALSE(shown("klicButton1"));
    ASSERT_TRUE(tickUntil([&] { return shown("klicButton1"); }, 30)) << "the shot's end arms the key";
    EXPECT_LT(movie()->currentFrame(), frameOf("03-klic01end"));
    ASSERT_TRUE(tickUntil([&] { return at("03-klic01end"); }, 30));

    const auto key = centre("klicButton1");
    touchBegin(key.x, key.y);
    tick();
    EXPECT_GT(movie()->currentFrame(), frameOf("03-klic01"));
    EXPECT_LT(movie()->currentFrame(), frameOf("03-klic01end"));
    EXPECT_TRUE(movie()->isPlaying());
    EXPECT_FALSE(shown("button2"));
    EXPECT_FALSE(shown("klicButton1"));
    touchEnd(key.x, key.y);
    ASSERT_TRUE(tickUntil([&] { return at("03-klic01end"); }, 30)) << "the second blow plays to its end";
    ASSERT_TRUE(tickUntil([&] { return at("03-rozcesti"); }, 5));
    tick();
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_TRUE(shown("button2"));
    EXPECT_TRUE(shown("klicButton1"));
}

TEST_F(Scene03Test, TheExitWalksBackToScene2AndLeavesOnce) {
    auto s = resumed();
    ASSERT_TRUE(s);
    level()->holdChanges = true;
    tapOn("button2");
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_FALSE(shown("klicButton0"));
    EXPECT_GE(movie()->currentFrame(), frameOf("03-z-03-do-02"));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    ticks(10);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(Scene03Test, LeavingBringsTheBedsBackAndFadesTheMazeMusicOut) {
    auto s = resumed();
    ASSERT_TRUE(s);
    EXPECT_FALSE(sounds()->loopedMusic());
    s->removeListeners();
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_EQ(playing(2), "scene03podklad");
    advance(5.1);
    EXPECT_EQ(playing(2), "");
}

// ---- Creatures and holes ----

// A seat stored for creature 6 (entity07): exactly 1 … 4 seats it in that hole and blocks it; any
// other value above 0 (above 4, or a fraction) seats it nowhere and blocks nothing.
TEST_F(Scene03Test, SeatsFromTheSaveAreRestored) {
    struct Case {
        double stored;
        int hole;  // 0: none blocked
        double x, y;
    };
    const Case cases[] = {{1, 1, 305, 95}, {2, 2, 488, 118}, {3, 3, 640, 200}, {4, 4, 685, 354},
                          {5, 0, 0, 0},    {2.5, 0, 0, 0},   {0.5, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        level_.reset();
        TearDown();
        SetUp();
        auto s = resumed([&](Records& r) { r[3]["entity6trapped"] = c.stored; });
        ASSERT_TRUE(s);
        EXPECT_EQ(s->entitiesTrapped[6], 2);
        EXPECT_EQ(s->otvorTrappedTotal, c.hole ? 1 : 0);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(s->otvorTrapped[n - 1], n == c.hole);
        if (c.hole) {
            EXPECT_NEAR(s->entities[6]->x(), c.x, 1e-9);
            EXPECT_NEAR(s->entities[6]->y(), c.y, 1e-9);
        }
    }
}

TEST_F(Scene03Test, SlidingOverASeatedCreatureExpelsItAndFreesItsHole) {
    auto s = resumed([](Records& r) { r[3]["entity6trapped"] = 2; });
    ASSERT_TRUE(s);
    auto sopouch = clip("sopouch02");
    ASSERT_TRUE(tickUntil([&] { return !sopouch->isPlaying(); }, 300));
    const auto at = centre("entity07");
    touchBegin(at.x - 60, at.y + 40);
    tick();
    touchMove(at.x, at.y);
    tick();
    touchEnd(at.x, at.y);
    EXPECT_EQ(s->entitiesTrapped[6], 3);
    // Thrown out at (2, 10), one drift step ago.
    EXPECT_NEAR(s->entitiesVelX[6], 2 * 0.95, 1e-9);
    EXPECT_NEAR(s->entitiesVelY[6], 10 * 0.95, 1e-9);
    EXPECT_FALSE(s->otvorTrapped[1]);
    EXPECT_EQ(s->otvorTrappedTotal, 0);
    EXPECT_EQ(record(3)["entity6trapped"].toInt(), 0);
    EXPECT_TRUE(sopouch->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return s->entitiesTrapped[6] == 0; }, 100));
}

// A seat in no hole counted none, so freeing it counts none off either, and the hole another creature
// holds stays blocked, also when the seat's whole part names that hole.
TEST_F(Scene03Test, FreeingACreatureSeatedNowhereKeepsTheHoleCount) {
    struct Case {
        double nowhere;  // creature 5's seat
        int held;        // creature 7's hole
    };
    for (const Case& c : {Case{9, 4}, Case{2.5, 2}}) {
        SCOPED_TRACE(c.nowhere);
        level_.reset();
        TearDown();
        SetUp();
        auto s = resumed([&](Records& r) {
            r[3]["entity5trapped"] = c.nowhere;
            r[3]["entity7trapped"] = c.held;
        });
        ASSERT_TRUE(s);
        EXPECT_EQ(s->otvorTrappedTotal, 1);
        s->entities[5]->setX(420);
        s->entities[5]->setY(300);
        const auto at = centre("entity06");
        touchBegin(at.x - 50, at.y);
        tick();
        touchMove(at.x, at.y);
        tick();
        touchEnd(at.x, at.y);
        EXPECT_NE(s->entitiesTrapped[5], 2);
        EXPECT_EQ(s->entitiesTrapped[7], 2);
        EXPECT_EQ(s->otvorTrappedTotal, 1);
        EXPECT_TRUE(s->otvorTrapped[size_t(c.held - 1)]);
        EXPECT_EQ(record(3)["entity5trapped"].toInt(), 0);
        EXPECT_EQ(record(3)["entity7trapped"].toInt(), c.held);
    }
}

// Pushed up at hole 1 from just below it: only creatures 5, 6 and 7 are drawn in and seated.
TEST_F(Scene03Test, OnlyTheMiddleSizedCreaturesAreCaughtByAHole) {
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        level_.reset();
        TearDown();
        SetUp();
        auto s = resumed();
        ASSERT_TRUE(s);
        parkCreatures(*s, i);
        auto e = s->entities[i];
        e->setX(295);
        e->setY(150);
        s->entitiesVelX[i] = s->entitiesVelY[i] = 0;
        const auto at = centre(e->name());
        touchBegin(at.x, at.y + 30);
        tick();
        touchMove(at.x, at.y - 15);
        tick();
        touchEnd(at.x, at.y - 15);
        const bool catchable = i >= 5 && i <= 7;
        const bool caught = tickUntil([&] { return s->entitiesTrapped[i] != 0; }, 6);
        EXPECT_EQ(caught, catchable);
        if (!catchable) continue;
        EXPECT_EQ(s->entitiesTrapped[i], 1);
        EXPECT_TRUE(s->otvorTrapped[0]);
        EXPECT_EQ(s->otvorTrappedTotal, 1);
        // The draw-in: 0.38 s to the hole, 0.19 s on to the seat.
        EXPECT_TRUE(platform::Tweener::isTweening(e));
        ASSERT_TRUE(tickUntil([&] { return s->entitiesTrapped[i] == 2; }, 20));
        EXPECT_NEAR(e->x(), 305, 1e-6);
        EXPECT_NEAR(e->y(), 95, 1e-6);
        EXPECT_EQ(record(3)[cat("entity", i, "trapped")].toInt(), 1);
    }
}

TEST_F(Scene03Test, ABlockedHoleNeitherCatchesACreatureNorTakesTheSeed) {
    auto s = resumed([](Records& r) { r[3]["entity7trapped"] = 1; });
    ASSERT_TRUE(s);
    parkCreatures(*s, 6);
    s->entitiesTrapped[7] = 2;  // parked, but still the seated one
    auto e = s->entities[6];
    e->setX(295);
    e->setY(150);
    s->entitiesVelX[6] = s->entitiesVelY[6] = 0;
    const auto at = centre("entity07");
    touchBegin(at.x, at.y + 30);
    tick();
    touchMove(at.x, at.y - 15);
    tick();
    touchEnd(at.x, at.y - 15);
    ticks(6);
    EXPECT_EQ(s->entitiesTrapped[6], 0);

    parkCreatures(*s);
    flick(TO_HOLE1);
    ticks(60);
    EXPECT_FALSE(s->otvorNasavaSeminko);
    EXPECT_EQ(keyShotState(), 0);
    EXPECT_TRUE(s->seedFreed);
}

// A push: the creature takes the finger's direction at up to 10 a frame on each axis, rests its
// wandering for a frame, and cannot be pushed again before the seventh frame after.
TEST_F(Scene03Test, AFingerPushesACreatureOnceInSevenFrames) {
    auto s = resumed();
    ASSERT_TRUE(s);
    parkCreatures(*s, 0);
    auto e = s->entities[0];
    // The creature waits out of the finger's jump to the stroke's start, then stands in its way.
    const auto stroke = [&](double dx) {
        e->setX(400);
        e->setY(450);
        const auto at = centre("entity01");
        touchBegin(at.x - dx, at.y - 120);
        tick();
        e->setX(400);
        e->setY(330);
        s->entitiesVelX[0] = s->entitiesVelY[0] = 0;
        touchMove(at.x + dx, at.y - 120);
        tick();
        touchEnd(at.x + dx, at.y - 120);
    };
    ticks(2);
    stroke(40);
    EXPECT_EQ(s->entitiesJustHit[0], 5);
    // Pushed by 14 to the right, limited to 10, then one step's slowing.
    EXPECT_NEAR(s->entitiesVelX[0], 10 * 0.9, 0.5);
    EXPECT_NEAR(s->entitiesVelY[0], 0, 0.5);
    ticks(2);
    stroke(-40);
    EXPECT_GT(s->entitiesVelX[0], -1);  // not pushed back
    ticks(2);
    stroke(-40);
    EXPECT_NEAR(s->entitiesVelX[0], -10 * 0.9, 0.5);
}

// The finger lifts at a point; a creature that drifts there, and the seed put there, meet the last
// point the manager keeps, but only a finger that is down pushes the one or frees the other.
TEST_F(Scene03Test, ALiftedFingersLastPointPushesNoCreatureAndFreesNoSeed) {
    auto s = resumed();
    ASSERT_TRUE(s);
    parkCreatures(*s, 0);
    auto e = s->entities[0];
    e->setX(400);
    e->setY(330);
    const auto at = centre("entity01");
    e->setY(450);
    tap(at.x, at.y);
    ticks(2);
    e->setX(400);
    e->setY(330);
    s->entitiesVelX[0] = s->entitiesVelY[0] = 0;
    s->entitiesJustHit[0] = -1;
    tick();
    EXPECT_LT(s->entitiesJustHit[0], 0) << "no push";
    EXPECT_LT(std::abs(s->entitiesVelX[0]) + std::abs(s->entitiesVelY[0]), 2);

    e->setY(450);
    ASSERT_FALSE(s->seedFreed);
    const auto home = centre("seed.hitClip");
    s->seed->setX(s->seed->x() + at.x - home.x);
    s->seed->setY(s->seed->y() + at.y - home.y);
    ticks(3);
    EXPECT_FALSE(s->seedFreed);
}

// ---- The seed ----

TEST_F(Scene03Test, AStuckSeedMovesOnlyOnceSweptAndThenFallsSlowly) {
    auto s = resumed();
    ASSERT_TRUE(s);
    parkCreatures(*s);
    ticks(20);
    EXPECT_FALSE(s->seedFreed);
    EXPECT_NEAR(s->seed->x(), Maze::SEED_HOME_X, 1e-9);
    EXPECT_NEAR(s->seed->y(), Maze::SEED_HOME_Y, 1e-9);
    // Flicked down and to the right, it rolls into the den and down to its floor, where no hole takes it.
    flick(30);
    EXPECT_TRUE(s->seedFreed);
    EXPECT_GT(s->seed->x(), Maze::SEED_HOME_X + 50);
    EXPECT_GT(s->seedVelX, 0);
    ASSERT_TRUE(tickUntil([&] { return s->seed->y() > Maze::SEED_HOME_Y + 200; }, 300));
    ticks(100);
    EXPECT_FALSE(s->otvorNasavaSeminko);
    EXPECT_GT(s->seed->y(), Maze::SEED_HOME_Y + 200);
}

// Each hole fires its own shot; the seed comes home small and white and grows back before a hole
// can take it again.
TEST_F(Scene03Test, ASeedTakenByAHoleFiresItsShotAndComesHome) {
    struct Case {
        double degrees;
        const char* shot;
    };
    for (const Case& c : {Case{TO_HOLE1, "A01"}, Case{TO_HOLE2, "B01"}, Case{TO_HOLE4, "D04"}}) {
        SCOPED_TRACE(c.shot);
        level_.reset();
        TearDown();
        SetUp();
        auto s = resumed([](Records& r) { r[3]["keyShotState"] = 3; });
        ASSERT_TRUE(s);
        parkCreatures(*s);
        flick(c.degrees);
        ASSERT_TRUE(tickUntil([&] { return s->otvorNasavaSeminko; }, 200));
        EXPECT_TRUE(platform::Tweener::isTweening(s->seed));
        const int shotFrame = plod()->labels()->frame(c.shot);
        ASSERT_TRUE(tickUntil([&] { return clip("plodAnimation")->currentFrame() >= shotFrame; }, 30));
        EXPECT_FALSE(s->seedFreed);
        EXPECT_NEAR(s->seed->x(), Maze::SEED_HOME_X, 1e-9);
        EXPECT_NEAR(s->seed->y(), Maze::SEED_HOME_Y, 1e-9);
        EXPECT_LT(s->seed->scaleX(), 0.2);
        EXPECT_TRUE(s->otvorNasavaSeminko);
        ASSERT_TRUE(tickUntil([&] { return !s->otvorNasavaSeminko; }, 60));
        EXPECT_NEAR(s->seed->scaleX(), 1, 1e-9);
    }
}

// The draw-ins belong to the scene: leaving ends them, so nothing is seated or shot afterwards.
TEST_F(Scene03Test, LeavingEndsTheDrawInsOfCreatureAndSeed) {
    auto s = resumed();
    ASSERT_TRUE(s);
    parkCreatures(*s, 6);
    auto e = s->entities[6];
    e->setX(295);
    e->setY(150);
    s->entitiesVelX[6] = s->entitiesVelY[6] = 0;
    const auto at = centre("entity07");
    touchBegin(at.x, at.y + 30);
    tick();
    touchMove(at.x, at.y - 15);
    tick();
    touchEnd(at.x, at.y - 15);
    ASSERT_TRUE(tickUntil([&] { return s->entitiesTrapped[6] == 1; }, 6));
    parkCreatures(*s);
    flick(TO_HOLE4 + 180);  // away from every hole: the seed only rolls
    s->seed->setX(680);
    s->seed->setY(330);
    ASSERT_TRUE(tickUntil([&] { return s->otvorNasavaSeminko; }, 5));

    arrive(3, 3);
    ticks(60);
    EXPECT_EQ(record(3)["entity6trapped"].toInt(), 0);
    EXPECT_EQ(keyShotState(), 0);
    EXPECT_FALSE(platform::Tweener::isTweening(e));
    EXPECT_EQ(s->entitiesTrapped[6], 1);
}

// The road through the maze as data/scripts/level2-s3.script plays it, step for step, from the
// arrival from scene 2 to the walk back. The creatures drift freely, as in a game: whatever state the
// random source is in when the party arrives, the three flicks carry the key to places 1, 2 and 3.
class Scene03RoadTest : public Scene03World {
  protected:
    // The script's points are offsets from `otvor1` on the runner's 1024 x 640 stage, where the game
    // is drawn 1024/960 times its movie's size; this stage is the movie's own.
    static constexpr double WINDOW_SCALE = 1024.0 / 960.0;

    // Plays the road from a fresh game whose random source was seeded with `seed`; the number of
    // places (1 … 3) the key reached, and whether key 1 was then taken and the party walked back.
    int playRoad(unsigned seed, bool& finished) {
        finished = false;
        level_.reset();
        TearDown();
        SetUp();
        seedRandom(seed);
        arrive(3, 2);
        auto s = scene<Maze>();
        if (!s) return 0;
        level()->holdChanges = true;
        const auto hole = centre("otvor1");
        const auto at = [&](double dx, double dy) {
            return platform::Point{hole.x + dx / WINDOW_SCALE, hole.y + dy / WINDOW_SCALE};
        };
        const auto press = [&](platform::Point p) { touchBegin(p.x, p.y); };
        const auto move = [&](platform::Point p) { touchMove(p.x, p.y); };
        const auto release = [&](platform::Point p) { touchEnd(p.x, p.y); };
        const auto tapAt = [&](platform::Point p) {
            press(p);
            tick();
            release(p);
        };
        const auto park = at(-122, 209);

        if (!tickUntil([&] { return movie()->currentFrame() == frameOf("03-z-02-do-03end"); })) return 0;
        ticks(6);
        tapAt(at(-260, 450));
        ticks(3);
        tapAt(park);
        ticks(3);
        struct Flick {
            platform::Point from;
            int place;
        };
        int reached = 0;
        for (const Flick& f : {Flick{at(-93, 174), 1}, Flick{at(-102, 166), 2}, Flick{at(-102, 162), 3}}) {
            press(park);
            ticks(2);
            move(f.from);
            ticks(2);
            move(at(-83, 154));
            ticks(4);
            move(park);
            ticks(2);
            release(park);
            // The next flick waits for the key at its new place and the seed grown back.
            if (!tickUntil([&] { return child(cat("plodAnimation.klicPosition", f.place))->visible(); }, 300))
                return reached;
            reached = f.place;
            ticks(f.place < 3 ? 30 : 5);
        }
        if (card("bunky").toInt() == 0) return reached;
        tapOn("plodAnimation.button");
        if (!record(3)["keyFound"].toBoolean()) return reached;
        if (!tickUntil([&] { return movie()->currentFrame() >= frameOf("juchu"); }, 100)) return reached;
        if (!tickUntil([&] { return movie()->currentFrame() == frameOf("03-rozcesti"); }, 100))
            return reached;
        ticks(8);
        tapOn("button2");
        finished = tickUntil([&] { return !level()->heldChanges.empty(); }, 100) &&
                   level()->heldChanges.front() == std::make_pair(2, 0);
        return reached;
    }
};

TEST_F(Scene03RoadTest, TheRoadScriptsStrokesWinKey1WhateverTheRandomState) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        bool finished = false;
        EXPECT_EQ(playRoad(seed, finished), 3);
        EXPECT_TRUE(finished);
    }
}

}  // namespace
}  // namespace verdigrove::level02::testing
