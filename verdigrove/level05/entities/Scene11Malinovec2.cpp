/*
 * Supplies bush 2's fixed rules to CellsBush: clip and key "m2" in scene record 11, three stops,
 * taps on channel 5, Kill::AtRest, and one back at state 0.
 */
#include "verdigrove/level05/entities/Scene11Malinovec2.h"

namespace verdigrove::level05::entities {

Scene11Malinovec2::Scene11Malinovec2() : CellsBush(cellsRules()) {}

Scene11Malinovec2::~Scene11Malinovec2() = default;

CellsBush::Rules Scene11Malinovec2::cellsRules() {
    // State 1's conditional row applies when "m1" is at 0 or 2 or the party is in cell 1. It
    // targets 0 by way of .after "stop3". Otherwise state 1 goes on to 2.
    return {.clip = "m2",
            .key = "m2",
            .record = 11,
            .stops = {"stop1", "stop2", "stop3"},
            .tapChannel = 5,
            .kill = Kill::AtRest,
            .backs = {{"back", 0, ""}},
            .moves = {{{0}, {{{"m1", {3}}}}, 0, true, {}, 0},
                      {{0}, {}, 1, false, {}, 16},
                      {{1},
                       CellsCondition::anyOf({{{"m1", {0, 2}}}, {{"exitId", {1}}}}),
                       0,
                       false,
                       {.after = "stop3"},
                       16},
                      {{1}, {}, 2, false, {}, 16},
                      {{2}, {}, 3, false, {}, 16},
                      {{3}, {}, 0, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
