// One frame of level 5's scene 12, the second cells maze, in a game resumed at its first cell: a finger
// sweeps to and fro across the floating field, so the 37 floating clips are tested against the swipe
// (and pushed) every frame and "p1" and "p2" follow the finger's distance; the fourteen bushes take
// their frame steps and the frame script runs.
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
#include "verdigrove/level05/scenes/Level05Scene12.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene12;

class CellsMazeWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene12, Level05Model, Level05SoundManager, 5> {
  public:
    CellsMazeWorld() : LevelSceneWorld(12, [](Level05Model& model) { model.scenes[0]["exitId"] = 0; }) {
        auto& player = Player::instance();
        for (int i = 0; i < 10; ++i)
            player.tick();
        player.touch().begin(1, 250, 300);
        player.tick();
    }
    // Twelve units a frame across the field and back, a little lower each pass.
    void moveFinger() {
        ++moves;
        const int pass = moves / 55;
        const int step = moves % 55;
        const double x = pass % 2 == 0 ? 250 + step * 12 : 910 - step * 12;
        Player::instance().touch().move(1, x, 80 + (pass % 9) * 55);
    }

    int moves = 0;
};

[[gnu::noinline]] void measuredScene12Frame() {
    Player::instance().tick();
}

void BM_Scene12FloatersUnderASwipeAndFourteenBushes(benchmark::State& state) {
    platform::Random::seed(12);
    CellsMazeWorld world;
    auto maze = world.scene;
    if (!maze) {
        state.SkipWithError("no maze");
        return;
    }
    int swiped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int h : maze->entitiesJustHit)
            swiped += h == 14;
        world.moveFinger();
        state.ResumeTiming();
        measuredScene12Frame();
    }
    if (maze->entities.size() != 37 || !maze->malinovec8 || maze->restPoint() != 0)
        state.SkipWithError("the maze was not at rest in its first cell with its floating clips and bushes");
    state.counters["swipeHits"] = swiped;
}
BENCHMARK(BM_Scene12FloatersUnderASwipeAndFourteenBushes)
    ->Iterations(150)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
