// One frame of level 5's scene 4, the circus clearing, in a game resumed there with its acts moving:
// the flier on its flight, the seesaw swinging out, the feather held and bent by a circling finger
// (its spring and its sound follow the finger every frame), the eye rolling back to the middle from
// wherever it is thrown; the 30 lanterns under the finger, the sign, the drifting pollen and the
// lantern bearer's swarm, arrived, run.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/Scene04Bulva.h"
#include "verdigrove/level05/entities/Scene04Letec.h"
#include "verdigrove/level05/entities/Scene04Pero.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene04;

class ClearingWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene04, Level05Model, Level05SoundManager, 5> {
  public:
    // The eye is thrown to the far side this often (frames).
    static constexpr int THROW_EVERY = 120;

    ClearingWorld() : LevelSceneWorld(4) {
        auto& player = Player::instance();
        for (int i = 0; i < 40; ++i)
            player.tick();
        // The flier dragged into the upper middle and let go: its long flight.
        drag("letec.button", 470, 250, 12);
        // The seesaw pulled and let go: its elastic swing.
        drag("houpacka.button", 300, 520, 4);
        for (int i = 0; i < 20; ++i)
            player.tick();
        // The feather held for the rest of the run.
        feather = centre("pero.button");
        player.touch().begin(1, feather.x, feather.y);
        player.tick();
    }
    platform::Point centre(const std::string& path) const {
        const auto dot = path.find('.');
        auto holder =
            std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName(path.substr(0, dot)));
        auto object = holder->getChildByName(path.substr(dot + 1));
        auto bounds = object->getBounds(&Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    void drag(const std::string& path, double x, double y, int steps) {
        auto& player = Player::instance();
        const auto from = centre(path);
        player.touch().begin(1, from.x, from.y);
        player.tick();
        for (int i = 1; i <= steps; ++i) {
            player.touch().move(1, from.x + (x - from.x) * i / steps, from.y + (y - from.y) * i / steps);
            player.tick();
        }
        player.touch().end(1, x, y);
        player.tick();
    }
    // The finger circles above the feather; now and then the eye is thrown.
    void moveFinger() {
        ++moves;
        const double angle = moves * 0.1;
        Player::instance().touch().move(1, feather.x + 60 + 50 * std::cos(angle),
                                        feather.y - 60 + 50 * std::sin(angle));
        if (moves % THROW_EVERY == 0) scene->bulva->placeAt(moves % (2 * THROW_EVERY) == 0 ? 950 : 60, 0);
    }

    platform::Point feather;
    int moves = 0;
};

[[gnu::noinline]] void measuredScene04Frame() {
    Player::instance().tick();
}

void BM_Scene04ActsMoving(benchmark::State& state) {
    platform::Random::seed(5);
    ClearingWorld world;
    if (!world.scene->pero->held() || !world.scene->letec->flight())
        state.SkipWithError("the feather was not held or the flier not flying");
    for (auto _ : state) {
        state.PauseTiming();
        world.moveFinger();
        state.ResumeTiming();
        measuredScene04Frame();
    }
    if (!world.scene->pylLampion || !world.scene->pylLampion->inited)
        state.SkipWithError("the clearing was not at rest with its swarm");
    state.counters["eyeFrame"] = world.scene->bulva->inFrame();
}
BENCHMARK(BM_Scene04ActsMoving)->Iterations(150)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
