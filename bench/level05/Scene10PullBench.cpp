// One frame of level 5's scene 10, the space crossroads, on its near side in a game resumed there with
// the six planets freed: a finger holds the lantern and circles it between 100 and 350 units away, so
// every frame measures the pull, applies the lantern's window, steps the beam's stretch and turns the
// lantern; the five beams cycle, the 30 lanterns, the four signs and the drifting pollen run.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene10;

class SpaceWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene10, Level05Model, Level05SoundManager, 5> {
  public:
    SpaceWorld()
        : LevelSceneWorld(10, [](Level05Model& model) {
              for (int k = 1; k <= 6; ++k)
                  model.scenes[10]["nadorPlanetka" + std::to_string(k)] = 1;
              model.scenes[10]["nadorHit"] = 3;
          }) {
        auto& player = Player::instance();
        for (int i = 0; i < 10; ++i)
            player.tick();
        auto lampion = scene->scene()->getChildByName("lampion");
        x = lampion->x();
        y = lampion->y();
        player.touch().begin(1, x, y);
        player.tick();
    }
    void moveFinger() {
        ++moves;
        const double angle = moves * 0.13;
        const double d = 100 + (moves % 50) * 5;
        Player::instance().touch().move(1, x + d * std::cos(angle), y + d * std::sin(angle));
    }

    double x = 0;
    double y = 0;
    int moves = 0;
};

[[gnu::noinline]] void measuredScene10Frame() {
    Player::instance().tick();
}

void BM_Scene10AMemberPulledAgainstTheGrowth(benchmark::State& state) {
    platform::Random::seed(10);
    SpaceWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.moveFinger();
        state.ResumeTiming();
        measuredScene10Frame();
    }
    if (world.scene->isDragging != "lampion") state.SkipWithError("the lantern was not being pulled");
}
BENCHMARK(BM_Scene10AMemberPulledAgainstTheGrowth)
    ->Iterations(150)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
