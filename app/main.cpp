// The verdigrove runner: the game headless on the virtual clock, or paced to real time.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "app/GameWindow.h"
#include "app/InputScript.h"
#include "app/LevelSeeder.h"
#include "app/LevelStart.h"
#include "app/MoviePlayback.h"
#include "app/RunnerOptions.h"
#include "app/SceneReporter.h"
#include "app/ScriptDriver.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/files/File.h"
#include "platform/input/Capabilities.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/NullAudioOutput.h"
#include "platform/media/VideoService.h"
#include "platform/media/WavFileOutput.h"
#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"
#include "platform/runtime/RealTimeDriver.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/URLNavigator.h"
#include "platform/utils/Random.h"

using namespace verdigrove::app;

// Returns 2 for bad options, a bad script or an unusable audio file; 1 when the window, the game's
// artwork or a movie fails; the window's own result when a window runs; otherwise the
// application's exit code if it asked to exit, else 0.
int main(int argc, char** argv) {
    RunnerOptions options;
    InputScript script;
    try {
        // Arguments after the program name are parsed; parse and script-load errors throw
        // platform::Error and end the run with code 2.
        options = RunnerOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << RunnerOptions::usage();
            return 0;
        }
        if (!options.scriptFile.empty()) script = InputScript::load(options.scriptFile);
    } catch (const platform::Error& e) {
        std::cerr << "verdigrove: " << e.message() << "\nTry 'verdigrove --help'.\n";
        return 2;
    }

    platform::File::setDataDirectory(options.dataDir);
    auto& player = platform::Player::reset();
    if (options.os) platform::Capabilities::os = *options.os;
    if (options.console) platform::Log::addObserver([](std::string_view line) { std::cout << line << '\n'; });
    platform::SharedObject::setSaveDirectory(options.saveDir);
    // Addresses the game opens are shown, never opened.
    platform::URLNavigator::setHook([](const std::string& url, const std::string& window) {
        std::cout << "navigateToURL " << url << (window.empty() ? "" : " " + window) << '\n';
    });
    platform::SnapshotWriter snapshots({options.snapshotEvery, options.snapshotAt,
                                        options.snapshotDir.empty() ? "snapshots" : options.snapshotDir});
    // Without a window the snapshot writer attaches to the player; with a window it is handed to
    // GameWindow instead.
    if ((options.snapshotEvery > 0 || options.snapshotAt > 0) && !options.window) snapshots.attach(player);
    auto& application = platform::NativeApplication::nativeApplication();

    if (options.seed) platform::Random::seed(*options.seed);
    platform::VideoService::instance().install();
    if (!options.audioOut.empty()) {
        try {
            platform::AudioEngine::instance().setOutput(
                std::make_shared<platform::WavFileOutput>(options.audioOut));
        } catch (const platform::Error& e) {
            std::cerr << "verdigrove: --audio-out: " << e.message() << '\n';
            return 2;
        }
    }
    // Closes the WAV file (its header holds the length) however the run ends.
    struct AudioOutputCloser {
        ~AudioOutputCloser() {
            platform::AudioEngine::instance().setOutput(std::make_shared<platform::NullAudioOutput>());
        }
    } audioOutputCloser;

    // With no movie named, the game runs; otherwise the named movie is played on its own.
    if (options.movie.empty()) {
        std::unique_ptr<GameWindow> window;
        try {
            if (options.window) window = std::make_unique<GameWindow>(player, options, &snapshots);
        } catch (const platform::Error& e) {
            std::cerr << "verdigrove: " << e.message() << '\n';
            return 1;
        }
        GameStartup game;
        try {
            game.start();
        } catch (const platform::Error& e) {
            std::cerr << "verdigrove: the packaged artwork cannot be read: " << e.message()
                      << "\nThe game cannot run without it; reinstall the game data (--data).\n";
            return 1;
        }
        std::optional<LevelStart> levelStart;
        // The level start exists only when a start level was given, and it lives for the whole
        // run.
        if (options.startLevel > 0) levelStart.emplace(player, options.startLevel, options.cards);
        // Scripted and seeded runs replay a level the same way however it was reached; a player's game
        // keeps drawing on from where the last level left the source.
        std::optional<LevelSeeder> seeder;
        if (options.seed || !options.scriptFile.empty()) seeder.emplace(player);
        // The driver asks for the game's main movie at each use, so it follows whatever movie the
        // game shows at that moment.
        ScriptDriver driver(player, script, [&game] { return game.mainMovie(); });
        SceneReporter scenes(
            player, std::cout,
            {options.sceneSnapshots, options.snapshotDir.empty() ? "snapshots" : options.snapshotDir,
             options.untilLevel, options.untilSceneLevel, options.untilScene, options.untilMenu});
        // A run stops when the application asks to exit or when the reporter's until condition is
        // reached.
        const auto going = [&] { return !application.exitRequested() && !scenes.finished(); };
        // The window runs the loop itself, and its result is the exit code; the end report is not
        // printed on this path.
        if (window) return window->play(options.frames, going);
        // With a frame count and no real-time pacing, the ticks run back to back up to that count;
        // otherwise RealTimeDriver paces them.
        if (options.frames > 0 && !options.realtime) {
            for (uint64_t i = 0; i < options.frames && going(); ++i)
                player.tick();
        } else {
            platform::RealTimeDriver(player).run(options.frames, going);
        }
        // Printed once, after the loop has ended for any reason.
        scenes.report();
        return application.exitRequested() ? application.exitCode() : 0;
    }
    MoviePlayback playback(player, std::cout);
    if (!playback.start(options.movie)) return 1;
    // In this mode the script's labels and clips are looked up on the played movie.
    ScriptDriver driver(player, script, [&playback] { return playback.movie(); });

    if (options.frames > 0 && !options.realtime) {
        // A failed playback ends the loop early, and the run then returns 1.
        for (uint64_t i = 0; i < options.frames && !playback.failed() && !application.exitRequested(); ++i)
            player.tick();
    } else {
        // Without --frames the run goes on until interrupted; an unpaced endless run would only burn time.
        platform::RealTimeDriver(player).run(
            options.frames, [&] { return !playback.failed() && !application.exitRequested(); });
    }
    if (application.exitRequested()) return application.exitCode();
    return playback.failed() ? 1 : 0;
}
