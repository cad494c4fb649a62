// One frame of level 4's house 3 with a finger sweeping to and fro across the row of hanging things:
// each frame the finger's path crosses one of them, which swings whenever its pause has run out, with
// up to fourteen swings of six rotation tweens running (the game resumed in the house).
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene03.h"

namespace {

using platform::Player;
using verdigrove::level04::Level04Model;
using verdigrove::level04::Level04SoundManager;
using verdigrove::level04::scenes::Level04Scene03;

class HutWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<Level04Scene03, Level04Model, Level04SoundManager, 4> {
  public:
    HutWorld() : LevelSceneWorld(3) {
        auto& player = Player::instance();
        const auto first = centreOf("list01");
        const auto second = centreOf("list02");
        step_ = second.x - first.x;
        left_ = first.x - step_ / 2;
        right_ = left_ + step_ * Level04Scene03::SWING_SLOTS;
        x_ = left_;
        y_ = first.y;
        // Past the swings' first pause, the finger down at the row's left end.
        for (int i = 0; i <= Level04Scene03::FIRST_SWING_PAUSE + 2; ++i)
            player.tick();
        player.touch().begin(1, x_, y_);
        player.tick();
    }

    // The finger one thing further along the row, turning at its ends.
    void moveFinger() {
        if (x_ + dx() > right_ || x_ + dx() < left_) direction_ = -direction_;
        x_ += dx();
        Player::instance().touch().move(1, x_, y_);
    }

    int swinging() const {
        int n = 0;
        for (const auto& thing : scene->swinging())
            n += thing->rotation() != 0;
        return n;
    }

  private:
    platform::Point centreOf(const char* name) const {
        const auto bounds = movie->getChildByName(name)->getBounds(&Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    double dx() const { return step_ * direction_; }

    double step_ = 0, left_ = 0, right_ = 0, x_ = 0, y_ = 0;
    int direction_ = 1;
};

[[gnu::noinline]] void measuredScene03Frame() {
    Player::instance().tick();
}

void BM_Scene03FingerSweepingTheHangingThings(benchmark::State& state) {
    HutWorld world;
    int most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.moveFinger();
        state.ResumeTiming();
        measuredScene03Frame();
        state.PauseTiming();
        if (world.swinging() > most) most = world.swinging();
        state.ResumeTiming();
    }
    if (most < Level04Scene03::HANGING) state.SkipWithError("the finger did not swing the row");
    state.counters["swinging"] = most;
}
BENCHMARK(BM_Scene03FingerSweepingTheHangingThings)
    ->Iterations(300)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
