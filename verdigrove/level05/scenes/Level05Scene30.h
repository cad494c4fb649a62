#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: east of 28, its arm shown as the movie has it whether or not it is won. All of it is its
// row of the maze tables.
class Level05Scene30 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 30;

    Level05Scene30();
    ~Level05Scene30() override;

    std::string className() const override { return "Level05Scene30"; }
};

}  // namespace verdigrove::level05::scenes
