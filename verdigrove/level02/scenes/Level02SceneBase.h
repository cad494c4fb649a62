#pragma once

#include "verdigrove/core/LevelSceneOf.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

// What every scene of level 2 has beyond the framework: `sounds()`, level 2's sound manager.
using Level02SceneBase = core::LevelSceneOf<Level02SoundManager>;

}  // namespace verdigrove::level02::scenes
