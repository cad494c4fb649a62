#pragma once

#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level01 {

// The scene states of level 1. Record 0 is level-wide, record N belongs to scene N (record 2 stays
// empty: there is no scene 2). The keys and their types are level 1's part of every save slot.
class Level01Model : public core::LevelModel {
  public:
    // The scene records of level 1: 0 … 11.
    static constexpr int SCENE_COUNT = 12;

    Level01Model();

    // Every record back to a new game's state: the party in scene 1, no feather, no card.
    void reset() override;
};

}  // namespace verdigrove::level01
