/*
 * Configures bush "m2" as data for the CellsBush base, stored under its own key in record 12,
 * tapped on channel 5, with Kill::AtRest.
 */
#include "verdigrove/level05/entities/Scene12Malinovec2.h"

namespace verdigrove::level05::entities {

Scene12Malinovec2::Scene12Malinovec2() : CellsBush(cellsRules()) {}

Scene12Malinovec2::~Scene12Malinovec2() = default;

CellsBush::Rules Scene12Malinovec2::cellsRules() {
    // The first move uses anyOf, so either "exitId" at 3 or "m3" at 0 holds the value at 0 with
    // the flag set. Reading bush 3's key here is what ties the two bushes together.
    return {.clip = "m2",
            .key = "m2",
            .record = 12,
            .stops = {"stop"},
            .tapChannel = 5,
            .kill = Kill::AtRest,
            .backs = {{"back", 0, ""}},
            .moves = {{{0}, CellsCondition::anyOf({{{"exitId", {3}}}, {{"m3", {0}}}}), 0, true, {}, 0},
                      {{0}, {}, 1, false, {}, 16},
                      {{1}, {}, 0, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
