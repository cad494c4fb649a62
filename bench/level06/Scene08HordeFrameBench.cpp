// One frame of level 6's last fight (scene 8) in the horde: all twenty monsters moving along the
// timeline (each its collision label checked), two shots flying at them with their tails, the hit ones
// dying and exploding; a spent shot is sent again from the lantern at the next active monster between
// frames (100 frames: the horde is not beaten yet). The game is resumed in the scene, the fight running.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level06/Level06.h"
#include "verdigrove/level06/Level06Model.h"
#include "verdigrove/level06/Level06SoundManager.h"
#include "verdigrove/level06/scenes/Level06Scene08.h"

namespace {

using platform::Player;
using verdigrove::level06::Level06;
using verdigrove::level06::Level06Model;
using verdigrove::level06::Level06SoundManager;
using verdigrove::level06::scenes::Level06Scene08;
using verdigrove::level06::scenes::Level06ShooterScene;

// The fight with a hand on its shots.
class HordeScene08 : public Level06Scene08 {
  public:
    // Keeps both slots flying: a spent or idle one leaves the lantern at the next active monster.
    int keepTwoFlying() {
        int flying = 0;
        for (int slot = 0; slot < SLOTS_USED; ++slot) {
            if (strelaStates[size_t(slot)] > FLYING) {
                ++flying;
                continue;
            }
            // The monsters in the order they would reach the lantern.
            int target = 0;
            for (int n : {19, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
                if (zlounStates[size_t(n - 1)] == ACTIVE && !targeted(n)) {
                    target = n;
                    break;
                }
            }
            if (target == 0) continue;
            auto light = lantern();
            auto shot = strelas.at(size_t(slot));
            shot->setX(light->x());
            shot->setY(light->y());
            shot->setVisible(true);
            ocas.at(size_t(slot))->setVisible(true);
            strelaStates[size_t(slot)] = FLYING + target;
            ++flying;
        }
        return flying;
    }

  private:
    bool targeted(int n) const {
        for (int slot = 0; slot < SLOTS_USED; ++slot)
            if (strelaStates[size_t(slot)] == FLYING + n) return true;
        return false;
    }
};

class HordeWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<HordeScene08, Level06Model, Level06SoundManager, 6, Level06> {
  public:
    HordeWorld() : LevelSceneWorld(8) {
        auto& player = Player::instance();
        // Into the horde: every monster on its way.
        const int horde = scene->labels()->frame("startHorda");
        for (int i = 0; i < 200 && movie->currentFrame() <= horde; ++i)
            player.tick();
    }
};

[[gnu::noinline]] void measuredScene08Frame() {
    Player::instance().tick();
}

void BM_Scene08HordeWithTwoShotsFlying(benchmark::State& state) {
    platform::Random::seed(8);
    HordeWorld world;
    int flying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        flying = world.scene->keepTwoFlying();
        state.ResumeTiming();
        measuredScene08Frame();
    }
    // No loss has sent the fight back to its start.
    if (flying != 2 || world.scene->gameState() != 1 ||
        world.movie->currentFrame() < world.scene->labels()->frame("startHorda") + 60)
        state.SkipWithError("the horde was not fought with two shots flying");
    state.counters["frame"] = world.movie->currentFrame();
}
BENCHMARK(BM_Scene08HordeWithTwoShotsFlying)->Iterations(100)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
