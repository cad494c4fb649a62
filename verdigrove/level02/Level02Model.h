#pragma once

#include <array>

#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level02 {

// The scene states of level 2: record 0 is level-wide, record N belongs to scene N (1 … 30). The keys,
// their types and defaults are level 2's part of every save slot; scenes add no keys of their own.
class Level02Model : public core::LevelModel {
  public:
    // The scene records of level 2: 0 … 30.
    static constexpr int SCENE_COUNT = 31;
    // The records whose `keyFound` counts one of the five keys, in the order the key panel counts
    // them: scene 3, scene 30, scene 13, scene 17, and scene 14 (the key won in scene 23).
    static constexpr std::array<int, 5> KEY_RECORDS = {3, 30, 13, 17, 14};
    // Creatures of the maze of scene 3 with a `entityNtrapped` key (N = 1 … 13).
    static constexpr int MAZE_ENTITY_KEYS = 13;
    // Owls of scene 7 with an `owlNNstate` key.
    static constexpr int OWL_COUNT = 8;

    Level02Model();

    // Every record back to a new game's state: the party about to watch the film of scene 29.
    void reset() override;
};

}  // namespace verdigrove::level02
