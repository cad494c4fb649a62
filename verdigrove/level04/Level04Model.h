#pragma once

#include <array>

#include "verdigrove/core/DefaultRecords.h"
#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level04 {

// The scene states of level 4, the town: record 0 is level-wide, record N belongs to scene N (1 … 23:
// houses 1–17, the street, the two ant paths, the tunnel maze, the square and the end). The keys, their
// types and defaults are level 4's part of every save slot; scenes add no keys of their own.
//
// Items and coins: 0 not found, 10 held in the objectives bar, 20 given away or spent. The fourteen
// chickens live in record 1 (`kure01` … `kure14`, 20 = home) whichever house they are found in.
class Level04Model : public core::LevelModel {
  public:
    // The scene records of level 4: 0 … 23.
    static constexpr int SCENE_COUNT = 24;
    static constexpr int CHICKEN_COUNT = 14;
    // The records with a coin place (`mince`), in the order the level counts them.
    static constexpr std::array<int, 5> COIN_RECORDS = {2, 6, 8, 11, 13};
    static constexpr int HELD = 10;
    static constexpr int GONE = 20;

    Level04Model();

    // Every record back to a level never played: the party in house 1, nothing found.
    void reset() override;

    // The new-level records.
    static const core::DefaultRecords& defaults();
};

}  // namespace verdigrove::level04
