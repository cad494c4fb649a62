#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SharedObject.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/values/Value.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/DataSaverSO.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core::testing::saves {

// Counts the shell call-backs of the save system and the world model.
class ShellDouble : public PomelinIOS {
  public:
    void settingsDataLoadedHandler() override { ++settingsLoaded; }
    void imageDataLoadedHandler() override { ++imagesLoaded; }
    void worldModelLoadedHandler() override { ++worldLoaded; }
    void setAchievements(const std::string& achName) override { achievements.push_back(achName); }

    int settingsLoaded = 0;
    int imagesLoaded = 0;
    int worldLoaded = 0;
    std::vector<std::string> achievements;
};

// A small level model: a scene record with the shared keys and `sceneCount - 1` scene states
// holding "opened" and "visits".
class TestLevelModel : public LevelModel {
  public:
    TestLevelModel(int levelId, size_t sceneCount, int firstScene = 1)
        : LevelModel(levelId), sceneCount_(sceneCount), firstScene_(firstScene) {
        reset();
    }

    void reset() override {
        if (scenes.size() < sceneCount_) scenes.resize(sceneCount_);
        scenes[0] = platform::Value::object({{"currentSceneId", firstScene_},
                                             {"previousSceneId", 0},
                                             {"exitId", 0},
                                             {"objectives", "none"},
                                             {"partyTraveling", true},
                                             {"levelDone", false}});
        for (size_t i = 1; i < sceneCount_; ++i) {
            scenes[i] = platform::Value::object({{"opened", 0}, {"visits", 0}});
        }
    }

  private:
    size_t sceneCount_;
    int firstScene_;
};

// Lines of the log that start with `prefix`, in order.
inline std::vector<std::string> linesStartingWith(const platform::LogCapture& log, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines()) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

// Every test gets its own save directory and fresh singletons; the saves are opened as the shell
// opens them at start-up.
class SaveFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Player::reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-saves-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::SharedObject::setSaveDirectory(dir_);
        platform::SaveFile::setStepHook(nullptr);
        dropEverything();
        // A level needs its party-picker art; a bare sprite does for saving.
        platform::SymbolLibrary::instance().bindClass<platform::Sprite>(Level::SKUPINKA_VYBER_SYMBOL);
        shell_ = std::make_shared<ShellDouble>();
    }

    void TearDown() override {
        platform::SaveFile::setStepHook(nullptr);
        dropEverything();
        platform::SymbolLibrary::instance().unbindClass(Level::SKUPINKA_VYBER_SYMBOL);
        shell_.reset();
        platform::SharedObject::setSaveDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void dropEverything() {
        DataSaver::resetInstance();
        WorldModel::resetInstance();
        LevelLoader::resetInstance();
        platform::SharedObject::forgetInstances();
    }

    // The start-up's order: open, settings, slots.
    void openSaves() {
        auto saver = DataSaver::instance();
        saver->init("verdigroveIOS", shell_);
        saver->loadSettingsData();
        saver->returnSlots();
    }

    // A new run of the application on the same save directory, opened as at start-up.
    void restart() {
        dropEverything();
        shell_ = std::make_shared<ShellDouble>();
        WorldModel::instance()->rootApplication = shell_;
        openSaves();
    }

    // Starts level `levelId` as the loader does: its model filled from the world model.
    std::shared_ptr<TestLevelModel> runLevel(int levelId, size_t sceneCount = 5) {
        auto world = WorldModel::instance();
        world->levels[0]["currentLevelId"] = levelId;
        auto model = std::make_shared<TestLevelModel>(levelId, sceneCount);
        model->loadModel(world->levels[static_cast<size_t>(levelId)]);
        // The level puts its layers into the shell's containers.
        shell_->levelDisplay = std::make_shared<platform::Sprite>();
        shell_->gameContainer = std::make_shared<platform::Sprite>();
        shell_->menuContainer = std::make_shared<platform::Sprite>();
        LevelLoader::instance()->rootApplication = shell_;
        auto level = std::make_shared<Level>(std::to_string(levelId));
        level->model = model;
        LevelLoader::instance()->verdigroveLoader->level = level;
        return model;
    }

    std::filesystem::path saveFile() const { return dir_ / "verdigroveIOS.json"; }

    // What storage holds now, read as the next start would.
    platform::Value stored() const {
        std::ifstream in(saveFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return platform::Value::fromJson(text.str());
    }

    std::filesystem::path dir_;
    std::shared_ptr<ShellDouble> shell_;
};

}  // namespace verdigrove::core::testing::saves
