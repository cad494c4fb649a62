#pragma once

#include "verdigrove/core/LevelSceneOf.h"
#include "verdigrove/level06/Level06SoundManager.h"

namespace verdigrove::level06::scenes {

// What every scene of level 6 has beyond the framework: `sounds()`, level 6's sound manager.
using Level06SceneBase = core::LevelSceneOf<Level06SoundManager>;

}  // namespace verdigrove::level06::scenes
