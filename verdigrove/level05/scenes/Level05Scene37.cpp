/*
 * Constructs scene 37 by passing its id to Level05MazeScene; nothing else is added.
 */
#include "verdigrove/level05/scenes/Level05Scene37.h"

namespace verdigrove::level05::scenes {

Level05Scene37::Level05Scene37() : Level05MazeScene(SCENE_ID) {}

Level05Scene37::~Level05Scene37() = default;

}  // namespace verdigrove::level05::scenes
