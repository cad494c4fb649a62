/*
 * Configures bush "m3" as data for the CellsBush base, mirroring bush 2: record 12, tap channel 4,
 * Kill::AtRest, and a single "back2" entry at value 1.
 */
#include "verdigrove/level05/entities/Scene12Malinovec3.h"

namespace verdigrove::level05::entities {

Scene12Malinovec3::Scene12Malinovec3() : CellsBush(cellsRules()) {}

Scene12Malinovec3::~Scene12Malinovec3() = default;

CellsBush::Rules Scene12Malinovec3::cellsRules() {
    // The first move holds the value at 1 with its flag set while "exitId" is 3 or "m2" is 1, the
    // mirror of bush 2's condition on "m3" at 0.
    return {.clip = "m3",
            .key = "m3",
            .record = 12,
            .stops = {"stop"},
            .tapChannel = 4,
            .kill = Kill::AtRest,
            .backs = {{"back2", 1, "stop"}},
            .moves = {{{1}, CellsCondition::anyOf({{{"exitId", {3}}}, {{"m2", {1}}}}), 1, true, {}, 0},
                      {{1}, {}, 0, false, {}, 16},
                      {{0}, {}, 1, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
