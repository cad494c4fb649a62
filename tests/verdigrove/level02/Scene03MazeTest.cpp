// The steps of scene 3's maze that the road's strokes never reach, each on one frame with the other
// creatures parked: two creatures that overlap are pushed apart, the current carries a creature, the
// rolling seed pushes the light creatures away and is knocked away by the heavy ones, and a seated
// creature wobbles where it sits.
#include <gtest/gtest.h>

#include <cmath>

#include "Scene03TestSupport.h"

namespace verdigrove::level02::testing {
namespace {

class Scene03MazeTest : public Scene03World {
  protected:
    // Open floor left of the den, clear of every wall and stream by more than a probe's reach.
    static constexpr double FLOOR_X = 215;
    static constexpr double FLOOR_Y = 400;
    // Inside the den, where even the big creature's probes reach no wall.
    static constexpr double DEN_X = 380;
    static constexpr double DEN_Y = 400;
    // Inside the stream that runs over the den towards hole 4.
    static constexpr double STREAM_X = 475;
    static constexpr double STREAM_Y = 182;

    // The maze with every creature parked but those placed afterwards.
    std::shared_ptr<Maze> quietMaze() {
        auto s = resumed();
        if (s) parkCreatures(*s);
        return s;
    }
    // Creature `i` free at (x, y), at rest, not wandering during a test (its counter stays above 4)
    // and not in a stream.
    static void place(Maze& s, int i, double x, double y) {
        s.entitiesTrapped[i] = 0;
        s.entities[i]->setX(x);
        s.entities[i]->setY(y);
        s.entitiesVelX[i] = s.entitiesVelY[i] = 0;
        s.entitiesJustHit[i] = 50;
        s.entitiesSoftOffsetX[i] = 0;
        s.entitiesSpeed[i] = 0;
    }
    // The seed rolling at (x, y), at rest.
    static void roll(Maze& s, double x, double y) {
        s.seedFreed = true;
        s.seed->setX(x);
        s.seed->setY(y);
        s.seedVelX = s.seedVelY = 0;
        s.seedJustHit = 0;
    }
};

// Only the creature of the lower index moves, by the overlap of the two radii, straight away from the
// other one.
TEST_F(Scene03MazeTest, OverlappingCreaturesArePushedApart) {
    struct Case {
        double dx, dy;          // creature 1 from creature 0
        double movedX, movedY;  // creature 0's move
    };
    // Radii 6 and 6: 12 apart at least.
    for (const Case& c : {Case{5, 0, -7, 0}, Case{3, 4, -4.2, -5.6}, Case{0, -8, 0, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        level_.reset();
        TearDown();
        SetUp();
        auto s = quietMaze();
        ASSERT_TRUE(s);
        place(*s, 0, FLOOR_X, FLOOR_Y);
        place(*s, 1, FLOOR_X + c.dx, FLOOR_Y + c.dy);
        tick();
        EXPECT_NEAR(s->entities[0]->x(), FLOOR_X + c.movedX, 0.02);
        EXPECT_NEAR(s->entities[0]->y(), FLOOR_Y + c.movedY, 0.02);
        EXPECT_DOUBLE_EQ(s->entities[1]->x(), FLOOR_X + c.dx);
        EXPECT_DOUBLE_EQ(s->entities[1]->y(), FLOOR_Y + c.dy);
        // Pushed, not set moving.
        EXPECT_DOUBLE_EQ(s->entitiesVelX[0], 0);
        EXPECT_DOUBLE_EQ(s->entitiesVelY[0], 0);
    }
}

// In a stream the drift to the right grows by 0.2 a frame and carries the creature; out of it, the
// drift shrinks by 0.2 a frame.
TEST_F(Scene03MazeTest, TheCurrentCarriesACreatureToTheRight) {
    auto s = quietMaze();
    ASSERT_TRUE(s);
    place(*s, 0, STREAM_X, STREAM_Y);
    tick();
    EXPECT_NEAR(s->entitiesSoftOffsetX[0], 0.2, 1e-9);
    tick();
    EXPECT_NEAR(s->entitiesSoftOffsetX[0], 0.4, 1e-9);
    EXPECT_NEAR(s->entities[0]->x(), STREAM_X + 0.2 + 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(s->entities[0]->y(), STREAM_Y);

    s->entities[0]->setX(FLOOR_X);
    s->entities[0]->setY(FLOOR_Y);
    tick();
    EXPECT_NEAR(s->entitiesSoftOffsetX[0], 0.2, 1e-9);
    EXPECT_NEAR(s->entities[0]->x(), FLOOR_X + 0.2, 1e-9);
}

// A light creature overlapping the rolling seed is sent off by the overlap (13 here: radii 6 and 17,
// 10 apart), unlimited; the seed goes on as before, falling.
TEST_F(Scene03MazeTest, TheSeedPushesALightCreatureAway) {
    auto s = quietMaze();
    ASSERT_TRUE(s);
    roll(*s, FLOOR_X, FLOOR_Y);
    place(*s, 0, FLOOR_X + 10, FLOOR_Y);
    tick();
    // Sent off at 13, moved by it and slowed once in the creature's own step.
    EXPECT_NEAR(s->entities[0]->x(), FLOOR_X + 10 + 13, 0.01);
    EXPECT_NEAR(s->entitiesVelX[0], 13 * 0.9, 0.01);
    EXPECT_NEAR(s->entitiesVelY[0], 0, 0.01);
    EXPECT_DOUBLE_EQ(s->seedVelX, 0);
    EXPECT_NEAR(s->seedVelY, 0.08 * 0.95, 1e-9);
}

// A heavy creature overlapping the seed knocks it straight away from itself, at the creature's speed
// of the frame before but at least 4; the creature itself is not moved by the seed.
TEST_F(Scene03MazeTest, AHeavyCreatureKnocksTheSeedAway) {
    struct Case {
        int creature;
        double speed;
        double knock;
    };
    for (const Case& c : {Case{6, 0, 4}, Case{7, 2.5, 4}, Case{8, 9, 9}}) {
        SCOPED_TRACE(c.creature);
        level_.reset();
        TearDown();
        SetUp();
        auto s = quietMaze();
        ASSERT_TRUE(s);
        roll(*s, DEN_X - 20, DEN_Y);
        place(*s, c.creature, DEN_X, DEN_Y);
        s->entitiesSpeed[c.creature] = c.speed;
        tick();
        // Knocked to the left, moved by it, then slowed once; no wall below, so it falls a little.
        EXPECT_NEAR(s->seedVelX, -c.knock * 0.95, 0.01);
        EXPECT_NEAR(s->seed->x(), DEN_X - 20 - c.knock, 0.01);
        EXPECT_NEAR(s->seedVelY, 0.08 * 0.95, 0.01);
        EXPECT_DOUBLE_EQ(s->entitiesVelX[c.creature], 0);
        EXPECT_DOUBLE_EQ(s->entitiesVelY[c.creature], 0);
    }
}

// A seated creature turns by less than a degree either way each frame and stays on its seat; the seed
// rolling into it still pushes it (its velocity), without moving it.
TEST_F(Scene03MazeTest, ASeatedCreatureWobblesOnItsSeat) {
    auto s = resumed([](Records& r) { r[3]["entity5trapped"] = 3; });
    ASSERT_TRUE(s);
    ASSERT_EQ(s->entitiesTrapped[5], 2);
    auto e = s->entities[5];
    const double x = e->x(), y = e->y();
    bool left = false, right = false;
    for (int frame = 0; frame < 40; ++frame) {
        const double before = e->rotation();
        tick();
        const double turn = std::remainder(e->rotation() - before, 360);
        EXPECT_GE(turn, -1);
        EXPECT_LT(turn, 1);
        left = left || turn < 0;
        right = right || turn > 0;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    EXPECT_DOUBLE_EQ(e->x(), x);
    EXPECT_DOUBLE_EQ(e->y(), y);

    roll(*s, x - 20, y);
    tick();
    EXPECT_GT(s->entitiesVelX[5], 0);
    EXPECT_DOUBLE_EQ(e->x(), x);
    EXPECT_DOUBLE_EQ(e->y(), y);
}

}  // namespace
}  // namespace verdigrove::level02::testing
