/*
 * Holds the underwater maze's fixed data as static tables: per-scene settings, entry glides keyed
 * by scene and previous scene, exits keyed by scene and direction or target, and turn-backs toward
 * some targets. Each table is built once on first use. The lookups scan it linearly and return the
 * first matching row, or null. The exception is `scene`, which throws for an id without a row.
 * `travelScenes` derives a per-direction flag array from the exits.
 */
#include "verdigrove/level05/MazeTables.h"

#include "platform/core/Error.h"
#include "platform/values/Text.h"

namespace verdigrove::level05 {

namespace {
using MazeBob = MazeTables::Bobbing;
using MazeDir = MazeTables::Direction;

// The first row of a table that matches, or null.
template <class Row, class Match>
const Row* mazeRowWhere(const std::vector<Row>& rows, Match match) {
    // The first match wins, so a later row with the same key would never be found.
    for (const auto& row : rows)
        if (match(row)) return &row;
    return nullptr;
}

}  // namespace

// There is no row for 31 or 19, so `scene` throws for those ids. Only scene 32 logs distance, only
// 41 has a bottom split, and only 40 glides after steering.
const std::vector<MazeTables::Scene>& MazeTables::scenes() {
    // id, creatures, hides the arm, loops, bobbing, places the arm, mouth offset, bottom split,
    // logs distance, enters after the glide, glides after steering
    static const std::vector<Scene> rows{
        {28,
         7,
         true,
         {{"19potvora2", 8}, {"19potvora1", 7}},
         MazeBob::Full,
         true,
         43,
         0,
         false,
         false,
         false},
        {29, 13, true, {{"19potvora2", 8}}, MazeBob::Full, true, 29, 0, false, false, false},
        // The arm is shown as the movie has it, also before it is won.
        {30,
         7,
         false,
         {{"19potvora3", 9}, {"19potvora7", 13}},
         MazeBob::BodyOnly,
         true,
         29,
         0,
         false,
         false,
         false},
        {32,
         12,
         true,
         {{"19potvora4", 10}, {"19potvora5", 11}, {"19potvora6", 12}},
         MazeBob::Full,
         true,
         27,
         0,
         true,
         false,
         false},
        {33,
         12,
         true,
         {{"19potvora5", 11}, {"19potvora6", 12}},
         MazeBob::Full,
         true,
         2,
         0,
         false,
         false,
         false},
        {34, 18, false, {{"19potvora4", 10}}, MazeBob::BodyOnly, false, 0, 0, false, false, false},
        {35, 20, false, {{"19potvora3", 9}}, MazeBob::BodyOnly, false, 0, 0, false, false, false},
        {36,
         17,
         true,
         {{"19potvora0", 6}, {"19potvora1", 7}},
         MazeBob::Full,
         true,
         27,
         0,
         false,
         false,
         false},
        {37,
         11,
         true,
         {{"19potvora1", 7}, {"19potvora7", 13}},
         MazeBob::Full,
         true,
         27,
         0,
         false,
         false,
         false},
        {38,
         10,
         false,
         {{"19potvora1", 7}, {"19potvora2", 8}, {"19potvora7", 13}},
         MazeBob::BodyOnly,
         false,
         0,
         0,
         false,
         false,
         false},
        {39,
         8,
         false,
         {{"19potvora3", 9}, {"19potvora5", 11}},
         MazeBob::BodyOnly,
         false,
         0,
         0,
         false,
         false,
         false},
        {40, 8, true, {{"19potvora7", 13}}, MazeBob::ArmWhileTowing, true, 2, 0, false, true, true},
        // The tongue creature's scene shows or hides the arm by a rule of its own.
        {41, 5, false, {}, MazeBob::BodyOnly, true, 31, 350, false, true, false},
        {42, 8, false, {}, MazeBob::BodyOnly, false, 0, 0, false, false, false},
    };
    // The same vector is returned on every call, so pointers and references into it stay valid.
    return rows;
}

// Rows: scene, previous scene, start x, start y, tilt, glide length. The start points use the exit
// edges' values: x -100 on the left, 1100 on the right, y -100 at the top, 700 at the bottom. For
// example, entering 28 from 29 starts at (-100, 365), the left side, tilted 30. The dive from 19
// is the only row with a length of 5; all others use 2.
const std::vector<MazeTables::Arrival>& MazeTables::arrivals() {
    static const std::vector<Arrival> rows{
        // The dive from the dock sinks in from above, slowly.
        {28, 19, 480, -91, 0, 5},
        {28, 29, -100, 365, 30, 2},
        {28, 30, 1100, 365, -30, 2},
        {28, 32, -100, 700, 20, 2},
        {28, 33, 480, 700, 10, 2},
        {28, 34, 1100, 700, -20, 2},
        {29, 28, 1060, 265, -30, 2},
        {29, 32, 480, 700, 30, 2},
        {29, 33, 1100, 700, -30, 2},
        {29, 41, -100, 410, 30, 2},
        {30, 28, -100, 400, 30, 2},
        {30, 33, -100, 700, 30, 2},
        {30, 34, 480, 700, 10, 2},
        {30, 35, 1100, 700, -30, 2},
        {32, 28, 1060, -100, 10, 2},
        {32, 29, 480, -100, -20, 2},
        {32, 33, 1100, 300, -20, 2},
        {32, 36, 680, 700, 0, 2},
        {32, 37, 1100, 700, -20, 2},
        {32, 41, 250, -100, 20, 2},
        {33, 28, 480, -100, 10, 2},
        {33, 29, -100, -100, 30, 2},
        {33, 30, 1100, -100, -30, 2},
        {33, 32, -100, 400, 30, 2},
        {33, 34, 1100, 400, -30, 2},
        {33, 36, -100, 700, 30, 2},
        {33, 37, 480, 700, -10, 2},
        {33, 38, 1100, 700, -30, 2},
        {34, 28, -100, -100, 30, 2},
        {34, 30, 480, -100, 10, 2},
        {34, 33, -100, 350, 30, 2},
        {34, 35, 1100, 350, -30, 2},
        {34, 37, -100, 700, 30, 2},
        {34, 38, 480, 700, 10, 2},
        {34, 39, 1100, 700, -30, 2},
        {35, 30, -100, 150, 30, 2},
        // The descent from the surfacing place.
        {35, 31, 660, -60, -10, 2},
        {35, 34, -100, 400, 10, 2},
        {35, 38, -100, 700, -30, 2},
        {35, 39, 480, 700, -30, 2},
        {36, 32, 680, -100, 10, 2},
        {36, 33, 1100, -100, 30, 2},
        {36, 37, 1100, 200, -30, 2},
        {37, 32, -100, -100, 30, 2},
        {37, 33, 480, -100, 10, 2},
        {37, 34, 1100, -100, -30, 2},
        {37, 36, -100, 200, 30, 2},
        {37, 38, 1100, 400, -30, 2},
        {37, 40, 680, 700, 30, 2},
        {38, 33, -100, -100, 30, 2},
        {38, 34, 480, -100, 10, 2},
        {38, 35, 1100, -100, -30, 2},
        {38, 37, -100, 400, 30, 2},
        {38, 39, 1100, 400, -30, 2},
        {38, 42, 480, 700, 20, 2},
        {39, 34, -100, -100, 30, 2},
        {39, 35, 480, -100, 10, 2},
        {39, 38, -100, 400, 30, 2},
        {40, 37, 480, -100, -20, 2},
        {41, 29, 1060, 410, -20, 2},
        {41, 32, 1060, 700, -20, 2},
        {42, 38, 690, -100, 20, 2},
    };
    // `arrivalFrom` finds nothing for a pair that has no row here, so a caller must handle a null
    // result.
    return rows;
}

// Rows: scene, direction, target, length factor, end x, end y, tilt. The coordinates follow the
// direction: every `LEFT` exit ends at x -100, `RIGHT` at 1060 or 1100, `TOP` at y -100 or -60,
// and `BOTTOM` at 700. Exits to the left and upper left mostly tilt negative and those to the
// right positive.
const std::vector<MazeTables::Exit>& MazeTables::exits() {
    static const std::vector<Exit> rows{
        {28, MazeDir::TOP, 19, 1, 480, -100, 0},
        {28, MazeDir::LEFT, 29, 1, -100, 365, -20},
        {28, MazeDir::RIGHT, 30, 1, 1100, 365, 20},
        {28, MazeDir::BOTTOM_LEFT, 32, 1, -100, 700, -30},
        {28, MazeDir::BOTTOM, 33, 1, 480, 700, 10},
        {28, MazeDir::BOTTOM_RIGHT, 34, 1, 1100, 700, 30},
        {29, MazeDir::RIGHT, 28, 1, 1060, 265, 20},
        {29, MazeDir::BOTTOM, 32, 1, 480, 700, 10},
        {29, MazeDir::BOTTOM_RIGHT, 33, 1, 1060, 700, 30},
        {29, MazeDir::LEFT, 41, 1, -100, 410, -20},
        {30, MazeDir::LEFT, 28, 1, -100, 400, -30},
        {30, MazeDir::BOTTOM_LEFT, 33, 1, -100, 700, -30},
        {30, MazeDir::BOTTOM, 34, 1, 480, 700, 10},
        {30, MazeDir::BOTTOM_RIGHT, 35, 1, 1100, 700, 30},
        // Scene 32's glides off take twice as long.
        {32, MazeDir::TOP_RIGHT, 28, 2, 1060, -100, 30},
        {32, MazeDir::TOP, 29, 2, 480, -100, -10},
        {32, MazeDir::RIGHT, 33, 2, 1100, 360, 30},
        {32, MazeDir::BOTTOM, 36, 2, 680, 700, 10},
        {32, MazeDir::BOTTOM_RIGHT, 37, 2, 1100, 700, 30},
        {32, MazeDir::TOP_LEFT, 41, 2, 250, -100, -20},
        {33, MazeDir::TOP, 28, 1, 480, -100, -10},
        {33, MazeDir::TOP_LEFT, 29, 1, -100, -100, -30},
        {33, MazeDir::TOP_RIGHT, 30, 1, 1100, -100, 30},
        {33, MazeDir::LEFT, 32, 1, -100, 400, -30},
        {33, MazeDir::RIGHT, 34, 1, 1100, 300, 30},
        {33, MazeDir::BOTTOM_LEFT, 36, 1, -100, 700, -30},
        {33, MazeDir::BOTTOM, 37, 1, 480, 700, 10},
        {33, MazeDir::BOTTOM_RIGHT, 38, 1, 1100, 700, 30},
        {34, MazeDir::TOP_LEFT, 28, 1, -100, -100, -30},
        {34, MazeDir::TOP, 30, 1, 480, -100, -10},
        {34, MazeDir::LEFT, 33, 1, -100, 400, -30},
        {34, MazeDir::RIGHT, 35, 1, 1100, 400, 30},
        {34, MazeDir::BOTTOM_LEFT, 37, 1, -100, 700, -30},
        // Tilted the other way than the other glides straight down.
        {34, MazeDir::BOTTOM, 38, 1, 480, 700, -10},
        {34, MazeDir::BOTTOM_RIGHT, 39, 1, 1100, 700, 30},
        {35, MazeDir::LEFT, 34, 1, -100, 400, -30},
        {35, MazeDir::TOP_LEFT, 30, 1, -100, 150, -30},
        // Up to the surfacing place.
        {35, MazeDir::TOP, 31, 1, 660, -60, 20},
        {35, MazeDir::BOTTOM_LEFT, 38, 1, -100, 700, -30},
        {35, MazeDir::BOTTOM, 39, 1, 480, 700, 10},
        {36, MazeDir::TOP, 32, 1, 680, -100, -10},
        {36, MazeDir::TOP_RIGHT, 33, 1, 1100, -100, 30},
        {36, MazeDir::RIGHT, 37, 1, 1100, 200, 30},
        {37, MazeDir::TOP_LEFT, 32, 1, -100, -100, -30},
        {37, MazeDir::TOP, 33, 1, 480, -100, -10},
        {37, MazeDir::TOP_RIGHT, 34, 1, 1100, -100, 30},
        {37, MazeDir::LEFT, 36, 1, -100, 200, -30},
        {37, MazeDir::RIGHT, 38, 1, 1100, 360, 30},
        {37, MazeDir::BOTTOM, 40, 1, 680, 700, 20},
        {38, MazeDir::TOP_LEFT, 33, 1, -100, -100, -30},
        {38, MazeDir::TOP, 34, 1, 480, -100, -10},
        {38, MazeDir::TOP_RIGHT, 35, 1, 1100, -100, 30},
        {38, MazeDir::LEFT, 37, 1, -100, 400, -30},
        {38, MazeDir::RIGHT, 39, 1, 1100, 400, 30},
        {38, MazeDir::BOTTOM, 42, 1, 480, 700, 20},
        {39, MazeDir::TOP_LEFT, 34, 1, -100, -100, -30},
        {39, MazeDir::TOP, 35, 1, 480, -100, -10},
        {39, MazeDir::LEFT, 38, 1, -100, 350, -30},
        {40, MazeDir::TOP, 37, 1, 490, -100, 20},
        {41, MazeDir::RIGHT, 29, 2, 1060, 410, 20},
        {41, MazeDir::BOTTOM_RIGHT, 32, 2, 1060, 700, 20},
        {42, MazeDir::TOP, 38, 1, 690, -100, -10},
    };
    // Scenes 32 and 41 use factor 2; every other exit uses 1.
    return rows;
}

// Only scenes 28, 33 and 37 have turn-backs, and only toward the listed targets; `turnBackTo`
// returns null everywhere else. Each scene's rows share their last two numbers and their tilt.
const std::vector<MazeTables::TurnBack>& MazeTables::turnBacks() {
    static const std::vector<TurnBack> rows{
        // Scene 28 lunges at 20° whichever way the exit lies, the way up included.
        {28, 34, 800, 480, 20, 480, 350}, {28, 30, 850, 370, 20, 480, 350}, {28, 19, 480, 150, 20, 480, 350},
        {33, 38, 850, 470, 30, 496, 285}, {33, 34, 850, 300, 30, 496, 285}, {33, 30, 850, 150, 30, 496, 285},
        {37, 38, 850, 380, 30, 480, 217}, {37, 34, 850, 150, 30, 480, 217},
    };
    return rows;
}

// Unlike the other lookups this one never returns null: an id without a row, such as 31, raises a
// `RangeError` naming the id.
const MazeTables::Scene& MazeTables::scene(int id) {
    for (const auto& row : scenes())
        if (row.id == id) return row;
    throw platform::RangeError(platform::cat("no maze scene ", id));
}

// The previous id is compared by exact equality after conversion to double, so a fractional or
// unknown id matches no row and gives null.
const MazeTables::Arrival* MazeTables::arrivalFrom(int sceneId, double previousSceneId) {
    return mazeRowWhere(
        arrivals(), [&](const Arrival& row) { return row.scene == sceneId && row.from == previousSceneId; });
}

// Gives the first exit of the scene in that direction, or null where the scene has no exit that
// way.
const MazeTables::Exit* MazeTables::exitAt(int sceneId, int direction) {
    return mazeRowWhere(exits(),
                        [&](const Exit& row) { return row.scene == sceneId && row.direction == direction; });
}

// Gives the first exit of the scene that leads to `target`, or null if the two are not linked in
// this direction.
const MazeTables::Exit* MazeTables::exitTo(int sceneId, int target) {
    return mazeRowWhere(exits(),
                        [&](const Exit& row) { return row.scene == sceneId && row.target == target; });
}

const MazeTables::TurnBack* MazeTables::turnBackTo(int sceneId, int target) {
    return mazeRowWhere(turnBacks(),
                        [&](const TurnBack& row) { return row.scene == sceneId && row.target == target; });
}

// Starts all zero and sets 1 at each direction that has an exit row, so a scene without exits gets
// all zeros. Example: scene 40 has only a `TOP` exit, so only the `TOP` slot is 1. The enum value
// indexes the array directly and must stay below `DIRECTIONS`.
std::array<int, MazeTables::DIRECTIONS> MazeTables::travelScenes(int sceneId) {
    std::array<int, DIRECTIONS> flags{};
    for (const auto& row : exits())
        if (row.scene == sceneId) flags[size_t(row.direction)] = 1;
    return flags;
}

}  // namespace verdigrove::level05
