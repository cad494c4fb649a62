#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the side pocket below 38 that holds one of the level's seeds. No creature loops
// and no arm; the bed of the submarine alone.
class Level05Scene42 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 42;

    Level05Scene42();
    ~Level05Scene42() override;

    std::string className() const override { return "Level05Scene42"; }
};

}  // namespace verdigrove::level05::scenes
