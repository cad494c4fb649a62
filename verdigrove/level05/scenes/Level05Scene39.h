#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the east end of the third row. All of it is its row of the maze tables.
class Level05Scene39 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 39;

    Level05Scene39();
    ~Level05Scene39() override;

    std::string className() const override { return "Level05Scene39"; }
};

}  // namespace verdigrove::level05::scenes
