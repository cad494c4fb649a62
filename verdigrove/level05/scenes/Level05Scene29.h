#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: west of 28, the way to the tongue creature (41). All of it is its row of the maze tables.
class Level05Scene29 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 29;

    Level05Scene29();
    ~Level05Scene29() override;

    std::string className() const override { return "Level05Scene29"; }
};

}  // namespace verdigrove::level05::scenes
