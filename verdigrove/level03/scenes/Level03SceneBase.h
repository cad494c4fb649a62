#pragma once

#include "verdigrove/core/LevelSceneOf.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::scenes {

// What every scene of level 3 has beyond the framework: `sounds()`, level 3's sound manager. The music
// hooks of scenes 9-25 return at once while `sounds()->oslavaMusic` is set.
using Level03SceneBase = core::LevelSceneOf<Level03SoundManager>;

}  // namespace verdigrove::level03::scenes
