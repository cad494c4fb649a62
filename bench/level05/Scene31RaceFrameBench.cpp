// One frame of level 5's scene 31 during the beetle race, in a game resumed there: the finger holds
// the lever and steers the player's beetle round the ring against Burak's way, so besides the lever,
// the step, the ring and the lap test, the beetles meet now and then (the spin or the throw with their
// tweens and knock sounds, Burak's pace doubled); Burak's beetle follows its curve over the twelve
// way-points, turned along it, and the engine's fade is renewed every frame. Outside the measured time
// Burak's path is wound back before it ends the race and the lap count is cleared.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene31.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene31;

class Scene31RaceWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level05Scene31, Level05Model, Level05SoundManager, 5> {
  public:
    static constexpr int WARM_UP = 200;

    Scene31RaceWorld() : LevelSceneWorld(31) {
        auto& player = Player::instance();
        for (int i = 0; i < 10; ++i)
            player.tick();
        // The race sign, then the countdown.
        player.touch().begin(1, 480, 175);
        player.tick();
        player.touch().end(1, 480, 175);
        for (int i = 0; i < 120 && scene->started != 1; ++i)
            player.tick();
        beetle = panelChild("brouk");
        // The lever's knob at the stage's centre; driven a while, so the beetles meet in the measured
        // frames.
        player.touch().begin(1, 482, 305);
        player.tick();
        for (int i = 0; i < WARM_UP; ++i) {
            steer();
            player.tick();
        }
        spinning = 0;
    }
    std::shared_ptr<platform::MovieClip> panelChild(const char* name) const {
        auto panel = std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName("hra"));
        return panel ? std::dynamic_pointer_cast<platform::MovieClip>(panel->getChildByName(name)) : nullptr;
    }
    // Against the clock round the ring, kept near the middle of the track where Burak drives.
    void steer() {
        if (auto path = scene->broukTween; path && path->currentProgress() > 0.9)
            path->setCurrentProgress(0.05);
        scene->checkPoints = 0;
        if (!beetle) return;
        if (platform::TweenMax::isTweening(beetle)) ++spinning;
        const double radius = std::hypot(beetle->x(), beetle->y());
        const double outwards = std::clamp((170 - radius) * 0.02, -0.6, 0.6);
        const double heading = std::atan2(beetle->y(), beetle->x()) - std::numbers::pi / 2 + outwards;
        Player::instance().touch().move(1, 480 + 100 * std::cos(heading), 300 + 100 * std::sin(heading));
    }

    std::shared_ptr<platform::MovieClip> beetle;
    // Frames of the player's beetle spinning or thrown after a contact.
    int spinning = 0;
};

[[gnu::noinline]] void measuredScene31Frame() {
    Player::instance().tick();
}

void BM_Scene31BeetleRace(benchmark::State& state) {
    platform::Random::seed(31);
    Scene31RaceWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.steer();
        state.ResumeTiming();
        measuredScene31Frame();
    }
    state.counters["spinning"] = world.spinning;
    if (world.spinning == 0) state.SkipWithError("the beetles never met");
    if (!world.scene->hraOn || world.scene->started != 1 || world.scene->pakaOvladani != 2)
        state.SkipWithError("the race was not being driven");
}
BENCHMARK(BM_Scene31BeetleRace)->Iterations(300)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
