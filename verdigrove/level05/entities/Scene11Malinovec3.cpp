/*
 * Supplies bush 3's fixed rules to CellsBush: clip and key "m3" in scene record 11, three stops,
 * taps on channel 4, Kill::Never, and backs tied to states 1 and 3.
 */
#include "verdigrove/level05/entities/Scene11Malinovec3.h"

namespace verdigrove::level05::entities {

Scene11Malinovec3::Scene11Malinovec3() : CellsBush(cellsRules()) {}

Scene11Malinovec3::~Scene11Malinovec3() = default;

CellsBush::Rules Scene11Malinovec3::cellsRules() {
    // The OTHER row lists every cell but 3, which is how a tap while the bush moves plays it on
    // unless the party stands in cell 3.
    return {.clip = "m3",
            .key = "m3",
            .record = 11,
            .stops = {"stop1", "stop2", "stop3"},
            .tapChannel = 4,
            .kill = Kill::Never,
            .backs = {{"back", 1, "stop1"}, {"back2", 3, "stop3"}},
            .moves = {{{0}, {}, 1, false, {}, 16},
                      {{1}, {{{"exitId", {3}}}}, 1, true, {}, 0},
                      {{1}, {}, 2, false, {}, 16},
                      {{2}, {}, 3, false, {}, 16},
                      {{3}, {{{"exitId", {3}}}}, 3, true, {}, 0},
                      {{3}, {}, 0, false, {}, 16},
                      {{OTHER}, {{{"exitId", {0, 1, 2, 4, 5, 6, 7}}}}, NO_KEY, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
