#pragma once

// Level 1 in the test world of the core tests (tests/verdigrove/core/LevelTestSupport.h), on the
// game's real data: the level's movies in data/01, the sounds in data/sound (decoded by the fake
// backend unless a test installs the real one) and the embedded art of data/core.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../core/LevelTestSupport.h"
#include "platform/files/File.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level01/Level01Model.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::testing {

using core::testing::LevelWorldTest;

class Level01WorldTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
        core::assets::EmbeddedAssets::load();
        resetLevel01Singletons();
        Level01::registerLevel();
    }
    void TearDown() override {
        resetLevel01Singletons();
        LevelWorldTest::TearDown();
    }

    static void resetLevel01Singletons() {
        Level01SoundManager::resetInstance();
        ChloupkyManager::resetInstance();
        core::LevelRegistry::clear();
    }

    // Loads every sound of the level into the sound manager as a start of the level does, with no
    // level waiting for the report.
    static void loadLevelSounds() {
        auto manager = Level01SoundManager::instance();
        manager->init(nullptr);
        for (int index = 0; index <= 11; ++index)
            manager->cacheSounds(index);
        manager->doLoad();
        for (int i = 0; i < 300 && !manager->allLoaded(); ++i)
            tick();
    }

    // A game of level 1 started as the shell starts one: the world model names level 1 and the
    // loader creates the level, loads its sounds and the movie of its scene, and enters the scene.
    // Returns the level once its first scene has been set up (or null after `maxFrames`).
    std::shared_ptr<Level01> startLevel01(int maxFrames = 600) {
        global()["currentLevelId"] = 1;
        core::LevelLoader::instance()->loadLevel();
        for (int i = 0; i < maxFrames; ++i) {
            tick();
            auto level = std::dynamic_pointer_cast<Level01>(core::LevelLoader::instance()->content());
            if (level && level->currentScene && level->currentScene->scene() &&
                level->currentScene->visible()) {
                return level;
            }
        }
        return nullptr;
    }
};

}  // namespace verdigrove::level01::testing
