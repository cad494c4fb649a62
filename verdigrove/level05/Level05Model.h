#pragma once

#include <array>

#include "verdigrove/core/DefaultRecords.h"
#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level05 {

// The scene states of level 5, the glowing wood under the town: record 0 is level-wide, record N
// belongs to scene N (1 … 42; the wood has no scene 25, but its record is kept so that the ids stay
// the indexes). The keys, their types and defaults are level 5's part of every save slot; scene 17
// alone adds a key at run time (`visitedFrom24`).
//
// Carried things: below 10 not taken (1 or 2 where a thing first has to show), 10 held in the
// inventory panel, 20 used; a seed withdrawn after the eighth was taken is 30; an artefact counts
// as found from 10 on.
class Level05Model : public core::LevelModel {
  public:
    // The scene records of level 5: 0 … 42.
    static constexpr int SCENE_COUNT = 43;
    static constexpr int HELD = 10;
    static constexpr int USED = 20;
    static constexpr int WITHDRAWN = 30;
    // The records with a seed (`pecka`), in the order the level counts them.
    static constexpr std::array<int, 10> SEED_RECORDS = {4, 6, 7, 9, 10, 12, 22, 23, 27, 42};
    // The seed eaten where it lies, never carried.
    static constexpr int EATEN_SEED_RECORD = 6;

    Level05Model();

    // Every record back to a level never played: the party at the entrance, nothing found.
    void reset() override;

    // The new-level records.
    static const core::DefaultRecords& defaults();
};

}  // namespace verdigrove::level05
