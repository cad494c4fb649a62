// The scripted playthrough of level 1 (data/scripts/level1.script), in-process as the runner plays
// it: from a new game on the menu to the request of level 2. Reported as simulated game time per
// second of wall time ("game_s_per_s"). Target: at least 200 times faster than real time on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "GameCenterIosExtension/services/OSServices.h"
#include "app/GameStartup.h"
#include "app/InputScript.h"
#include "app/SceneReporter.h"
#include "app/ScriptDriver.h"
#include "net/quorseldesign/ANEQuorselIOS/GameCenter.h"
#include "pellvar/utils/Console.h"
#include "platform/files/File.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/VideoService.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace {

using namespace verdigrove;

// Ticks allowed for one playthrough. If the reporter has not finished by then, the loop stops and
// the run counts as not reaching level 2. At 25 frames a second that is twenty minutes of game
// time.
constexpr uint64_t MAX_FRAMES = 30000;

// Kills every tween and resets the game's singletons, saved-object instances and symbol library,
// so no state from one playthrough leaks into the next. It runs before and after each playthrough,
// always with timing paused.
void dropEverything() {
    platform::TweenMax::killAll();
    net::quorseldesign::ANEQuorselIOS::GameCenter::reset();
    core::LevelLoader::resetInstance();
    core::DataSaver::resetInstance();
    core::WorldModel::resetInstance();
    core::MouseManager::resetInstance();
    core::MenuSoundManager::resetInstance();
    core::LevelRegistry::clear();
    level01::Level01SoundManager::resetInstance();
    level01::ChloupkyManager::resetInstance();
    platform::SharedObject::forgetInstances();
    platform::SymbolLibrary::instance().clear();
}

void Level1Playthrough(benchmark::State& state) {
    const std::filesystem::path source = VG_SOURCE_DIR;
    const auto script = app::InputScript::load((source / "data/scripts/level1.script").string());
    // mkdtemp replaces the trailing XXXXXX in the string's own buffer, so pattern then names the
    // created directory. A null return means no directory was made.
    std::string pattern = (std::filesystem::temp_directory_path() / "vg-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path saves = pattern;
    platform::File::setDataDirectory(source / "data");
    platform::VideoService::instance().install();

    uint64_t frames = 0;
    double frameRate = 25;
    bool reached = true;
    for (auto _ : state) {
        // Each iteration starts untimed from an empty save directory and a fresh player, so every
        // run is a new game.
        state.PauseTiming();
        std::filesystem::remove_all(saves);
        platform::SharedObject::setSaveDirectory(saves);
        auto& player = platform::Player::reset();
        // Read from each fresh player; the last value read is the one the rate counter uses.
        frameRate = player.frameRate();
        dropEverything();
        GameCenterIosExtension::OSServices::instance().reset();
        state.ResumeTiming();

        std::ostringstream out;
        {
            app::GameStartup game;
            game.start();
            app::ScriptDriver driver(player, script, [&game] { return game.mainMovie(); });
            app::SceneReporter reporter(player, out, {false, "", 2, 0});
            uint64_t n = 0;
            while (!reporter.finished() && n < MAX_FRAMES) {
                player.tick();
                ++n;
            }
            frames += n;
            reached = reached && reporter.finished();
            // Timing pauses inside the block so that destroying the game, driver and reporter is
            // not measured.
            state.PauseTiming();
        }
        dropEverything();
        platform::Player::reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(saves);
    if (!reached) state.SkipWithError("level 2 was not reached");
    // kAvgIterations divides the summed frames by the iteration count, giving frames per
    // playthrough.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // kIsRate divides by the measured time, here wall time. For example, five runs of 3000 frames
    // at 25 frames a second are 600 game seconds, and over 2 timed seconds that reports 300.
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(frames) / frameRate, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Level1Playthrough)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
