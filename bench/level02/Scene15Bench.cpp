// One frame of level 2's scene 15 with all twelve hopping creatures in flight and falling, so each
// runs its ground probes against both outlines of the scene movie (data/02/2_15). Target: a frame
// in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/LevelSceneWorld.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene15.h"

namespace {

using platform::Player;
using namespace verdigrove;

// Scene 15 resumed with the funnel used (all twelve creatures live).
struct Scene15World : bench::LevelSceneWorld<level02::scenes::Level02Scene15, level02::Level02Model,
                                             level02::Level02SoundManager, 2> {
    Scene15World()
        : LevelSceneWorld(15, [](level02::Level02Model& model) { model.scenes[15]["trychtyr"] = 1; }) {}
    // Every creature above the ground, the branch and the funnel, falling fast enough to probe both
    // outlines on the next frame.
    void throwAll() {
        for (int i = 0; i < level02::scenes::Level02Scene15::HOPIK_COUNT; ++i) {
            auto hopik = std::dynamic_pointer_cast<platform::MovieClip>(
                movie->getChildByName(platform::cat("hopik", i + 1)));
            hopik->setX(60 + 75 * i + (i >= 5 ? 60 : 0));
            hopik->setY(120);
            scene->fling(static_cast<size_t>(i), i % 2 ? 2 : -2, 8);
        }
    }

    // Every creature just above its resting place, falling at 12 a frame: the next frame's probes climb
    // back out of the ground and every creature lands (its pose jump a nested frame).
    void dropAll() {
        static constexpr int REST[][2] = {{120, 382}, {300, 351}, {720, 370}, {60, 390},
                                          {200, 363}, {350, 350}, {560, 348}, {620, 357},
                                          {760, 370}, {870, 360}, {900, 354}, {930, 349}};
        for (int i = 0; i < level02::scenes::Level02Scene15::HOPIK_COUNT; ++i) {
            auto hopik = std::dynamic_pointer_cast<platform::MovieClip>(
                movie->getChildByName(platform::cat("hopik", i + 1)));
            hopik->setX(REST[i][0]);
            hopik->setY(REST[i][1] - 2);
            scene->fling(static_cast<size_t>(i), 0, 12);
        }
    }
};

[[gnu::noinline]] void measuredScene15Frame() {
    Player::instance().tick();
}

// landing 0: all twelve fall on; 1: all twelve land in the measured frame.
void BM_Scene15CreaturesInFlight(benchmark::State& state) {
    const bool landing = state.range(0) != 0;
    platform::Random::seed(15);
    Scene15World world;
    int inFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (landing) {
            world.dropAll();
        } else {
            world.throwAll();
        }
        state.ResumeTiming();
        measuredScene15Frame();
        state.PauseTiming();
        inFlight = 0;
        for (size_t i = 0; i < level02::scenes::Level02Scene15::HOPIK_COUNT; ++i)
            inFlight += world.scene->inFlight(i) ? 1 : 0;
        state.ResumeTiming();
    }
    if (inFlight != (landing ? 0 : level02::scenes::Level02Scene15::HOPIK_COUNT))
        state.SkipWithError(landing ? "a creature did not land" : "a creature came down");
    state.counters["creatures_in_flight"] = inFlight;
}
BENCHMARK(BM_Scene15CreaturesInFlight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
