/*
 * Maze scene whose behaviour comes wholly from Level05MazeScene with id 28.
 */
#include "verdigrove/level05/scenes/Level05Scene28.h"

namespace verdigrove::level05::scenes {

Level05Scene28::Level05Scene28() : Level05MazeScene(SCENE_ID) {}

Level05Scene28::~Level05Scene28() = default;

}  // namespace verdigrove::level05::scenes
