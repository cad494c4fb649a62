#pragma once

// The game's data folder and its embedded art, ready before a benchmark's world is made: a world class
// takes this as its first base, so both are there when its level-scene base loads the scene's movie.
//
//   class ChaseWorld : bench::GameData, public bench::LevelSceneWorld<…> { … };
#include <filesystem>

#include "platform/files/File.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"

namespace verdigrove::bench {

struct GameData {
    GameData() {
        platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
        core::assets::EmbeddedAssets::load();
    }
};

}  // namespace verdigrove::bench
