// One frame of level 5's scene 2, the first crossroads, in a game resumed there: a finger sweeps
// along the rows of the scene's 81 lanterns and back over the two grazing cows' eighteen (all lit
// holders), so every lantern driver measures every lantern each frame; the eight cows take their
// frame steps (the grazing and sleeping loops play), the four signs, the drifting pollen and the
// lantern bearer's swarm, arrived, run.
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
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene02;

class CrossroadsWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene02, Level05Model, Level05SoundManager, 5> {
  public:
    // The finger's rows: the scene's three rows of lanterns, then the row of the cows' lanterns.
    static constexpr double ROWS[] = {30, 65, 100, 325};

    CrossroadsWorld()
        : LevelSceneWorld(2, [](Level05Model& model) {
              model.scenes[2]["krava1"] = 9;
              model.scenes[2]["krava2"] = 9;
          }) {
        auto& player = Player::instance();
        // The swarm arrives at the rest.
        for (int i = 0; i < 40; ++i)
            player.tick();
        player.touch().begin(1, 0, ROWS[0]);
        player.tick();
    }
    // Seven units a frame along a row, the next row at the stage's edge.
    void moveFinger() {
        ++moves;
        const int row = (moves / 137) % 4;
        Player::instance().touch().move(1, (moves % 137) * 7, ROWS[row]);
    }

    int moves = 0;
};

[[gnu::noinline]] void measuredScene02Frame() {
    Player::instance().tick();
}

void BM_Scene02LanternsCowsAndAMovingFinger(benchmark::State& state) {
    platform::Random::seed(5);
    CrossroadsWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.moveFinger();
        state.ResumeTiming();
        measuredScene02Frame();
    }
    auto lanterns = world.scene->lucerny;
    auto swarm = world.scene->pylLampion;
    if (!lanterns || lanterns->states().size() != Level05Scene02::LANTERNS || !swarm || !swarm->inited ||
        world.scene->cows().back() == nullptr)
        state.SkipWithError("the crossroads was not at rest with its lanterns, cows and swarm");
    int lit = 0;
    for (int s : lanterns->states())
        lit += s != 0;
    state.counters["lanternsAwake"] = lit;
}
BENCHMARK(BM_Scene02LanternsCowsAndAMovingFinger)
    ->Iterations(150)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
