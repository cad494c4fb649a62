// One frame of level 2's scene 28 while the player winds the carousel's crank: the finger's move
// turns the crank, adds up the winding, sends the timeline to its crank frame (a nested frame) and
// sets the running sound's loudness; the scene's frame step follows. Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "bench/game/LevelSceneWorld.h"
#include "platform/display/DisplayObject.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene28.h"

namespace {

using platform::Player;
using verdigrove::level02::scenes::Level02Scene28;

// Scene 28 with the party on the carousel and a finger on the crank's handle.
class CrankWorld
    : public verdigrove::bench::LevelSceneWorld<Level02Scene28, verdigrove::level02::Level02Model,
                                                verdigrove::level02::Level02SoundManager, 2> {
  public:
    CrankWorld() : LevelSceneWorld(28) {
        auto& player = Player::instance();
        const int rest = scene->labels()->frame("r2");
        for (int i = 0; i < 400 && movie->currentFrame() != rest; ++i)
            player.tick();
        auto handle = movie->getChildByName("klika");
        pivot = handle->localToGlobal({0, 0});
        player.touch().begin(1, pivot.x, pivot.y + 70);
        player.tick();
        // The first step plays the ten-frame walk onto the carousel.
        moveTo(0);
        for (int i = 0; i < 12; ++i)
            player.tick();
    }

    // The finger at the crank's `rotation` (degrees), queued for the next tick.
    void moveTo(double rotation) {
        const double a = (rotation + 90.3) * std::numbers::pi / 180;
        Player::instance().touch().move(1, pivot.x + 150 * std::cos(a), pivot.y + 150 * std::sin(a));
    }

    platform::Point pivot;
};

[[gnu::noinline]] void measuredCrankFrame() {
    Player::instance().tick();
}

void BM_Scene28WindingTheCrank(benchmark::State& state) {
    // On the heap: GCC's -O3 takes an optional's scene pointer for uninitialised (-Wmaybe-uninitialized).
    auto world = std::make_unique<CrankWorld>();
    double rotation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Short of the start: a fresh carousel before the winding would start it.
        if (world->scene->klikaTurnOn() > 3300) {
            world.reset();
            world = std::make_unique<CrankWorld>();
            rotation = 0;
        }
        rotation = std::remainder(rotation + 30, 360);
        world->moveTo(rotation);
        state.ResumeTiming();
        measuredCrankFrame();
    }
    if (!world->scene->klikaMove()) state.SkipWithError("the crank was let go");
    state.counters["klikaTurnOn"] = world->scene->klikaTurnOn();
}
BENCHMARK(BM_Scene28WindingTheCrank)->Unit(benchmark::kMillisecond);

}  // namespace
