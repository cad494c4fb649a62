#pragma once

#include <memory>

#include "verdigrove/core/LevelScene.h"

namespace verdigrove::core {

// The base of one level's scenes: the framework's scene plus that level's sound manager as
// `sounds()`, so a level declares its plumbing once (`using Level02SceneBase =
// core::LevelSceneOf<Level02SoundManager>;`) and its scene files carry only their story.
template <class SoundManagerT>
class LevelSceneOf : public LevelScene {
  protected:
    static std::shared_ptr<SoundManagerT> sounds() { return SoundManagerT::instance(); }
};

}  // namespace verdigrove::core
