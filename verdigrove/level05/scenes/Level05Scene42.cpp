#include "verdigrove/level05/scenes/Level05Scene42.h"

namespace verdigrove::level05::scenes {

Level05Scene42::Level05Scene42() : Level05MazeScene(SCENE_ID) {}

Level05Scene42::~Level05Scene42() = default;

}  // namespace verdigrove::level05::scenes
