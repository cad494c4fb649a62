// One frame of level 5's scene 9, the garden, lit, in a game resumed there: a finger holds the second
// bean's ball and sweeps back and forth between 150 and 390 units from the stalk's pivot, so every
// frame turns and stretches the stalk (and now and then changes the pull sound's band) without ever
// tearing the ball off; the garden, the rabbits, the deer and the bean take their frame steps.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/entities/Scene09Fazolek2.h"
#include "verdigrove/level05/entities/Scene09Pomelin.h"
#include "verdigrove/level05/scenes/Level05Scene09.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::entities::Scene09Fazolek2;
using verdigrove::level05::scenes::Level05Scene09;

class GardenWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene09, Level05Model, Level05SoundManager, 5> {
  public:
    // The stalk's pivot on the stage in the garden's movie.
    static constexpr double PIVOT_X = 300;
    static constexpr double PIVOT_Y = 150;

    GardenWorld()
        : LevelSceneWorld(9, [](Level05Model& model) {
              model.scenes[9]["pomelin"] = 1;
              model.scenes[9]["fazolek2"] = 1;
              model.scenes[9]["mic"] = Scene09Fazolek2::MIC_HANGING;
          }) {
        auto& player = Player::instance();
        for (int i = 0; i < 10; ++i)
            player.tick();
        // The press on the hanging ball (its tap area below the pivot).
        player.touch().begin(1, PIVOT_X, PIVOT_Y + 60);
        player.tick();
    }
    // Along a line to the right and down, out and back.
    void moveFinger() {
        ++moves;
        const double d = 150 + (moves % 48) * 5;
        Player::instance().touch().move(1, PIVOT_X + d * 0.95, PIVOT_Y + d * 0.3);
    }

    int moves = 0;
};

[[gnu::noinline]] void measuredScene09Frame() {
    Player::instance().tick();
}

void BM_Scene09TheBallPulledOnItsStalk(benchmark::State& state) {
    platform::Random::seed(9);
    GardenWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.moveFinger();
        state.ResumeTiming();
        measuredScene09Frame();
    }
    auto bean = world.scene->pomelin ? world.scene->pomelin->fazolek2 : nullptr;
    if (!bean || !bean->enterFrameExecute ||
        world.level->model->scenes[9]["mic"].toInt() != Scene09Fazolek2::MIC_HANGING)
        state.SkipWithError("the ball was not being pulled on its stalk");
}
BENCHMARK(BM_Scene09TheBallPulledOnItsStalk)->Iterations(150)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
