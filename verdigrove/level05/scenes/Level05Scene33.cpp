/*
 * Constructs scene 33 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene33.h"

namespace verdigrove::level05::scenes {

Level05Scene33::Level05Scene33() : Level05MazeScene(SCENE_ID) {}

Level05Scene33::~Level05Scene33() = default;

}  // namespace verdigrove::level05::scenes
