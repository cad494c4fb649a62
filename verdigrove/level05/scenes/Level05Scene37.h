#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: below 33, above the water insects (40). All of it is its row of the maze tables.
class Level05Scene37 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 37;

    Level05Scene37();
    ~Level05Scene37() override;

    std::string className() const override { return "Level05Scene37"; }
};

}  // namespace verdigrove::level05::scenes
