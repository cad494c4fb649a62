// One frame of level 6's scene 3 during the juggling at seed stand 2: the bubble in play, the four
// jumpers launched in turn whenever the cooldown ends (two or three in flight, each tested against
// it), the finger marker following, the monsters' light clips and stand markers kept by the frame's
// upkeep, the scene's frame step. The game is resumed at the stand and the juggling started.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level06/Level06Model.h"
#include "verdigrove/level06/Level06SoundManager.h"
#include "verdigrove/level06/scenes/Level06Scene03.h"

namespace {

using platform::Player;
using verdigrove::level06::Level06Model;
using verdigrove::level06::Level06SoundManager;
using verdigrove::level06::scenes::Level06Scene03;

// The place with the juggler's tap and the game's state at hand.
class JugglingScene03 : public Level06Scene03 {
  public:
    using Level06Scene03::pinkaniInited;
    using Level06Scene03::pinkClickHandler;
    using Level06Scene03::velX;
    using Level06Scene03::velY;
    using Level06Scene03::zouzel2Handler;
};

class JugglingWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<JugglingScene03, Level06Model, Level06SoundManager, 6> {
  public:
    JugglingWorld()
        : LevelSceneWorld(3, [](Level06Model& model) {
              model.scenes[3]["exitId"] = Level06Scene03::JUGGLING_STAND_EXIT;
          }) {
        auto& player = Player::instance();
        scene->zouzel2Handler();
        for (int i = 0; i < 40 && scene->pinkaniInited != 1; ++i)
            player.tick();
        bubble = std::dynamic_pointer_cast<platform::MovieClip>(
            std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName("zouzel2"))
                ->getChildByName("lBublina"));
    }
    // The bubble held in play high up, and a finger down for the next launch when the cooldown ends.
    void keepPlaying() {
        bubble->setX((frames % 80) * 10 - 400);
        bubble->setY(-220);
        scene->velX = 3;
        scene->velY = -1;
        // The touch as the touch manager reports it.
        if (frames % Level06Scene03::LAUNCH_COOLDOWN == 0) {
            verdigrove::core::MouseManager::mMouseX = 100 + (frames % 7) * 110;
            verdigrove::core::MouseManager::mMouseY = 400;
            scene->pinkClickHandler();
        }
        ++frames;
    }

    std::shared_ptr<platform::MovieClip> bubble;
    int frames = 0;
};

[[gnu::noinline]] void measuredScene03Frame() {
    Player::instance().tick();
}

void BM_Scene03JugglingFrame(benchmark::State& state) {
    JugglingWorld world;
    if (world.scene->pinkaniInited != 1 || !world.bubble) {
        state.SkipWithError("the juggling did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.keepPlaying();
        state.ResumeTiming();
        measuredScene03Frame();
    }
    if (world.scene->pinkaniInited != 1) state.SkipWithError("the game ended during the run");
    auto zouzel2 = std::dynamic_pointer_cast<platform::MovieClip>(world.movie->getChildByName("zouzel2"));
    int flying = 0;
    for (const char* jumper : {"z1", "z2", "z3", "z4"})
        if (zouzel2->getChildByName(jumper)->y() < Level06Scene03::JUMPER_REST_Y) ++flying;

    state.counters["flying"] = flying;
    if (flying < 2) state.SkipWithError("the jumpers were not in flight");
}
BENCHMARK(BM_Scene03JugglingFrame)->Iterations(200)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
