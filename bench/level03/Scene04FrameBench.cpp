// One frame of level 3's scene 4 with all 19 seeds of the dandelion in flight on their curves, torn
// off by a finger swinging the stalk, in a game resumed in the scene. Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/game/LevelSceneWorld.h"
#include "platform/files/File.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene04.h"

namespace {

using platform::Player;
using verdigrove::level03::Level03Model;
using verdigrove::level03::Level03SoundManager;
using verdigrove::level03::scenes::Level03Scene04;

struct Scene04Data {
    Scene04Data() { platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data"); }
};

class SeedWorld
    : Scene04Data,
      public verdigrove::bench::LevelSceneWorld<Level03Scene04, Level03Model, Level03SoundManager, 3> {
  public:
    // Frames from the first tear to the measured ones: every seed has left the ball by then.
    static constexpr int SETTLE = 25;

    SeedWorld() : LevelSceneWorld(4) {
        auto& player = Player::instance();
        auto drag = movie->getChildByName("pampeliska");
        auto handle = std::dynamic_pointer_cast<platform::MovieClip>(drag)->getChildByName("drag");
        const auto bounds = handle->getBounds(&player.stage());
        const double y = bounds.y + bounds.height / 2;
        player.touch().begin(1, bounds.x + bounds.width / 2, y);
        player.tick();
        // Each swing crosses 20 bend steps, more than the 8 that tear a seed off.
        for (int swing = 0; swing < Level03Scene04::SEEDS; ++swing) {
            player.touch().move(1, Level03Scene04::BEND_CENTRE_X + (swing % 2 ? -80 : 80), y);
            player.tick();
        }
        player.touch().end(1, Level03Scene04::BEND_CENTRE_X, y);
        for (int i = Level03Scene04::SEEDS; i < SETTLE; ++i)
            player.tick();
    }

    int seedsInFlight() const {
        int flying = 0;
        for (int n = 1; n <= Level03Scene04::SEEDS; ++n) {
            auto seed = movie->getChildByName(platform::cat("p", n));
            flying += seed && platform::TweenMax::isTweening(seed) ? 1 : 0;
        }
        return flying;
    }
};

[[gnu::noinline]] void measuredScene04Frame() {
    Player::instance().tick();
}

// Each repetition tears the seeds anew: the measured frames end well before their 5 s flight.
void BM_Scene04NineteenSeedsInFlight(benchmark::State& state) {
    platform::Random::seed(4);
    SeedWorld world;
    if (world.seedsInFlight() != Level03Scene04::SEEDS) {
        state.SkipWithError("the seeds were not all torn off");
        return;
    }
    for (auto _ : state)
        measuredScene04Frame();
    const int flying = world.seedsInFlight();
    if (flying != Level03Scene04::SEEDS) state.SkipWithError("a seed landed during the measured frames");
    state.counters["seeds_in_flight"] = flying;
}
BENCHMARK(BM_Scene04NineteenSeedsInFlight)->Iterations(90)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
