/*
 * Maze scene whose behaviour comes wholly from Level05MazeScene with id 30.
 */
#include "verdigrove/level05/scenes/Level05Scene30.h"

namespace verdigrove::level05::scenes {

Level05Scene30::Level05Scene30() : Level05MazeScene(SCENE_ID) {}

Level05Scene30::~Level05Scene30() = default;

}  // namespace verdigrove::level05::scenes
