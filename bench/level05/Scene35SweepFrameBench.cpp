// One frame of level 5's scene 35, the maze's busiest water, in a game resumed there: a finger held
// down sweeps row by row across its twenty creatures, so every frame the creature watcher tests each of
// them against the finger's stroke and steps the excited ones by hand (bodies included) while the scene
// marks them; the submarine bobs, its bed and the creature loop play, and the steering looks at the
// finger every frame (kept away from the edges, so the arrow stays hidden and nothing departs).
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/VodaPrisery.h"
#include "verdigrove/level05/scenes/Level05Scene35.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene35;

class Scene35SweepWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene35, Level05Model, Level05SoundManager, 5> {
  public:
    Scene35SweepWorld() : LevelSceneWorld(35) {
        auto& player = Player::instance();
        // Past the glide in; then the finger comes down in open water.
        for (int i = 0; i < 60; ++i)
            player.tick();
        player.touch().begin(1, 480, 300);
        player.tick();
    }
    // Along the creatures' rows (y 150 … 430), 16 units a frame, turning at x 170 and 810.
    void sweep() {
        x += dx;
        if (x > 810 || x < 170) {
            dx = -dx;
            x = std::clamp(x, 170.0, 810.0);
            y = y >= 430 ? 150 : y + 70;
        }
        Player::instance().touch().move(1, x, y);
    }
    int touched() const {
        const auto& marks = scene->priseraOver;
        return static_cast<int>(std::count(marks.begin(), marks.end(), true));
    }

    double x = 170;
    double y = 150;
    double dx = 16;
};

[[gnu::noinline]] void measuredScene35Frame() {
    Player::instance().tick();
}

void BM_Scene35CreaturesSwept(benchmark::State& state) {
    platform::Random::seed(35);
    Scene35SweepWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.sweep();
        state.ResumeTiming();
        measuredScene35Frame();
    }
    state.counters["touched"] = world.touched();
    if (world.touched() < 15) state.SkipWithError("the sweep missed most of the creatures");
    if (!world.scene->travelButtonsAllowed()) state.SkipWithError("the steering was not on");
}
BENCHMARK(BM_Scene35CreaturesSwept)->Iterations(400)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
