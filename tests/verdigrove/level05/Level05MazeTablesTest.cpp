// The underwater maze's rules as tables: the steering's bands and edge distances, the arrow's
// rotations, the arm's reach, scene 40's stretch levels, and the maze's own tables read as a whole
// (every exit has its way back, every arrival comes from a neighbour, the exit flags of each scene).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "verdigrove/level05/MazeTables.h"
#include "verdigrove/level05/scenes/Level05MazeScene.h"
#include "verdigrove/level05/scenes/Level05Scene40.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05MazeScene;
using MazeDir = MazeTables::Direction;

TEST(Level05MazeSteering, BandsColumnsAndEdgeDistances) {
    struct Case {
        double x, y;
        int split;
        int direction;
        int distance;
    };
    const std::vector<Case> cases = {
        {50, 300, 0, MazeDir::LEFT, 50},             // near the left edge, middle band
        {480, 300, 0, MazeDir::RIGHT, 300},          // the middle: right, but far from every edge
        {300, 160, 0, MazeDir::LEFT, 160},           // y 160 is the middle band
        {300, 440, 0, MazeDir::BOTTOM, 160},         // y 440 is the bottom band
        {200, 50, 0, MazeDir::TOP, 50},              // x 200 is the middle column
        {199.9, 50, 0, MazeDir::TOP_LEFT, 50},       //
        {760, 50, 0, MazeDir::TOP_RIGHT, 50},        // x 760 is the right-hand column
        {200, 550, 0, MazeDir::BOTTOM, 50},          //
        {760, 550, 0, MazeDir::BOTTOM_RIGHT, 50},    //
        {150, 550, 0, MazeDir::BOTTOM_LEFT, 50},     //
        {480, 300.5, 0, MazeDir::RIGHT, 299},        // the middle band splits at x 480
        {479.9, 300, 0, MazeDir::LEFT, 300},         //
        {500, 550, 0, MazeDir::BOTTOM, 50},          // scene 28: bottom
        {500, 550, 350, MazeDir::BOTTOM_RIGHT, 50},  // scene 41: bottom-right
        {350, 550, 350, MazeDir::BOTTOM, 50},        // scene 41: x 350 is still bottom
        {100, 590, 350, MazeDir::BOTTOM, 10},        // scene 41 has no bottom-left
        {480, 99.9, 0, MazeDir::TOP, 99},            // truncated: near
        {480, 100, 0, MazeDir::TOP, 100},            // not near
        {0, 300, 0, MazeDir::LEFT, 0},               //
        {1000, 300, 0, MazeDir::RIGHT, -40},         // beyond the right edge
        {480, 650, 0, MazeDir::BOTTOM, -50},         // beyond the bottom edge
        {480, std::nan(""), 0, MazeDir::BOTTOM, 0},  // not a number counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " split " << c.split);
        EXPECT_EQ(Level05MazeScene::direction(c.x, c.y, c.split), c.direction);
        EXPECT_EQ(Level05MazeScene::edgeDistance(c.x, c.y), c.distance);
    }
}

TEST(Level05MazeSteering, TheArrowPointsTheWayOfItsDirection) {
    const std::map<int, double> rotations = {{MazeDir::TOP_LEFT, 45},      {MazeDir::TOP, 90},
                                             {MazeDir::TOP_RIGHT, 135},    {MazeDir::RIGHT, 180},
                                             {MazeDir::BOTTOM_RIGHT, 225}, {MazeDir::BOTTOM, 270},
                                             {MazeDir::BOTTOM_LEFT, 315},  {MazeDir::LEFT, 0}};
    for (const auto& [direction, rotation] : rotations)
        EXPECT_EQ(Level05MazeScene::arrowRotation(direction), rotation) << direction;
}

TEST(Level05MazeArm, TheArmReachesFromItsAnchorToItsTarget) {
    struct Case {
        platform::Point anchor, target;
        double rotation, scaleY;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {0, 500}, 0, 1},               // straight down: the art's own axis
        {{100, 100}, {400, 500}, -36.8699, 1},  // down and right, 500 long
        {{300, 200}, {50, 200}, 90, 0.5},       // to the left, half long
        {{300, 200}, {300, 200}, -90, 0},       // anchor and target at one point
    };
    for (const auto& c : cases) {
        const auto pose = Level05MazeScene::armPose(c.anchor, c.target);
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-4);
        EXPECT_NEAR(pose.scaleY, c.scaleY, 1e-9);
        // Turned and stretched so, the 500-unit art ends at the target.
        const double radians = (pose.rotation + 90) / 57.29577951308232;
        EXPECT_NEAR(c.anchor.x + std::cos(radians) * 500 * pose.scaleY, c.target.x, 1e-6);
        EXPECT_NEAR(c.anchor.y + std::sin(radians) * 500 * pose.scaleY, c.target.y, 1e-6);
    }
}

TEST(Level05MazeArm, Scene40StretchLevelsByTheArmsLength) {
    const std::vector<std::pair<double, int>> cases = {{0, 1},   {599, 1}, {649, 1}, {650, 2}, {699.9, 2},
                                                       {700, 3}, {750, 4}, {799, 4}, {800, 5}, {5000, 5}};
    for (const auto& [distance, level] : cases)
        EXPECT_EQ(scenes::Level05Scene40::stretchLevel(distance), level) << distance;
}

int mazeOpposite(int direction) {
    return (direction + 4) % 8;
}

TEST(Level05MazeTables, EveryExitLeadsToAGridNeighbourThatLeadsBack) {
    const std::set<int> steered = {28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
    EXPECT_EQ(MazeTables::exits().size(), 62u);
    for (const auto& exit : MazeTables::exits()) {
        SCOPED_TRACE(::testing::Message() << exit.scene << " -> " << exit.target);
        if (!steered.count(exit.target)) {
            // Up to the dock and up to the surfacing place.
            EXPECT_TRUE((exit.scene == 28 && exit.target == 19 && exit.direction == MazeDir::TOP) ||
                        (exit.scene == 35 && exit.target == 31 && exit.direction == MazeDir::TOP));
            continue;
        }
        const auto* back = MazeTables::exitTo(exit.target, exit.scene);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->direction, mazeOpposite(exit.direction));
        // Off the stage, and twice as long from 32 and 41.
        EXPECT_TRUE(exit.x <= -100 || exit.x >= 1060 || exit.y <= -60 || exit.y >= 700);
        EXPECT_EQ(exit.time, exit.scene == 32 || exit.scene == 41 ? 2.0 : 1.0);
    }
}

TEST(Level05MazeTables, ArrivalsComeFromTheNeighboursTheDockAndTheSurface) {
    EXPECT_EQ(MazeTables::arrivals().size(), 62u);
    for (const auto& row : MazeTables::scenes()) {
        std::set<int> from;
        for (const auto& arrival : MazeTables::arrivals())
            if (arrival.scene == row.id) from.insert(arrival.from);
        std::set<int> neighbours;
        for (const auto& exit : MazeTables::exits())
            if (exit.scene == row.id && exit.target != 19 && exit.target != 31)
                neighbours.insert(exit.target);
        if (row.id == 28) neighbours.insert(19);
        if (row.id == 35) neighbours.insert(31);
        EXPECT_EQ(from, neighbours) << row.id;
    }
    const auto* dive = MazeTables::arrivalFrom(28, 19);
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(dive->duration, 5);
    EXPECT_EQ(MazeTables::arrivalFrom(28, 28), nullptr);
}

TEST(Level05MazeTables, ExitFlagsOfEveryScene) {
    const std::map<int, std::array<int, 8>> flags = {
        {28, {0, 1, 0, 1, 1, 1, 1, 1}}, {29, {0, 0, 0, 1, 1, 1, 0, 1}}, {30, {0, 0, 0, 0, 1, 1, 1, 1}},
        {32, {1, 1, 1, 1, 1, 1, 0, 0}}, {33, {1, 1, 1, 1, 1, 1, 1, 1}}, {34, {1, 1, 0, 1, 1, 1, 1, 1}},
        {35, {1, 1, 0, 0, 0, 1, 1, 1}}, {36, {0, 1, 1, 1, 0, 0, 0, 0}}, {37, {1, 1, 1, 1, 0, 1, 0, 1}},
        {38, {1, 1, 1, 1, 0, 1, 0, 1}}, {39, {1, 1, 0, 0, 0, 0, 0, 1}}, {40, {0, 1, 0, 0, 0, 0, 0, 0}},
        {41, {0, 0, 0, 1, 1, 0, 0, 0}}, {42, {0, 1, 0, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(MazeTables::scenes().size(), flags.size());
    for (const auto& [scene, expected] : flags)
        EXPECT_EQ(MazeTables::travelScenes(scene), expected) << scene;
}

TEST(Level05MazeTables, TurnedBackExitsAreExitsOfScenesThatPlaceTheArm) {
    EXPECT_EQ(MazeTables::turnBacks().size(), 8u);
    for (const auto& back : MazeTables::turnBacks()) {
        EXPECT_NE(MazeTables::exitTo(back.scene, back.target), nullptr);
        EXPECT_TRUE(MazeTables::scene(back.scene).placesArm);
    }
    EXPECT_THROW(MazeTables::scene(31), platform::RangeError);
}

}  // namespace
}  // namespace verdigrove::level05::testing
