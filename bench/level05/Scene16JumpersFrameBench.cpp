// One frame of level 5's scene 16, the centre, in a game resumed while the five members ride their
// jumpers together: every member clip moves each frame, so the rides' cue step runs for all five and
// the loop-backs send them round lap after lap; the signs and the frame script run too.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene16.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene16;

class JumpersWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene16, Level05Model, Level05SoundManager, 5> {
  public:
    JumpersWorld() : LevelSceneWorld(16, [](Level05Model& model) { model.scenes[16]["skakavci"] = 1; }) {
        for (int i = 0; i < 20; ++i)
            Player::instance().tick();
    }
};

[[gnu::noinline]] void measuredScene16Frame() {
    Player::instance().tick();
}

bool scene16AllRiding(const Level05Scene16& centre) {
    for (int i = 0; i < Level05Scene16::MEMBERS; ++i) {
        if (!centre.member(static_cast<Level05Scene16::MemberId>(i)).skok) return false;
    }
    return true;
}

void BM_Scene16FiveJumpersRiding(benchmark::State& state) {
    JumpersWorld world;
    auto centre = world.scene;
    if (!centre) {
        state.SkipWithError("no centre");
        return;
    }
    for (auto _ : state)
        measuredScene16Frame();
    if (!scene16AllRiding(*centre)) state.SkipWithError("the five were not riding together");
}
BENCHMARK(BM_Scene16FiveJumpersRiding)->Iterations(300)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
