// The verdigrove runner: the game headless on the virtual clock, or paced to real time.

#include <iostream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/MoviePlayback.h"
#include "app/RunnerOptions.h"
#include "app/ScriptDriver.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/files/File.h"
#include "platform/input/Capabilities.h"
#include "platform/runtime/Player.h"
#include "platform/runtime/RealTimeDriver.h"

using namespace verdigrove::app;

int main(int argc, char** argv) {
    RunnerOptions options;
    InputScript script;
    try {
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

    // RANDOM SEED: when platform/utils offers the game's random source, seed it here with *options.seed
    // (leave it unseeded when the option is absent).

    if (options.movie.empty()) {
        std::cerr << "verdigrove: the game's start-up is not built yet; play a movie with --movie PATH\n";
        return 1;
    }
    MoviePlayback playback(player, std::cout);
    if (!playback.start(options.movie)) return 1;
    ScriptDriver driver(player, script, [&playback] { return playback.movie(); });

    if (options.frames > 0 && !options.realtime) {
        for (uint64_t i = 0; i < options.frames && !playback.failed(); ++i)
            player.tick();
    } else {
        // Without --frames the run goes on until interrupted; an unpaced endless run would only burn time.
        platform::RealTimeDriver(player).run(options.frames, [&playback] { return !playback.failed(); });
    }
    return playback.failed() ? 1 : 0;
}
