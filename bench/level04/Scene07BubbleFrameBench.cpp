// One frame of the dream bubbles of house 7, the house a stand-in on a fixture movie.
// - The mushroom's: its world of 31 bodies (30 bubbles and the mushroom) in the funnel, stepped once and
//   every clip placed from its body; while the bubbles fall into the funnel and pile up (the first 60
//   frames of a game), and a settled pile woken by a pop every tenth frame.
// - The feather's: all nine bubbles and nine blobs rising and pushing each other, the feather after a
//   moving finger, both spawners counting.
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
#include "tests/verdigrove/level04/PirkoBublinaMovie.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene07HoubaBublina.h"
#include "verdigrove/level04/entities/Scene07PirkoBublina.h"

namespace {

using platform::Player;
using verdigrove::level04::Level04Model;
using verdigrove::level04::Level04SoundManager;
using verdigrove::level04::entities::Scene07HoubaBublina;
using verdigrove::level04::entities::Scene07PirkoBublina;
using verdigrove::level04::testing::BubbleHouse;
using verdigrove::level04::testing::HoubaBublinaMovie;
using verdigrove::level04::testing::PirkoBublinaMovie;

// A game's clip back on its first frame, as the house's jump to the game's label makes it afresh.
void rewind(const std::shared_ptr<platform::MovieClip>& house, const std::string& clip) {
    std::dynamic_pointer_cast<platform::MovieClip>(house->getChildByName(clip))->gotoAndStop(1);
}

template <class Movie>
std::string house(const std::string& clip) {
    platform::MovieBuilder b("bench house 7");
    Movie::build(b);
    BubbleHouse::placeGame(b, clip);
    return b.toJson();
}

class MushroomWorld
    : public verdigrove::bench::LevelSceneWorld<BubbleHouse, Level04Model, Level04SoundManager, 4> {
  public:
    MushroomWorld() : LevelSceneWorld(7, {}, house<HoubaBublinaMovie>("houbaBublina")) { restart(); }

    // A fresh game, its world just made.
    void restart() {
        if (scene->game) scene->back("houba", false);
        rewind(movie, "houbaBublina");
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

class FeatherWorld
    : public verdigrove::bench::LevelSceneWorld<BubbleHouse, Level04Model, Level04SoundManager, 4> {
  public:
    FeatherWorld() : LevelSceneWorld(7, {}, house<PirkoBublinaMovie>("pirkoBublina")) { restart(); }

    // A fresh game in its middle phase, every slot rising: the bubbles on the left half, the blobs on
    // the right (no burst while they rise), the feather up in the left corner after the finger.
    void restart() {
        if (scene->game) scene->back("pirko", false);
        rewind(movie, "pirkoBublina");
        game = scene->start<Scene07PirkoBublina>();
        game->timeCounter = 1000;
        for (int i = 0; i < Scene07PirkoBublina::SLOTS; ++i) {
            const int r = 15 + (i * 13) % 35;
            game->bRadius[size_t(i)] = r;
            game->bVel[size_t(i)] = 100.0 / r;
            game->b[size_t(i)]->setX(-280 + 28 * i);
            game->b[size_t(i)]->setY(150 + 15 * i);
            game->zRadius[size_t(i)] = r;
            game->zVel[size_t(i)] = 100.0 / r;
            game->z[size_t(i)]->setX(60 + 28 * i);
            game->z[size_t(i)]->setY(150 + 15 * i);
        }
        frames = 0;
    }

    std::shared_ptr<Scene07PirkoBublina> game;
    int frames = 0;
};

void BM_PirkoBublinaRising(benchmark::State& state) {
    platform::Random::seed(9);
    FeatherWorld world;
    auto& touch = Player::instance().touch();
    touch.begin(1, 100, 60);
    for (auto _ : state) {
        if (world.frames == 40 || world.game->state != Scene07PirkoBublina::PLAYING) {
            state.PauseTiming();
            world.restart();
            state.ResumeTiming();
        }
        touch.move(1, 100 + world.frames, 60);
        measuredBubbleFrame();
        ++world.frames;
    }
    touch.end(1, 100, 60);
    if (!world.game->enterFrameExecute) state.SkipWithError("the feather's game did not run");
}
BENCHMARK(BM_PirkoBublinaRising)->Iterations(300)->Repetitions(10)->Unit(benchmark::kMillisecond);

}  // namespace
