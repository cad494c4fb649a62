/*
 * Supplies bush 5's fixed rules to CellsBush: clip and key "m5" in scene record 11, a single stop,
 * taps on channel 4, Kill::Never, and one back at state 1.
 */
#include "verdigrove/level05/entities/Scene11Malinovec5.h"

namespace verdigrove::level05::entities {

Scene11Malinovec5::Scene11Malinovec5() : CellsBush(cellsRules()) {}

Scene11Malinovec5::~Scene11Malinovec5() = default;

CellsBush::Rules Scene11Malinovec5::cellsRules() {
    // State 1 holds when "exitId" is 7. Otherwise states 0 and 1 alternate.
    return {.clip = "m5",
            .key = "m5",
            .record = 11,
            .stops = {"stop"},
            .tapChannel = 4,
            .kill = Kill::Never,
            .backs = {{"back", 1, "stop"}},
            .moves = {{{0}, {}, 1, false, {}, 16},
                      {{1}, {{{"exitId", {7}}}}, 1, true, {}, 0},
                      {{1}, {}, 0, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
