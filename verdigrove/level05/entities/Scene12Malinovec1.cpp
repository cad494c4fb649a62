/*
 * Configures bush "m1" purely as data: cellsRules builds one Rules value and the constructor
 * passes it to the CellsBush base, with no method overridden.
 */
#include "verdigrove/level05/entities/Scene12Malinovec1.h"

namespace verdigrove::level05::entities {

Scene12Malinovec1::Scene12Malinovec1() : CellsBush(cellsRules()) {}

Scene12Malinovec1::~Scene12Malinovec1() = default;

CellsBush::Rules Scene12Malinovec1::cellsRules() {
    // Each move pairs starting key values with a condition. From 0 with "exitId" at 1, or from 1
    // with "exitId" at 2, the move keeps the value where it is and sets its flag. Otherwise the
    // plain moves turn 0 into 1 and 1 into 0.
    return {.clip = "m1",
            .key = "m1",
            .record = 12,
            .stops = {"stop"},
            .tapChannel = 4,
            .kill = Kill::Never,
            .backs = {{"back", 0, ""}, {"back2", 1, "stop"}},
            .moves = {{{0}, {{{"exitId", {1}}}}, 0, true, {}, 0},
                      {{0}, {}, 1, false, {}, 16},
                      {{1}, {{{"exitId", {2}}}}, 1, true, {}, 0},
                      {{1}, {}, 0, false, {}, 16}}};
}

}  // namespace verdigrove::level05::entities
