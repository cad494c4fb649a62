#pragma once

#include <string>

#include "verdigrove/core/LevelSoundManagerOf.h"

namespace verdigrove::level06 {

// Level 6's sounds: the level's list (shared files of "data/sound/core/") and one list per scene, 11
// lists, 171 entries, every file named after its sound. Scenes play by sound name on numbered channels
// through the base's operations. Every `init` (every start of the level) empties the registries, resets
// the loader and queues the level's list; the loader then queues all eleven lists, whatever the scene.
class Level06SoundManager : public core::LevelSoundManagerOf<Level06SoundManager> {
  public:
    // The sound lists: 0 for the level, 1 … 10 for the scenes.
    static constexpr int LIST_COUNT = 11;
    // Loop count of music beds: endless in practice.
    static constexpr int ENDLESS = 10000000;
    // The map's unrolling.
    static constexpr int MAP_CHANNEL = 17;

    Level06SoundManager();
    ~Level06SoundManager() override;

    std::string className() const override { return "Level06SoundManager"; }
};

}  // namespace verdigrove::level06
