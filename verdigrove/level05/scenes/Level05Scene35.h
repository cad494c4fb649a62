#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: below the surfacing place (scene 31), which it rises to and descends from. All of it is
// its row of the maze tables.
class Level05Scene35 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 35;

    Level05Scene35();
    ~Level05Scene35() override;

    std::string className() const override { return "Level05Scene35"; }
};

}  // namespace verdigrove::level05::scenes
