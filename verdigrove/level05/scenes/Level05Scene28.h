#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the maze's top, under the dock (scene 19): the dive arrives here and the way up leaves.
// All of it is its row of the maze tables.
class Level05Scene28 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 28;

    Level05Scene28();
    ~Level05Scene28() override;

    std::string className() const override { return "Level05Scene28"; }
};

}  // namespace verdigrove::level05::scenes
