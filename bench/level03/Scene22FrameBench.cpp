// One frame of level 3's scene 22 with the snail's bubbles flying on their curves and the hanging
// creature shaking, in a game resumed in the scene with the snail arrived.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene22Snek.h"
#include "verdigrove/level03/entities/Scene22Vysatec.h"
#include "verdigrove/level03/scenes/Level03Scene22.h"

namespace {

using platform::Player;
using verdigrove::level03::Level03Model;
using verdigrove::level03::Level03SoundManager;
using verdigrove::level03::scenes::Level03Scene22;

// The bubble art and the scene world with the snail at rest.
class BubbleWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level03Scene22, Level03Model, Level03SoundManager, 3> {
  public:
    static constexpr int BUBBLES = 8;

    BubbleWorld() : LevelSceneWorld(22, [](Level03Model& model) { model.scenes[23]["snekState"] = 3; }) {
        auto& player = Player::instance();
        auto button = movie->getChildByName("snek")->localToGlobal({-20, -15});
        // Bubbles of growing size; each is made untouchable so the next press reaches the blower.
        for (int i = 0; i < BUBBLES; ++i) {
            player.touch().begin(1, button.x, button.y);
            for (int hold = 0; hold <= i; ++hold)
                player.tick();
            player.touch().end(1, button.x, button.y);
            player.tick();
            auto bubble = scene->snek()->blown().back();
            bubble->setMouseEnabled(false);
            bubble->setMouseChildren(false);
        }
    }

    // The creature shaking again (a small shake) whenever the last one has ended.
    void keepShaking() {
        auto creature = scene->vysatec();
        if (!creature->isAnimating) creature->snekHandler(0, 0, 3);
    }
};

[[gnu::noinline]] void measuredScene22Frame() {
    Player::instance().tick();
}

// Each repetition blows the bubbles anew: the measured frames end well before their 10 s flight.
void BM_Scene22BubblesAndShakingCreature(benchmark::State& state) {
    platform::Random::seed(22);
    BubbleWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.keepShaking();
        state.ResumeTiming();
        measuredScene22Frame();
    }
    const auto& bubbles = world.scene->snek()->blown();
    if (bubbles.size() != BubbleWorld::BUBBLES || !bubbles.back()->getChildByName("hit"))
        state.SkipWithError("the bubbles were not blown");
    state.counters["bubbles"] = world.scene->snek()->bubblesIndex;
}
BENCHMARK(BM_Scene22BubblesAndShakingCreature)
    ->Iterations(150)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
