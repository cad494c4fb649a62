#pragma once

#include "verdigrove/core/LevelSceneOf.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::scenes {

// What every scene of level 4 has beyond the framework: `sounds()`, level 4's sound manager. The
// houses derive from HouseScene, which adds the door, the walks and the house music on top of it.
using Level04SceneBase = core::LevelSceneOf<Level04SoundManager>;

}  // namespace verdigrove::level04::scenes
