// One frame of level 2's maze (scene 3) as the game plays it: nine creatures drifting and bouncing,
// the seed rolling, a finger sweeping round the maze and pushing whatever its stroke meets, the
// scene's and the shots clip's label steps. The game is started as the runner starts it and resumed
// in scene 3. Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "GameCenterIosExtension/services/OSServices.h"
#include "app/GameStartup.h"
#include "net/quorseldesign/ANEQuorselIOS/GameCenter.h"
#include "platform/files/File.h"
#include "platform/input/TouchInput.h"
#include "platform/media/VideoService.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Value.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01SoundManager.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/PlodManager.h"
#include "verdigrove/level02/scenes/Level02Scene03.h"

namespace {

using namespace verdigrove;
using level02::scenes::Level02Scene03;

// Kills tweens and resets every singleton the game and levels 1 and 2 hold, plus saved objects and
// the symbol library, so the process leaves no game state behind.
void dropEverything() {
    platform::TweenMax::killAll();
    net::quorseldesign::ANEQuorselIOS::GameCenter::reset();
    core::LevelLoader::resetInstance();
    core::DataSaver::resetInstance();
    core::WorldModel::resetInstance();
    core::MouseManager::resetInstance();
    core::MenuSoundManager::resetInstance();
    core::LevelRegistry::clear();
    level01::Level01SoundManager::resetInstance();
    level01::ChloupkyManager::resetInstance();
    level02::Level02SoundManager::resetInstance();
    level02::BezManager::resetInstance();
    level02::PlodManager::resetInstance();
    platform::SharedObject::forgetInstances();
    platform::SymbolLibrary::instance().clear();
}

// Ticks until `done` holds; false after `limit` ticks.
template <class F>
bool tickUntil(platform::Player& player, F done, int limit) {
    // done is checked before each tick and once more after the last, so a condition already true
    // costs no tick and one met on the final tick still counts. With limit 3 there are up to three
    // ticks and four checks.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        player.tick();
    }
    return done();
}

// The game at the menu, then level 2 resumed in the maze, as a saved game would be.
std::shared_ptr<Level02Scene03> enterMaze(platform::Player& player) {
    auto loader = core::LevelLoader::instance();
    // Up to 3000 ticks for the startup to reach the menu's intro screen; without it the maze
    // cannot be entered and the caller gets null.
    if (!tickUntil(
            player,
            [&] {
                auto app = loader->rootApplication;
                return app && app->menuHandler && app->menuHandler->isInIntroScreen;
            },
            3000))
        return nullptr;
    // The world model is edited before loadLevel so the loader finds level 2 current and its scene
    // records pointing at scene 3, as a saved game would hold them.
    auto world = core::WorldModel::instance();
    world->levels.at(0)["currentLevelId"] = 2;
    // A default model supplies the full set of scene records; only the first one's currentSceneId
    // is changed before all are copied into an array.
    level02::Level02Model saved;
    saved.scenes[0]["currentSceneId"] = 3;
    platform::Value scenes = platform::Value::array();
    for (const auto& record : saved.scenes)
        scenes.push(record);
    world->levels.at(2)["visited"] = true;
    world->levels.at(2)["scenes"] = scenes;
    auto& menu = *loader->rootApplication->menuHandler;
    menu.removeIntroScreen(0.1);
    menu.hidePanels(false, false);
    loader->loadLevel();
    std::shared_ptr<Level02Scene03> maze;
    // The loaded level's current scene counts only once it is a visible Level02Scene03 with its
    // seed present. maze holds whatever the last check cast, which is null while the scene is not
    // a Level02Scene03.
    tickUntil(
        player,
        [&] {
            auto level = std::dynamic_pointer_cast<core::Level>(loader->content());
            maze = level ? std::dynamic_pointer_cast<Level02Scene03>(level->currentScene) : nullptr;
            return maze && maze->visible() && maze->seed;
        },
        3000);
    return maze;
}

void Scene03Frame(benchmark::State& state) {
    const std::filesystem::path source = VG_SOURCE_DIR;
    std::string pattern = (std::filesystem::temp_directory_path() / "vg-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path saves = pattern;
    platform::File::setDataDirectory(source / "data");
    platform::VideoService::instance().install();
    platform::SharedObject::setSaveDirectory(saves);
    // Setup before the measured loop is untimed: a fresh player, emptied singletons and an empty
    // save directory.
    auto& player = platform::Player::reset();
    dropEverything();
    GameCenterIosExtension::OSServices::instance().reset();
    {
        app::GameStartup game;
        game.start();
        auto maze = enterMaze(player);
        if (!maze) {
            state.SkipWithError("scene 3 was not entered");
        } else {
            // The finger goes round the maze's middle, 12 degrees a frame, through the creatures.
            constexpr double CX = 420, CY = 320, R = 150;
            double angle = 0;
            // The touch begins at angle 0 of the circle, so each measured move continues the same
            // sweep.
            player.touch().begin(1, CX + R, CY);
            player.tick();
            for (auto _ : state) {
                // The seed is relaunched whenever it is not freed or its speed, taken as the sum
                // of both components' magnitudes, is below 1. Velocities 0.4 and -0.5 sum to 0.9
                // and are reset to 6 and -6, so every frame keeps it rolling.
                if (!maze->seedFreed || std::abs(maze->seedVelX) + std::abs(maze->seedVelY) < 1) {
                    maze->seedFreed = true;
                    maze->seedVelX = 6;
                    maze->seedVelY = -6;
                }
                // Twelve degrees a frame makes a full circle every 30 frames.
                angle += 12 * std::numbers::pi / 180;
                player.touch().move(1, CX + R * std::cos(angle), CY + R * std::sin(angle));
                player.tick();
            }
            player.touch().end(1, CX, CY);
        }
    }
    dropEverything();
    platform::Player::reset();
    std::filesystem::remove_all(saves);
}

}  // namespace

// MinTime keeps measuring frames for at least two seconds.
BENCHMARK(Scene03Frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
