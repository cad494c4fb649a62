#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: below 29; its glides off take twice as long and its steering logs the edge distance. All
// of it is its row of the maze tables.
class Level05Scene32 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 32;

    Level05Scene32();
    ~Level05Scene32() override;

    std::string className() const override { return "Level05Scene32"; }
};

}  // namespace verdigrove::level05::scenes
