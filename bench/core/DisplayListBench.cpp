#include <benchmark/benchmark.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

// 2,000 objects: 40 groups of 49 drawn sprites under a few nested levels, listeners on 200.
void buildStage(Player& player, std::vector<std::shared_ptr<Sprite>>& keep, int& counter) {
    auto& stage = player.stage();
    for (int g = 0; g < 40; ++g) {
        auto group = std::make_shared<Sprite>();
        group->setX((g % 8) * 120);
        group->setY((g / 8) * 120);
        stage.addChild(group);
        std::shared_ptr<Sprite> parent = group;
        for (int i = 0; i < 49; ++i) {
            auto s = std::make_shared<Sprite>();
            s->graphics().beginFill(0x808080);
            s->graphics().drawRect(0, 0, 20, 20);
            s->graphics().endFill();
            s->setX(i % 7 * 3);
            s->setY(i / 7 * 3);
            s->setRotation(i);
            if (i % 10 == 0) {
                s->addEventListener(Event::ENTER_FRAME, Listener([&counter](Event&) { ++counter; }));
            }
            // Every seventh sprite opens a deeper level.
            (i % 7 == 0 ? group : parent)->addChild(s);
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
        keep[static_cast<size_t>(x) % keep.size()]->setX(x / 100);
        benchmark::DoNotOptimize(player.stage().hitTarget({x, 300}));
    }
    Player::reset();
}
BENCHMARK(BM_HitTestAfterAMove)->Unit(benchmark::kMicrosecond);

}  // namespace
