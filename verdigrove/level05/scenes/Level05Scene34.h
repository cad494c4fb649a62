#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: below 30. All of it is its row of the maze tables.
class Level05Scene34 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 34;

    Level05Scene34();
    ~Level05Scene34() override;

    std::string className() const override { return "Level05Scene34"; }
};

}  // namespace verdigrove::level05::scenes
