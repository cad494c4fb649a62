/*
 * Times one player tick while many tweens and delayed calls are pending. Each argument pair gives
 * a tween count and either a single tween kind or -1 for all eight kinds in turn. Every tween also
 * gets one delayed call, alternately with the seconds value and the frames value. The targets stay
 * alive in a vector for the whole case, and the durations are too long for anything to finish.
 * Three ticks run before timing, and the player is reset at the end.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Back.h"
#include "platform/tween/Bounce.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"

using namespace platform;

namespace {

// An Object with an empty method, used as the target of every update and delayed callback, so each
// callback costs only the call itself.
struct Scene : Object {
    void wake() {}
};

// 2,000 running tweens with mixed eases and plugins and 2,000 pending delayed calls: one tick.
void BM_TickWithTweensAndCalls(benchmark::State& state) {
    Player::reset();
    MovieBuilder b("bench.movie.json");
    b.timeline().frames(1000);
    // A 1000-frame movie; kind 4 instantiates a root clip from it for each tween and tweens that
    // clip's frame toward 1000.
    auto movie = b.build();
    auto scene = std::make_shared<Scene>();
    // Long enough that nothing completes while measuring.
    const double seconds = 1e6, frames = 1e8;
    const int tweens = static_cast<int>(state.range(0));
    // -1: every kind in turn; 0…7: one kind only, to see what each costs.
    const int only = static_cast<int>(state.range(1));
    // Holds a shared pointer to every tween target until the case ends.
    std::vector<std::shared_ptr<Object>> keep;
    for (int i = 0; i < tweens; ++i) {
        // With only = -1, i % 8 picks the kind, so 2000 tweens give 250 of each kind. Otherwise
        // every tween is of that one kind, and 7 falls to the default case.
        switch (only < 0 ? i % 8 : only) {
            case 0: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, seconds, TweenVars().x(500).y(300).ease(Linear::easeNone));
                keep.push_back(s);
                break;
            }
            case 1: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, seconds, TweenVars().alpha(0).onUpdate(callback(scene.get(), &Scene::wake)));
                keep.push_back(s);
                break;
            }
            case 2: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, seconds, TweenVars().shortRotation(170).ease(Sine::easeInOut));
                keep.push_back(s);
                break;
            }
            case 3: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, seconds,
                             TweenVars()
                                 .bezierThrough({{100, 0}, {100, 100}, {0, 200}})
                                 .orientToBezier()
                                 .ease(Cubic::easeInOut));
                keep.push_back(s);
                break;
            }
            case 4: {
                // Each kind-4 tween gets a clip of its own, and instantiating it counts as setup,
                // not measured time.
                auto clip = SymbolLibrary::instance().instantiateRoot(movie);
                TweenMax::to(clip, frames, TweenVars().frame(1000).useFrames().ease(Linear::easeNone));
                keep.push_back(clip);
                break;
            }
            case 5: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, seconds, TweenVars().brightness(2).ease(Bounce::easeOut));
                keep.push_back(s);
                break;
            }
            case 6: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, seconds, TweenVars().x(-10).y(153).ease(Elastic::easeOutWith(200, 0.7)));
                keep.push_back(s);
                break;
            }
            default: {
                auto s = std::make_shared<Sprite>();
                TweenMax::to(s, frames, TweenVars().scaleX(2).scaleY(2).useFrames().ease(Back::easeOut));
                keep.push_back(s);
                break;
            }
        }
        // Odd i uses the seconds value and even i the frames value. The last argument is true
        // exactly for even i.
        TweenMax::delayedCall(i % 2 ? seconds : frames, callback(scene.get(), &Scene::wake), i % 2 == 0);
    }
    // Three ticks before timing, so first-tick work on the new tweens stays out of the
    // measurement.
    Player::instance().run(3);
    for (auto _ : state)
        Player::instance().tick();
    state.counters["tweens"] = tweens;
    // There is one delayed call per tween, so both counters equal the tween count.
    state.counters["delayedCalls"] = tweens;
    Player::reset();
}
BENCHMARK(BM_TickWithTweensAndCalls)
    ->ArgNames({"tweens", "kind"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        // {0, -1} gives a baseline tick with nothing pending. It is followed by 2000 tweens with
        // kind -1 and then kinds 0 to 7, nine more runs in all.
        b->Args({0, -1});
        for (int kind = -1; kind < 8; ++kind)
            b->Args({2000, kind});
    })
    ->Unit(benchmark::kMicrosecond);

}  // namespace
