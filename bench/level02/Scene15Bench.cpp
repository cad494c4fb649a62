// One frame of level 2's scene 15 with all twelve hopping creatures in flight and falling, so each
// runs its ground probes against both outlines of the scene movie (data/02/2_15). Target: a frame
// in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/display/Stage.h"
#include "platform/files/ByteArray.h"
#include "platform/files/File.h"
#include "platform/loading/Loader.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene15.h"

namespace {

using platform::Player;
using namespace verdigrove;

class Scene15BenchRoot : public core::RootApplication {
  public:
    Scene15BenchRoot() {
        gameContainer = std::make_shared<platform::Sprite>();
        levelDisplay = std::make_shared<platform::Sprite>();
        menuContainer = std::make_shared<platform::Sprite>();
        gameContainer->addChild(levelDisplay);
    }
    std::string getFileUrl(const std::string& path, const std::string& = "both") override { return path; }
    bool allowMenu() const override { return true; }
    void setAllowMenu(bool) override {}
    void addCards() override {}
    void removeCards() override {}
    void checkCardAchievements() override {}
    void showLoadingAnimation() override {}
    void hideLoadingAnimation() override {}
    void backToMenu() override {}
};

void resetScene15Singletons() {
    core::LevelLoader::resetInstance();
    core::MouseManager::resetInstance();
    core::SceneWatcher::resetInstances();
    level02::Level02SoundManager::resetInstance();
}

// Scene 15 entered as the level loader leaves it, in a game resumed there with the funnel used (all
// twelve creatures live).
struct Scene15World {
    Scene15World() {
        Player::reset();
        resetScene15Singletons();
        platform::AudioEngine::instance().setBackend(std::make_shared<platform::FakeSoundBackend>());
        platform::AudioEngine::instance().setOutput(nullptr);
        root = std::make_shared<Scene15BenchRoot>();
        Player::instance().stage().addChild(root->gameContainer);
        Player::instance().stage().addChild(root->menuContainer);
        auto loader = core::LevelLoader::instance();
        loader->rootApplication = root;
        root->gameContainer->addChild(core::MouseManager::instance());
        root->gameContainer->addChildAt(loader, 0);
        auto worker = loader->verdigroveLoader;
        worker->swfl = std::make_shared<platform::Loader>();
        worker->swfl2 = std::make_shared<platform::Loader>();
        worker->swflUse = true;
        level = std::make_shared<core::Level>("2");
        auto model = std::make_shared<level02::Level02Model>();
        model->scenes[0]["currentSceneId"] = 15;
        model->scenes[0]["previousSceneId"] = 15;
        model->scenes[15]["trychtyr"] = 1;
        level->model = model;
        worker->level = level;

        std::ifstream in(std::filesystem::path(VG_SOURCE_DIR) / "data" / "02" / "2_15.movie.json");
        std::stringstream text;
        text << in.rdbuf();
        platform::ByteArray bytes;
        bytes.writeUTFBytes(text.str());
        worker->swfl2->loadBytes(bytes);
        Player::instance().tick();
        platform::deref(std::dynamic_pointer_cast<platform::MovieClip>(worker->swfl2->content()),
                        "scene movie")
            .gotoAndStop(1);

        scene = std::make_shared<level02::scenes::Level02Scene15>();
        scene->setVisible(false);
        level->currentScene = scene;
        level->levelSprite->addChild(scene);
        scene->setLevel(level);
        scene->enterSceneHandler(true);
        for (int i = 0; i < 5; ++i)
            Player::instance().tick();
        movie = scene->scene();
    }
    ~Scene15World() {
        scene->destroy(true, false);
        level->currentScene.reset();
        scene.reset();
        level.reset();
        Player::reset();
        resetScene15Singletons();
        platform::AudioEngine::instance().setBackend(nullptr);
        Player::reset();
    }
    Scene15World(const Scene15World&) = delete;
    Scene15World& operator=(const Scene15World&) = delete;

    // Every creature above the ground, the branch and the funnel, falling fast enough to probe both
    // outlines on the next frame.
    void throwAll() {
        for (int i = 0; i < level02::scenes::Level02Scene15::HOPIK_COUNT; ++i) {
            auto hopik = std::dynamic_pointer_cast<platform::MovieClip>(
                movie->getChildByName(platform::cat("hopik", i + 1)));
            hopik->setX(60 + 75 * i + (i >= 5 ? 60 : 0));
            hopik->setY(120);
            scene->fling(static_cast<size_t>(i), i % 2 ? 2 : -2, 8);
        }
    }

    // Every creature just above its resting place, falling at 12 a frame: the next frame's probes climb
    // back out of the ground and every creature lands (its pose jump a nested frame).
    void dropAll() {
        static constexpr int REST[][2] = {{120, 382}, {300, 351}, {720, 370}, {60, 390},
                                          {200, 363}, {350, 350}, {560, 348}, {620, 357},
                                          {760, 370}, {870, 360}, {900, 354}, {930, 349}};
        for (int i = 0; i < level02::scenes::Level02Scene15::HOPIK_COUNT; ++i) {
            auto hopik = std::dynamic_pointer_cast<platform::MovieClip>(
                movie->getChildByName(platform::cat("hopik", i + 1)));
            hopik->setX(REST[i][0]);
            hopik->setY(REST[i][1] - 2);
            scene->fling(static_cast<size_t>(i), 0, 12);
        }
    }

    std::shared_ptr<Scene15BenchRoot> root;
    std::shared_ptr<core::Level> level;
    std::shared_ptr<level02::scenes::Level02Scene15> scene;
    std::shared_ptr<platform::MovieClip> movie;
};

[[gnu::noinline]] void measuredScene15Frame() {
    Player::instance().tick();
}

// landing 0: all twelve fall on; 1: all twelve land in the measured frame.
void BM_Scene15CreaturesInFlight(benchmark::State& state) {
    const bool landing = state.range(0) != 0;
    platform::Random::seed(15);
    Scene15World world;
    int inFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (landing) {
            world.dropAll();
        } else {
            world.throwAll();
        }
        state.ResumeTiming();
        measuredScene15Frame();
        state.PauseTiming();
        inFlight = 0;
        for (size_t i = 0; i < level02::scenes::Level02Scene15::HOPIK_COUNT; ++i)
            inFlight += world.scene->inFlight(i) ? 1 : 0;
        state.ResumeTiming();
    }
    if (inFlight != (landing ? 0 : level02::scenes::Level02Scene15::HOPIK_COUNT))
        state.SkipWithError(landing ? "a creature did not land" : "a creature came down");
    state.counters["creatures_in_flight"] = inFlight;
}
BENCHMARK(BM_Scene15CreaturesInFlight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
