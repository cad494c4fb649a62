/*
 * Configures bush "m5" with five stop labels. cellsRules gives the CellsBush base its move table,
 * and effect handles the one effect id, GIVE_BACK, which only the move from value 3 carries. That
 * effect reaches through Level05Scene12 to hide bush 8 and show bushes 6 and 5, reversing what
 * bush 6's swap does.
 */
#include "verdigrove/level05/entities/Scene12Malinovec5.h"

#include "verdigrove/level05/entities/Scene12Malinovec6.h"
#include "verdigrove/level05/entities/Scene12Malinovec8.h"
#include "verdigrove/level05/scenes/Level05Scene12.h"

namespace verdigrove::level05::entities {

Scene12Malinovec5::Scene12Malinovec5() : CellsBush(cellsRules()) {}

Scene12Malinovec5::~Scene12Malinovec5() = default;

CellsBush::Rules Scene12Malinovec5::cellsRules() {
    // The clause "exitId" at 6 or 7 is built once and used by the move that holds value 0 with its
    // flag set.
    const CellsCondition::Clause lastCells{{"exitId", {6, 7}}};
    // The moves carry trailing numbers 0, 16, 13 and 14. Only the move from value 3 to 4 also
    // names GIVE_BACK, so effect sees that id from no other move.
    return {.clip = "m5",
            .key = "m5",
            .record = 12,
            .stops = {"stop1", "stop2", "stop3", "stop4", "stop5"},
            .tapChannel = 5,
            .kill = Kill::Never,
            .backs = {{"back", 0, ""}, {"back2", 4, "stop4"}},
            .moves = {{{2, 4}, {{{"m6", {0}}, {"exitId", {6, 7}}}}, 4, true, {.after = "stop4"}, 0},
                      {{0}, {lastCells}, 0, true, {}, 0},
                      {{2}, {{{"m6", {0}}}}, 5, false, {.after = "stop4"}, 16},
                      {{2, 4}, {{{"exitId", {6}}}}, 3, false, {.after = "stop2"}, 16},
                      {{5}, {{{"exitId", {4}}}}, 2, false, {.after = "stop1"}, 16},
                      {{3}, {}, 4, false, {}, 13, GIVE_BACK},
                      {{0}, {}, 1, false, {}, 14},
                      {{1}, {}, 2, false, {}, 14},
                      {{2}, {}, 3, false, {}, 14},
                      {{4}, {}, 5, false, {}, 14},
                      {{5}, {}, 0, false, {}, 14},
                      {{OTHER}, {}, NO_KEY, false, {}, 14}}};
}

void Scene12Malinovec5::effect(int id) {
    // Any other id is ignored.
    if (id != GIVE_BACK) return;
    auto scene = sceneAs<scenes::Level05Scene12>();
    // Null bush pointers in the scene are skipped. Bush 5 shows itself unconditionally.
    if (scene->malinovec8) scene->malinovec8->hide();
    if (scene->malinovec6) scene->malinovec6->show();
    show();
}

}  // namespace verdigrove::level05::entities
