/*
 * Configures bush 7 with empty clip and key names, which the scene fills through setMovieName. Its
 * one move covers the values 0, 1 and OTHER with NO_KEY and the trailing number 13.
 */
#include "verdigrove/level05/entities/Scene12Malinovec7.h"

namespace verdigrove::level05::entities {

Scene12Malinovec7::Scene12Malinovec7() : CellsBush(cellsRules()) {}

Scene12Malinovec7::~Scene12Malinovec7() = default;

CellsBush::Rules Scene12Malinovec7::cellsRules() {
    return {.clip = "",
            .key = "",
            .record = 12,
            .stops = {"stop"},
            .tapChannel = 4,
            .kill = Kill::Never,
            .backs = {},
            .moves = {{{0, 1, OTHER}, {}, NO_KEY, false, {}, 13}}};
}

}  // namespace verdigrove::level05::entities
