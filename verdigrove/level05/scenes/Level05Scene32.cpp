/*
 * Constructs scene 32 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene32.h"

namespace verdigrove::level05::scenes {

Level05Scene32::Level05Scene32() : Level05MazeScene(SCENE_ID) {}

Level05Scene32::~Level05Scene32() = default;

}  // namespace verdigrove::level05::scenes
