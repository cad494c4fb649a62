// One frame of level 4's house 2 with the hen house lit and the rope held: a finger pulls the rope up
// and down, so every frame the rope is drawn anew and the chicken's run is rebuilt on the bent rope;
// the hens, the ambient clips and the running chicken play. The game is resumed in the house.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene02Slepicarna.h"
#include "verdigrove/level04/scenes/Level04Scene02.h"

namespace {

using platform::Player;
using verdigrove::level04::Level04;
using verdigrove::level04::Level04Model;
using verdigrove::level04::Level04SoundManager;
using verdigrove::level04::entities::Scene02Slepicarna;
using verdigrove::level04::scenes::Level04Scene02;

struct Scene02Assets : verdigrove::bench::GameData {
    Scene02Assets() {
        // The hen house's card was found on an earlier visit.
        verdigrove::core::WorldModel::instance()->levels.at(0)["slepice"] = 1;
    }
};

class RopeWorld : Scene02Assets,
                  public verdigrove::bench::LevelSceneWorld<Level04Scene02, Level04Model, Level04SoundManager,
                                                            4, Level04> {
  public:
    RopeWorld()
        : LevelSceneWorld(2, [](Level04Model& model) { model.scenes[12]["banka"] = Level04Model::GONE; }) {
        auto& player = Player::instance();
        // The lit house at rest, its idle state set.
        for (int i = 0; i < 3; ++i)
            player.tick();
        // The rope grabbed in its middle.
        grip = movie->getChildByName("slepicarna")->localToGlobal({-12.5, 47.5});
        player.touch().begin(1, grip.x, grip.y);
        player.tick();
    }
    // The finger goes down and up again by turns: the rope bends every frame.
    void moveFinger() {
        ++moves;
        Player::instance().touch().move(1, grip.x + (moves % 7) * 10, grip.y + (moves % 2 ? 90 : 30));
    }

    platform::Point grip;
    int moves = 0;
};

[[gnu::noinline]] void measuredScene02Frame() {
    Player::instance().tick();
}

void BM_Scene02LitHenHouseWithTheRopeHeld(benchmark::State& state) {
    platform::Random::seed(2);
    RopeWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.moveFinger();
        state.ResumeTiming();
        measuredScene02Frame();
    }
    auto hen = world.scene->slepicarna();
    if (!hen || hen->controlY == Scene02Slepicarna::REST_CONTROL_Y || !hen->runTween() ||
        !hen->runTween()->alive())
        state.SkipWithError("the rope was not held with the chicken running");
    state.counters["controlY"] = hen ? hen->controlY : 0;
}
BENCHMARK(BM_Scene02LitHenHouseWithTheRopeHeld)
    ->Iterations(150)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
