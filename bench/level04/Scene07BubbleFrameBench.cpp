// One frame of the mushroom's dream bubble of house 7: its world of 31 bodies (30 bubbles and the
// mushroom) in the funnel, stepped once and every clip placed from its body. Two moments: the bubbles
// falling into the funnel and piling up (the first 60 frames of a game), and a settled pile woken by a
// pop every tenth frame. The house is a stand-in on a fixture movie.
// Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/LevelSceneWorld.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "tests/verdigrove/level04/BubbleHouse.h"
#include "tests/verdigrove/level04/HoubaBublinaMovie.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene07HoubaBublina.h"

namespace {

using platform::Player;
using verdigrove::level04::Level04Model;
using verdigrove::level04::Level04SoundManager;
using verdigrove::level04::entities::Scene07HoubaBublina;
using verdigrove::level04::testing::BubbleHouse;
using verdigrove::level04::testing::HoubaBublinaMovie;

std::string mushroomHouse() {
    platform::MovieBuilder b("bench house 7");
    HoubaBublinaMovie::build(b);
    BubbleHouse::placeGame(b, "houbaBublina");
    return b.toJson();
}

class MushroomWorld
    : public verdigrove::bench::LevelSceneWorld<BubbleHouse, Level04Model, Level04SoundManager, 4> {
  public:
    MushroomWorld() : LevelSceneWorld(7, {}, mushroomHouse()) { restart(); }

    // A fresh game, its world just made.
    void restart() {
        if (scene->game) scene->back("houba", false);
        game = scene->start<Scene07HoubaBublina>();
        while (!game->space)
            Player::instance().tick();
        frames = 0;
    }
    // A tap on the first bubble still in the world and on the stage; false when none is left.
    bool pop() {
        for (int i = 1; i <= Scene07HoubaBublina::BUBBLES; ++i) {
            const auto& body = game->bodies[size_t(i)];
            const auto at = body->position();
            if (!game->space->contains(body) || at.x < 40 || at.x > 920 || at.y < 40 || at.y > 560) continue;
            auto& player = Player::instance();
            auto bubble = movie->getChildByName("houbaBublina");
            const auto point = bubble->localToGlobal({at.x - 480, at.y - 300});
            player.touch().begin(1, point.x, point.y);
            player.tick();
            player.touch().end(1, point.x, point.y);
            player.tick();
            return true;
        }
        return false;
    }

    std::shared_ptr<Scene07HoubaBublina> game;
    int frames = 0;
};

[[gnu::noinline]] void measuredBubbleFrame() {
    Player::instance().tick();
}

void BM_HoubaBublinaFalling(benchmark::State& state) {
    platform::Random::seed(7);
    MushroomWorld world;
    for (auto _ : state) {
        if (world.frames == 60) {
            state.PauseTiming();
            world.restart();
            state.ResumeTiming();
        }
        measuredBubbleFrame();
        ++world.frames;
    }
    if (!world.game->space || world.game->space->bodies().size() != 33u) state.SkipWithError("no world");
}
BENCHMARK(BM_HoubaBublinaFalling)->Iterations(300)->Repetitions(10)->Unit(benchmark::kMillisecond);

void BM_HoubaBublinaPopping(benchmark::State& state) {
    platform::Random::seed(8);
    MushroomWorld world;
    auto settle = [&] {
        for (int i = 0; i < 150; ++i)
            Player::instance().tick();
    };
    settle();
    for (auto _ : state) {
        if (world.frames % 10 == 0) {
            state.PauseTiming();
            if (!world.scene->game || !world.pop()) {
                world.restart();
                settle();
            }
            state.ResumeTiming();
        }
        measuredBubbleFrame();
        ++world.frames;
    }
}
BENCHMARK(BM_HoubaBublinaPopping)->Iterations(300)->Repetitions(10)->Unit(benchmark::kMillisecond);

}  // namespace
