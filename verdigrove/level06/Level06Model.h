#pragma once

#include "verdigrove/core/DefaultRecords.h"
#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level06 {

// The scene states of level 6, the final level: record 0 is level-wide (where the party is; inside a
// place `exitId` is also the stage reached there, so a save resumes at it), record N belongs to scene N
// (1 the hub of six mouths, 2 … 10 the places, the outro and the epilogue).
//
// The lantern's light is `lampionSvetlo` of record 1: one step for each of the five places solved
// (`solved` of records 2, 3, 4, 5 and 6; scenes 6 to 8 are one place). Records 7, 8 and 10 hold no keys.
class Level06Model : public core::LevelModel {
  public:
    // The scene records of level 6: 0 … 10.
    static constexpr int SCENE_COUNT = 11;
    // The records whose `solved` opens the sixth mouth, mouth 1 … 5 in order.
    static constexpr int FIRST_PLACE_RECORD = 2;
    static constexpr int LAST_PLACE_RECORD = 6;
    static constexpr int MAX_LIGHT = 5;

    Level06Model();

    // Every record back to a level never entered: the party before the hub, no place solved.
    void reset() override;

    // The new-level records.
    static const core::DefaultRecords& defaults();
};

}  // namespace verdigrove::level06
