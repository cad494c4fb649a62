/*
 * Constructs scene 38 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene38.h"

namespace verdigrove::level05::scenes {

Level05Scene38::Level05Scene38() : Level05MazeScene(SCENE_ID) {}

Level05Scene38::~Level05Scene38() = default;

}  // namespace verdigrove::level05::scenes
