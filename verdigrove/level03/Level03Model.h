#pragma once

#include <string>

#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level03 {

// The scene states of level 3: record 0 is level-wide, record N belongs to scene N (1 … 25). The keys,
// their types and defaults are level 3's part of every save slot; scenes add no keys of their own.
//
// Items of the objectives bar are held while taken and not yet used; the three lost children count
// as found at different values of three `kastanState` keys (record 15: 3, record 19: 1, record 21: 2).
class Level03Model : public core::LevelModel {
  public:
    // The scene records of level 3: 0 … 25.
    static constexpr int SCENE_COUNT = 26;
    // Dandelion seeds of scene 4 (`p1` … `p19`) and sheep of scene 19 (`ovce0` … `ovce12`).
    static constexpr int SEED_COUNT = 19;
    static constexpr int SHEEP_COUNT = 13;

    Level03Model();

    // Every record back to a new game's state: the party in scene 1, nothing found.
    void reset() override;

    // The lost children brought back so far (0 … 3).
    int childrenFound() const;
    // The item ("pampeliska", "zizala", "rak" or "plasicka") has been taken and not yet used; any
    // other name is held never.
    bool holds(const std::string& item) const;
};

}  // namespace verdigrove::level03
