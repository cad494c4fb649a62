#pragma once

#include "verdigrove/core/LevelSceneOf.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

// What every scene of level 1 has beyond the framework: `sounds()`, level 1's sound manager.
using Level01SceneBase = core::LevelSceneOf<Level01SoundManager>;

}  // namespace verdigrove::level01::scenes
