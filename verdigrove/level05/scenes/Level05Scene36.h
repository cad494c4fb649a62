#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the west end of the third row. All of it is its row of the maze tables.
class Level05Scene36 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 36;

    Level05Scene36();
    ~Level05Scene36() override;

    std::string className() const override { return "Level05Scene36"; }
};

}  // namespace verdigrove::level05::scenes
