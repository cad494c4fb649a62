// One frame of level 5's scene 13, the chase maze, in a game resumed there and mid-chase: the finger
// sweeps the bottom row so the sun steers two passes a frame with their wall tests (sliding along
// the row's walls), the caterpillar's head ends a leg of its way in every measured frame, so the
// frame holds a decision with its 33 region tests and the start of the next curved leg, and the
// five segments follow the head. The head is put back on its way near the burrow before it comes
// near the sun (outside the measured time). The 26 lanterns run with the finger.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/GameData.h"
#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene13.h"

namespace {

using platform::Player;
using verdigrove::level05::Level05Model;
using verdigrove::level05::Level05SoundManager;
using verdigrove::level05::scenes::Level05Scene13;

// The maze with its next decision in reach of the benchmark.
class ChaseScene13 : public Level05Scene13 {
  public:
    using Level05Scene13::decideNextPath;
};

class ChaseWorld
    : verdigrove::bench::GameData,
      public verdigrove::bench::LevelSceneWorld<ChaseScene13, Level05Model, Level05SoundManager, 5> {
  public:
    // The bottom row (y 480) and the stretch of it the finger sweeps; the head goes back to the
    // burrow's way out once it has passed this state (still far to the right of the sun).
    static constexpr double ROW = 480;
    static constexpr double FROM = 300;
    static constexpr double TO = 600;
    static constexpr int TURN_BACK = 33;

    ChaseWorld() : LevelSceneWorld(13) {
        auto& player = Player::instance();
        for (int i = 0; i < 10; ++i)
            player.tick();
        // The sun taken and put in the bottom row while the caterpillar wakes.
        player.touch().begin(1, Level05Scene13::SUN_X, Level05Scene13::SUN_Y);
        player.tick();
        for (const char* name : {"slunce", "hvezdaButton"}) {
            movie->getChildByName(name)->setX(FROM);
            movie->getChildByName(name)->setY(ROW);
        }
        player.touch().move(1, FROM, ROW);
        for (int i = 0; i < 400 && !scene->isMoving; ++i)
            player.tick();
    }
    // Seven units a frame along the row and back; the head's leg at its end.
    void prepareFrame() {
        ++moves;
        const int span = int(TO - FROM) / 7;
        const int step = moves % (2 * span);
        const double x = step < span ? FROM + 7 * step : TO - 7 * (step - span);
        Player::instance().touch().move(1, x, ROW);
        if (!scene->isMoving || scene->cervChytil || scene->currentPath >= TURN_BACK) backOnItsWay();
        if (scene->cervTween && scene->cervTween->alive()) scene->cervTween->setCurrentProgress(0.999);
    }
    void backOnItsWay() {
        auto head = std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName("hlava"));
        platform::TweenMax::killTweensOf(head);
        const auto& start = scene->nodes[2];
        head->setX(start.x);
        head->setY(start.y);
        scene->isMoving = true;
        scene->cervChytil = false;
        scene->cervFast = false;
        scene->enterFrameTahani = true;
        scene->currentPath = 2;
        scene->lastPath = 1;
        scene->decideNextPath();
        ++turnsBack;
    }

    int moves = 0;
    int turnsBack = 0;
};

[[gnu::noinline]] void measuredScene13Frame() {
    Player::instance().tick();
}

void BM_Scene13SunAndCaterpillarMidChase(benchmark::State& state) {
    platform::Random::seed(13);
    ChaseWorld world;
    if (!world.scene->isMoving) state.SkipWithError("the caterpillar did not wake");
    for (auto _ : state) {
        state.PauseTiming();
        world.prepareFrame();
        state.ResumeTiming();
        measuredScene13Frame();
    }
    if (world.scene->vyhra) state.SkipWithError("the sun left the bottom row");
    state.counters["headTurnsBack"] = world.turnsBack;
    state.counters["sunScale"] = world.movie->getChildByName("slunce")->scaleX();
}
BENCHMARK(BM_Scene13SunAndCaterpillarMidChase)
    ->Iterations(150)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
