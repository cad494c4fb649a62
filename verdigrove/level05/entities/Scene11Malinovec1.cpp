/*
 * Supplies bush 1's fixed rules to CellsBush: clip and key "m1" in scene record 11, three stops,
 * taps on channel 4, Kill::AtRest, and backs tied to states 1 and 3.
 */
#include "verdigrove/level05/entities/Scene11Malinovec1.h"

namespace verdigrove::level05::entities {

Scene11Malinovec1::Scene11Malinovec1() : CellsBush(cellsRules()) {}

Scene11Malinovec1::~Scene11Malinovec1() = default;

CellsBush::Rules Scene11Malinovec1::cellsRules() {
    // The row for "m2" at 0 sends state 2 back to 1 with .frame 2. The plain row after it sends
    // state 2 on to 3.
    return {.clip = "m1",
            .key = "m1",
            .record = 11,
            .stops = {"stop1", "stop2", "stop3"},
            .tapChannel = 4,
            .kill = Kill::AtRest,
            .backs = {{"back", 1, "stop1"}, {"back2", 3, "stop3"}},
            .moves = {{{0}, {}, 1, false, {}, 16},
                      {{1}, CellsCondition::anyOf({{{"m2", {2}}}, {{"exitId", {1}}}}), 1, true, {}, 0},
                      {{1}, {}, 2, false, {}, 16},
                      {{2}, {{{"m2", {0}}}}, 1, false, {.frame = 2}, 16},
                      {{2}, {}, 3, false, {}, 16},
                      {{3}, {{{"exitId", {1}}}}, 3, true, {}, 0},
                      {{3}, {}, 0, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
