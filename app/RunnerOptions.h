#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdigrove::app {

// The command line of the `verdigrove` runner. Every option is one row of `table()`: adding an
// option is one field here and one row there. A bad command line throws platform::ArgumentError with
// a message for the user; main prints it and exits with code 2.
struct RunnerOptions {
    std::string dataDir;            // --data: the packaged data directory
    std::string saveDir;            // --save-dir: where persistent objects live
    uint64_t frames = 0;            // --frames: 0 runs until interrupted
    std::string scriptFile;         // --script: scripted input
    std::optional<uint64_t> seed;   // --seed: the random source
    std::optional<std::string> os;  // --os: Capabilities::os
    bool console = false;           // --console: print the log to standard output
    bool help = false;              // --help
    std::string movie;              // --movie: play this movie instead of the game
    bool realtime = false;          // --realtime: pace the ticks to the wall clock
    uint64_t snapshotEvery = 0;     // --snapshot-every: a PNG of the stage every N frames
    uint64_t snapshotAt = 0;        // --snapshot-at: a PNG of the stage at that frame
    std::string audioOut;           // --audio-out: a WAV file of everything the game plays
    std::string snapshotDir;        // --snapshot-dir: where they go (default: snapshots)
    bool sceneSnapshots = false;    // --scene-snapshots: a PNG of each scene the party enters
    int untilLevel = 0;             // --until-level: end the run when that level is requested
    int untilSceneLevel = 0;        // --until-scene L:S: end the run when scene S of level L is shown
    int untilScene = 0;
    bool untilMenu = false;          // --until-menu: end the run when the menu comes back from a level
    int startLevel = 0;              // --start-level: a new game directly in that level
    std::vector<std::string> cards;  // --cards: cards already found at --start-level
    bool window = false;             // --window: play in a window with the mouse and sound
    double scale = 1;                // --scale: the window's size against the stage's
    bool mute = false;               // --mute: no sound device in the window

    struct Option {
        const char* name;       // without the leading "--"
        const char* valueName;  // null for a switch
        const char* help;
        std::function<void(RunnerOptions&, const std::string& value)> apply;
    };
    static const std::vector<Option>& table();

    // Arguments after the program name.
    static RunnerOptions parse(const std::vector<std::string>& args);
    static std::string usage();

    // The bundled sample data, and a per-user directory for saves.
    static std::string defaultDataDir();
    static std::string defaultSaveDir();
};

}  // namespace verdigrove::app
