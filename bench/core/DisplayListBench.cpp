/*
 * Three benchmarks build the same stage with `buildStage` and measure a full player tick, a
 * topmost hit test that sweeps x across the stage, and a hit test just after moving one sprite.
 * Each resets the Player before building and again after measuring, so no benchmark sees another's
 * stage. `keep` holds every sprite in build order, which lets the move benchmark pick one by
 * index. `counter` counts ENTER_FRAME listener calls and is kept live with DoNotOptimize.
 */
#include <benchmark/benchmark.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

using namespace platform;

namespace {

// A 24-frame prop that loops: the kind of clip a third of a scene's objects are.
std::shared_ptr<const MovieDefinition> propMovie() {
    // 24 frames labelled "loop" at frame 1 and "loopend" at frame 24, a grey 20 x 20 square, and
    // the small dot placed on part of the timeline.
    MovieBuilder b("prop.movie.json");
    b.symbol("dot", SymbolDefinition::Kind::Shape).rect(0, 0, 4, 4, 0x204060);
    b.timeline().frames(24).label("loop", 1).label("loopend", 24).rect(0, 0, 20, 20, 0x808080);
    b.timeline().place("dot", "dot").frames(1, 12).at(2, 2);
    return b.build();
}

// 2,000 objects: 40 groups of 49 drawn sprites under a few nested levels, a third of them playing
// clips, listeners on 200.
void buildStage(Player& player, std::vector<std::shared_ptr<Sprite>>& keep, int& counter) {
    auto& stage = player.stage();
    // Static, so the definition is built once and shared by the clips of every benchmark.
    static const auto prop = propMovie();
    for (int g = 0; g < 40; ++g) {
        auto group = std::make_shared<Sprite>();
        // Groups sit on a grid eight wide with a spacing of 120: group 13 is at (600, 120).
        group->setX((g % 8) * 120);
        group->setY((g / 8) * 120);
        stage.addChild(group);
        std::shared_ptr<Sprite> parent = group;
        for (int i = 0; i < 49; ++i) {
            std::shared_ptr<Sprite> s;
            // i = 1, 4, …, 46 gives 16 playing clips per group, 640 in all.
            if (i % 3 == 1) {
                auto clip = SymbolLibrary::instance().instantiateRoot(prop);
                clip->play();
                s = clip;
            } else {
                s = std::make_shared<Sprite>();
                s->graphics().beginFill(0x808080);
                s->graphics().drawRect(0, 0, 20, 20);
                s->graphics().endFill();
            }
            s->setX(i % 7 * 3);
            s->setY(i / 7 * 3);
            s->setRotation(i);
            // i = 0, 10, 20, 30, 40 gives five listeners per group, 200 in all.
            if (i % 10 == 0) {
                s->addEventListener(Event::ENTER_FRAME, Listener([&counter](Event&) { ++counter; }));
            }
            // Every seventh sprite opens a deeper level.
            (i % 7 == 0 ? group : parent)->addChild(s);
            // Sprites 0, 7, …, 42 go straight under the group, and each becomes the parent of the
            // six after it, so sprites 8 to 13 sit under sprite 7.
            if (i % 7 == 0) parent = s;
            keep.push_back(s);
        }
    }
}

void BM_TickOf2000Objects(benchmark::State& state) {
    auto& player = Player::reset();
    std::vector<std::shared_ptr<Sprite>> keep;
    int counter = 0;
    buildStage(player, keep, counter);
    for (auto _ : state)
        player.tick();
    benchmark::DoNotOptimize(counter);
    Player::reset();
}
BENCHMARK(BM_TickOf2000Objects)->Unit(benchmark::kMicrosecond);

void BM_HitTestTopmostOf2000Objects(benchmark::State& state) {
    auto& player = Player::reset();
    std::vector<std::shared_ptr<Sprite>> keep;
    int counter = 0;
    buildStage(player, keep, counter);
    double x = 0;
    for (auto _ : state) {
        // x steps by 37 until it passes 900 and then wraps to 0, giving 26 positions along y =
        // 300.
        x = x > 900 ? 0 : x + 37;
        benchmark::DoNotOptimize(player.stage().hitTarget({x, 300}));
    }
    Player::reset();
}
BENCHMARK(BM_HitTestTopmostOf2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The first hit test after something moved rebuilds the cached bounds.
void BM_HitTestAfterAMove(benchmark::State& state) {
    auto& player = Player::reset();
    std::vector<std::shared_ptr<Sprite>> keep;
    int counter = 0;
    buildStage(player, keep, counter);
    double x = 0;
    for (auto _ : state) {
        x = x > 900 ? 0 : x + 37;
        // Moves a different sprite slightly on each step, so the cached bounds are stale at every
        // hit test.
        keep[static_cast<size_t>(x) % keep.size()]->setX(x / 100);
        benchmark::DoNotOptimize(player.stage().hitTarget({x, 300}));
    }
    Player::reset();
}
BENCHMARK(BM_HitTestAfterAMove)->Unit(benchmark::kMicrosecond);

}  // namespace
