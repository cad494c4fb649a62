/*
 * Maze scene whose behaviour comes wholly from Level05MazeScene with id 29.
 */
#include "verdigrove/level05/scenes/Level05Scene29.h"

namespace verdigrove::level05::scenes {

Level05Scene29::Level05Scene29() : Level05MazeScene(SCENE_ID) {}

Level05Scene29::~Level05Scene29() = default;

}  // namespace verdigrove::level05::scenes
