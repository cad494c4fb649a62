// One frame of level 4's house 14 while the ball game is in play: the mushroom walks after a finger
// that follows the ball's shadow, the ball flies, bounces off walls and net and is headed back and
// forth (each head hit predicts the landing point step by step), the opponent walks after the
// predicted landing point, the crowd and the net play. A ball that touches the floor is served again
// (outside the measured frame), so every measured frame is one of a rally. The game is resumed in the
// house at the crossroads and the mushroom picked. Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/events/Event.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"

namespace {

using platform::Player;
using verdigrove::level04::Level04;
using verdigrove::level04::Level04Model;
using verdigrove::level04::Level04SoundManager;
using verdigrove::level04::scenes::Level04Scene14;

class MatchWorld : verdigrove::bench::GameData,
                   public verdigrove::bench::LevelSceneWorld<Level04Scene14, Level04Model,
                                                             Level04SoundManager, 4, Level04> {
  public:
    MatchWorld() : LevelSceneWorld(14, [](Level04Model& model) { model.scenes[14]["pravidla"] = 1; }) {
        auto& player = Player::instance();
        for (int i = 0; i < 3; ++i)
            player.tick();
        platform::Event picked("click");
        scene->houbaHandler(picked);
        // The wipe, the mushroom's set-up and the countdown to the serve.
        for (int i = 0; i < 400 && scene->loptaInited == 0; ++i)
            player.tick();
        finger = shadow();
        player.touch().begin(1, finger.x, finger.y);
        player.tick();
    }
    platform::Point shadow() const {
        auto stin = movie->getChildByName("stin");
        return {stin->x(), stin->y()};
    }
    // The finger after the shadow; a ball on the floor served again before it can decide a point.
    void prepareFrame() {
        if (scene->onGround != 0 || scene->hraciStatik || scene->loptaInited == 0) {
            ++serves;
            scene->onGround = 0;
            scene->hraciStatik = false;
            scene->beginCounter = -1;
            scene->initLopta(1);
        }
        finger = shadow();
        Player::instance().touch().move(1, finger.x, finger.y);
    }

    platform::Point finger;
    int serves = 0;
};

[[gnu::noinline]] void measuredScene14Frame() {
    Player::instance().tick();
}

void BM_Scene14MatchInPlay(benchmark::State& state) {
    platform::Random::seed(14);
    MatchWorld world;
    if (world.scene->loptaInited == 0) state.SkipWithError("the ball was never served");
    for (auto _ : state) {
        state.PauseTiming();
        world.prepareFrame();
        state.ResumeTiming();
        measuredScene14Frame();
    }
    state.counters["serves"] = world.serves;
    state.counters["hitsInLastRally"] = world.scene->hitCounter;
}
BENCHMARK(BM_Scene14MatchInPlay)->Iterations(300)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
