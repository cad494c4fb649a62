/*
 * Constructs scene 35 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene35.h"

namespace verdigrove::level05::scenes {

Level05Scene35::Level05Scene35() : Level05MazeScene(SCENE_ID) {}

Level05Scene35::~Level05Scene35() = default;

}  // namespace verdigrove::level05::scenes
