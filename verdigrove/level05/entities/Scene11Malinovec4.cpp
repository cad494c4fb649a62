/*
 * Supplies bush 4's fixed rules to CellsBush: clip and key "m4" in scene record 11, a single stop,
 * taps on channel 5, Kill::Never, and one back at state 0.
 */
#include "verdigrove/level05/entities/Scene11Malinovec4.h"

namespace verdigrove::level05::entities {

Scene11Malinovec4::Scene11Malinovec4() : CellsBush(cellsRules()) {}

Scene11Malinovec4::~Scene11Malinovec4() = default;

CellsBush::Rules Scene11Malinovec4::cellsRules() {
    // State 0 holds when "exitId" is 6. Otherwise states 0 and 1 alternate.
    return {.clip = "m4",
            .key = "m4",
            .record = 11,
            .stops = {"stop"},
            .tapChannel = 5,
            .kill = Kill::Never,
            .backs = {{"back", 0, ""}},
            .moves = {{{0}, {{{"exitId", {6}}}}, 0, true, {}, 0},
                      {{0}, {}, 1, false, {}, 16},
                      {{1}, {}, 0, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
