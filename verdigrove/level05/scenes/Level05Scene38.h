#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: below 34, above the seed's pocket (42). All of it is its row of the maze tables.
class Level05Scene38 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 38;

    Level05Scene38();
    ~Level05Scene38() override;

    std::string className() const override { return "Level05Scene38"; }
};

}  // namespace verdigrove::level05::scenes
