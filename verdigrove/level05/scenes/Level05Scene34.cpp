/*
 * Constructs scene 34 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene34.h"

namespace verdigrove::level05::scenes {

Level05Scene34::Level05Scene34() : Level05MazeScene(SCENE_ID) {}

Level05Scene34::~Level05Scene34() = default;

}  // namespace verdigrove::level05::scenes
