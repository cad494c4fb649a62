/*
 * The constructor runs in a fixed order. It resets the Player and the singletons, fakes the sound
 * backend, wires a BenchRoot into the level loader, builds the level and its model resumed at
 * `sceneId`, loads the scene movie's text into the worker's second loader, stops it at frame 1,
 * then enters a hidden `SceneT` and plays five ticks before taking its movie. The destructor
 * destroys the scene and drops the references before resetting the same singletons, so one world
 * leaves nothing behind for the next.
 */
#pragma once

// One scene of a level entered as the level loader leaves it, on its real movie (data/0N), in a game
// resumed there: no shell, and no level class unless the scene needs its own (the last parameter),
// only what a scene frame touches. For the scenes' frame benchmarks of every level:
//
//   using World = bench::LevelSceneWorld<Level02Scene15, Level02Model, Level02SoundManager, 2>;
//   using World = bench::LevelSceneWorld<Level04Scene02, Level04Model, Level04SoundManager, 4, Level04>;
//
// A benchmark of a scene whose movie is not in data/0N yet gives the movie's text itself.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "bench/game/BenchRoot.h"
#include "platform/display/Stage.h"
#include "platform/files/ByteArray.h"
#include "platform/loading/Loader.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneWatcher.h"

namespace verdigrove::bench {

template <class SceneT, class ModelT, class SoundsT, int LevelId, class LevelT = core::Level>
class LevelSceneWorld {
  public:
    using Prepare = std::function<void(ModelT&)>;

    // `prepare` runs after both scene ids are set and before the model reaches the level, so it
    // can change them or any other model state.
    explicit LevelSceneWorld(int sceneId, const Prepare& prepare = {}, const std::string& movieText = {}) {
        platform::Player::reset();
        resetSingletons();
        platform::AudioEngine::instance().setBackend(std::make_shared<platform::FakeSoundBackend>());
        platform::AudioEngine::instance().setOutput(nullptr);
        root = std::make_shared<BenchRoot>();
        auto& player = platform::Player::instance();
        player.stage().addChild(root->gameContainer);
        player.stage().addChild(root->menuContainer);
        auto loader = core::LevelLoader::instance();
        loader->rootApplication = root;
        root->gameContainer->addChild(core::MouseManager::instance());
        root->gameContainer->addChildAt(loader, 0);
        auto worker = loader->verdigroveLoader;
        worker->swfl = std::make_shared<platform::Loader>();
        worker->swfl2 = std::make_shared<platform::Loader>();
        worker->swflUse = true;
        // A plain core::Level takes the level id as text; a level class of its own is
        // default-constructed.
        if constexpr (std::is_same_v<LevelT, core::Level>)
            level = std::make_shared<core::Level>(std::to_string(LevelId));
        else
            level = std::make_shared<LevelT>();
        auto model = std::make_shared<ModelT>();
        model->scenes[0]["currentSceneId"] = sceneId;
        model->scenes[0]["previousSceneId"] = sceneId;
        if (prepare) prepare(*model);
        level->model = model;
        worker->level = level;

        std::string text = movieText;
        if (text.empty()) {
            // For level 2 and scene 5 this reads data/02/2_05.movie.json; for scene 15,
            // data/02/2_15.movie.json.
            const auto file = std::filesystem::path(VG_SOURCE_DIR) / "data" / platform::cat("0", LevelId) /
                              platform::cat(LevelId, "_", sceneId < 10 ? "0" : "", sceneId, ".movie.json");
            std::ifstream in(file);
            std::stringstream read;
            read << in.rdbuf();
            text = read.str();
        }
        platform::ByteArray bytes;
        bytes.writeUTFBytes(text);
        worker->swfl2->loadBytes(bytes);
        // One tick lets the bytes load before the content is taken as a MovieClip and stopped at
        // its first frame.
        player.tick();
        platform::deref(std::dynamic_pointer_cast<platform::MovieClip>(worker->swfl2->content()),
                        "scene movie")
            .gotoAndStop(1);

        scene = std::make_shared<SceneT>();
        scene->setVisible(false);
        level->currentScene = scene;
        level->levelSprite->addChild(scene);
        scene->setLevel(level);
        scene->enterSceneHandler(true);
        // Five ticks let the scene's entry play out before `movie` is taken from it.
        for (int i = 0; i < 5; ++i)
            player.tick();
        movie = scene->scene();
    }
    ~LevelSceneWorld() {
        // The scene is destroyed while the level and singletons still exist; the references are
        // then dropped, scene before level.
        scene->destroy(true, false);
        level->currentScene.reset();
        scene.reset();
        level.reset();
        platform::Player::reset();
        resetSingletons();
        platform::AudioEngine::instance().setBackend(nullptr);
        platform::Player::reset();
    }
    LevelSceneWorld(const LevelSceneWorld&) = delete;
    LevelSceneWorld& operator=(const LevelSceneWorld&) = delete;

    std::shared_ptr<BenchRoot> root;
    std::shared_ptr<core::Level> level;
    std::shared_ptr<SceneT> scene;
    std::shared_ptr<platform::MovieClip> movie;

  private:
    // Called at both construction and destruction, so each world starts without, and leaves behind
    // no, loader, mouse manager, scene watchers or `SoundsT` instance from another world.
    static void resetSingletons() {
        core::LevelLoader::resetInstance();
        core::MouseManager::resetInstance();
        core::SceneWatcher::resetInstances();
        SoundsT::resetInstance();
    }
};

}  // namespace verdigrove::bench
