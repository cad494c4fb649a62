// One frame of level 3's scene 13 while a growth of the vine puzzle plays: the growth and its shoots
// on their timelines, the puzzle's and the scene's frame steps, the growth's delayed sounds pending,
// in a game resumed in the scene. Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/game/LevelSceneWorld.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene13Vyhonky.h"
#include "verdigrove/level03/scenes/Level03Scene13.h"

namespace {

using platform::Player;
using verdigrove::level03::Level03Model;
using verdigrove::level03::Level03SoundManager;
using verdigrove::level03::entities::Scene13Vyhonky;
using verdigrove::level03::scenes::Level03Scene13;

struct Scene13Data {
    Scene13Data() { platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data"); }
};

class GrowthWorld
    : Scene13Data,
      public verdigrove::bench::LevelSceneWorld<Level03Scene13, Level03Model, Level03SoundManager, 3> {
  public:
    GrowthWorld() : LevelSceneWorld(13) {
        auto& player = Player::instance();
        auto vyhonky = std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName("vyhonky"));
        auto go = vyhonky ? vyhonky->getChildByName("goButton") : nullptr;
        for (int i = 0; i < 300 && !(go && go->visible() && scene->travelButtonsAllowed()); ++i)
            player.tick();
        if (!go || !go->visible()) return;
        const auto bounds = go->getBounds(&player.stage());
        player.touch().begin(1, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        player.tick();
        player.touch().end(1, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        player.tick();
        vyhonky_ = vyhonky;
    }

    // A growth clip of the puzzle still playing.
    bool growing() const {
        if (!vyhonky_) return false;
        for (int n = 1; n <= Scene13Vyhonky::GROWTHS; ++n) {
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
                vyhonky_->getChildByName(platform::cat("vyhonek01_", n)));
            if (clip && clip->visible() && clip->isPlaying()) return true;
        }
        return false;
    }

  private:
    std::shared_ptr<platform::MovieClip> vyhonky_;
};

[[gnu::noinline]] void measuredScene13Frame() {
    Player::instance().tick();
}

// Each repetition starts a growth anew: the measured frames end before the shortest growth's 62.
void BM_Scene13GrowthPlaying(benchmark::State& state) {
    platform::Random::seed(13);
    GrowthWorld world;
    if (!world.growing()) {
        state.SkipWithError("no growth started");
        return;
    }
    for (auto _ : state)
        measuredScene13Frame();
    if (!world.growing()) state.SkipWithError("the growth ended during the measured frames");
}
BENCHMARK(BM_Scene13GrowthPlaying)->Iterations(50)->Repetitions(20)->Unit(benchmark::kMillisecond);

}  // namespace
