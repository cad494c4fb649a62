/*
 * Constructs scene 36 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene36.h"

namespace verdigrove::level05::scenes {

Level05Scene36::Level05Scene36() : Level05MazeScene(SCENE_ID) {}

Level05Scene36::~Level05Scene36() = default;

}  // namespace verdigrove::level05::scenes
