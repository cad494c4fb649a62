/*
 * Constructs scene 39 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene39.h"

namespace verdigrove::level05::scenes {

Level05Scene39::Level05Scene39() : Level05MazeScene(SCENE_ID) {}

Level05Scene39::~Level05Scene39() = default;

}  // namespace verdigrove::level05::scenes
