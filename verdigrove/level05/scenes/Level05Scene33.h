#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the maze's middle, below 28, with an exit in every direction. All of it is its row of the
// maze tables.
class Level05Scene33 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 33;

    Level05Scene33();
    ~Level05Scene33() override;

    std::string className() const override { return "Level05Scene33"; }
};

}  // namespace verdigrove::level05::scenes
