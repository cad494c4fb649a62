/*
 * Parses the runner's command line against one static table of options. Each row pairs a name, an
 * optional value placeholder, a help line and a setter that checks the value and stores it in
 * RunnerOptions. parse first fills the two directory defaults. It then walks the arguments, taking
 * --name=value or --name value for options that want a value and a bare --name for switches. Last,
 * it checks the rules that tie options together. usage prints from the same table, so the help
 * text and the parsing cannot drift apart. Every helper throws ArgumentError with the message the
 * user sees.
 */
#include "app/RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/core/Error.h"
#include "platform/core/NumberText.h"

namespace verdigrove::app {

namespace {

using platform::ArgumentError;

// Accepts only decimal digits, with no sign or spaces, and throws unless the result lies in
// [least, most]. '007' gives 7, while '', '-1' and '+1' fail.
uint64_t wholeNumber(const std::string& option, const std::string& value, uint64_t least, uint64_t most) {
    uint64_t n = 0;
    // A 64-bit value has at most 20 digits, so anything longer fails here; the loop below can then
    // only leave ok false.
    bool ok = !value.empty() && value.size() <= 20;
    for (char c : value) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tests n * 10 + digit <= max before computing it. With max 18446744073709551615 and n
        // 1844674407370955161, digit 5 passes and gives max exactly, while digit 6 (the value
        // 2^64) fails.
        if (n > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            ok = false;
            break;
        }
        n = n * 10 + digit;
    }
    // The bounds apply to the parsed number, so '0' passes for --seed but not for --frames, whose
    // least is 1.
    if (!ok || n < least || n > most)
        throw ArgumentError("--" + option + " wants a whole number from " + std::to_string(least) + " to " +
                            std::to_string(most) + ", not '" + value + "'");
    return n;
}

// The error_code overload makes a path that cannot be examined count as not a directory instead of
// throwing filesystem_error. The value is returned as typed, not made absolute.
std::string existingDirectory(const std::string& option, const std::string& value) {
    std::error_code ec;
    if (value.empty() || !std::filesystem::is_directory(value, ec))
        throw ArgumentError("--" + option + ": '" + value + "' is not a directory");
    return value;
}

// from_chars in fixed format takes digits with an optional point and minus, and the whole string
// must be consumed: '1.5' gives 1.5, while '2x', '1e2' and '+1' fail. The negated range test also
// refuses NaN.
double factor(const std::string& option, const std::string& value, double least, double most) {
    double n = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, n, std::chars_format::fixed);
    if (value.empty() || error != std::errc() || stop != end || !(n >= least && n <= most))
        throw ArgumentError("--" + option + " wants a number from " + platform::numberText(least) + " to " +
                            platform::numberText(most) + ", not '" + value + "'");
    return n;
}

// Only the empty string is refused; the value is not checked against the filesystem.
std::string nonEmpty(const std::string& option, const std::string& value) {
    if (value.empty()) throw ArgumentError("--" + option + " wants a value");
    return value;
}

// Splits on every comma and refuses any empty piece, so 'a,b' gives {a, b}, while '', ',a', 'a,'
// and 'a,,b' throw. Duplicates are kept, in order.
std::vector<std::string> cardList(const std::string& value) {
    std::vector<std::string> cards;
    size_t start = 0;
    // Looping while start <= size makes a trailing comma yield one more, empty, piece. For 'a,'
    // the second pass has start 2 == size, so the piece is '' and the call throws.
    while (start <= value.size()) {
        // A missing comma gives npos, clamped to the end so the last piece runs to the end of the
        // string.
        const auto comma = std::min(value.find(',', start), value.size());
        const auto card = value.substr(start, comma - start);
        if (card.empty())
            throw ArgumentError("--cards wants card keys separated by commas, not '" + value + "'");
        cards.push_back(card);
        start = comma + 1;
    }
    return cards;
}

}  // namespace

// Built on the first call as a function-local static. Rows appear in the help in this order, and
// every name here is distinct, so a name matches one row at most.
const std::vector<RunnerOptions::Option>& RunnerOptions::table() {
    static const std::vector<Option> options{
        {"data", "DIR", "the packaged data directory (default: the bundled sample data)",
         [](RunnerOptions& o, const std::string& v) { o.dataDir = existingDirectory("data", v); }},
        {"save-dir", "DIR", "where saved games live (default: a per-user data directory)",
         [](RunnerOptions& o, const std::string& v) { o.saveDir = nonEmpty("save-dir", v); }},
        {"frames", "N", "run N frames, then exit (default: run until interrupted, in real time)",
         [](RunnerOptions& o, const std::string& v) {
             // --frames, --snapshot-every and --snapshot-at share the bounds 1 to 10^12, so 0 is
             // refused even though a zero field means not set.
             o.frames = wholeNumber("frames", v, 1, 1'000'000'000'000);
         }},
        {"script", "FILE", "scripted input: taps, presses, moves and releases (docs/script-format.md)",
         [](RunnerOptions& o, const std::string& v) { o.scriptFile = nonEmpty("script", v); }},
        {"seed", "N",
         "seed of the random source (each new level of a seeded or scripted run starts it afresh)",
         [](RunnerOptions& o, const std::string& v) {
             // Any 64-bit value, 0 included: the optional tells --seed 0 apart from no seed at
             // all.
             o.seed = wholeNumber("seed", v, 0, std::numeric_limits<uint64_t>::max());
         }},
        {"os", "TEXT", "the operating system text the game reads (Capabilities.os)",
         [](RunnerOptions& o, const std::string& v) { o.os = v; }},
        {"console", nullptr, "print the debug console to standard output (the pictures show the game only)",
         [](RunnerOptions& o, const std::string&) { o.console = true; }},
        {"movie", "PATH",
         "play this movie (e.g. data/sample/walk.movie.json) and print its frames and labels",
         [](RunnerOptions& o, const std::string& v) { o.movie = nonEmpty("movie", v); }},
        {"realtime", nullptr, "pace the frames to the wall clock (the default without --frames)",
         [](RunnerOptions& o, const std::string&) { o.realtime = true; }},
        {"snapshot-every", "N", "write a PNG of the stage every N frames (into --snapshot-dir)",
         [](RunnerOptions& o, const std::string& v) {
             o.snapshotEvery = wholeNumber("snapshot-every", v, 1, 1'000'000'000'000);
         }},
        {"snapshot-at", "FRAME", "write a PNG of the stage at this frame (into --snapshot-dir)",
         [](RunnerOptions& o, const std::string& v) {
             o.snapshotAt = wholeNumber("snapshot-at", v, 1, 1'000'000'000'000);
         }},
        {"snapshot-dir", "DIR", "where snapshots go, as frame-000042.png (default: snapshots)",
         [](RunnerOptions& o, const std::string& v) { o.snapshotDir = nonEmpty("snapshot-dir", v); }},
        {"scene-snapshots", nullptr, "write a PNG of each scene the party enters (into --snapshot-dir)",
         [](RunnerOptions& o, const std::string&) { o.sceneSnapshots = true; }},
        {"until-level", "N", "end the run when the game asks for level N (2 to 6)",
         [](RunnerOptions& o, const std::string& v) {
             // The range 2 to 6 leaves the value unchanged by the cast to int.
             o.untilLevel = static_cast<int>(wholeNumber("until-level", v, 2, 6));
         }},
        {"until-scene", "L:S", "end the run when scene S of level L is shown (e.g. 1:5)",
         [](RunnerOptions& o, const std::string& v) {
             // Splits at the first colon: '1:5' sets level 1 and scene 5, while '1:2:3' fails
             // because '2:3' is not all digits. A bad half is reported with only that half as the
             // value.
             const auto colon = v.find(':');
             if (colon == std::string::npos)
                 throw ArgumentError("--until-scene wants LEVEL:SCENE (e.g. 1:5), not '" + v + "'");
             o.untilSceneLevel = static_cast<int>(wholeNumber("until-scene", v.substr(0, colon), 1, 6));
             o.untilScene = static_cast<int>(wholeNumber("until-scene", v.substr(colon + 1), 1, 1000));
         }},
        {"until-menu", nullptr,
         "end the run when the menu comes back after a level (e.g. after the epilogue)",
         [](RunnerOptions& o, const std::string&) { o.untilMenu = true; }},
        {"start-level", "N", "start a new game directly in level N (1 to 6), with its defaults",
         [](RunnerOptions& o, const std::string& v) {
             o.startLevel = static_cast<int>(wholeNumber("start-level", v, 1, 6));
         }},
        {"cards", "A,B,C", "with --start-level: these cards already found, in this order",
         [](RunnerOptions& o, const std::string& v) { o.cards = cardList(v); }},
        {"audio-out", "FILE", "write what the game plays to a WAV file",
         [](RunnerOptions& o, const std::string& v) { o.audioOut = nonEmpty("audio-out", v); }},
        {"window", nullptr, "play in a window: the mouse is the finger, sound goes to the audio device",
         [](RunnerOptions& o, const std::string&) { o.window = true; }},
        {"scale", "F", "the window's size against the stage's 1024 x 640 (0.25 to 4; default 1)",
         [](RunnerOptions& o, const std::string& v) { o.scale = factor("scale", v, 0.25, 4); }},
        {"mute", nullptr, "with --window: leave the audio device closed",
         [](RunnerOptions& o, const std::string&) { o.mute = true; }},
        {"help", nullptr, "show this help", [](RunnerOptions& o, const std::string&) { o.help = true; }},
    };
    return options;
}

// Only long options are matched, each by its whole name, with no prefixes. A repeated option
// overwrites the value given earlier.
RunnerOptions RunnerOptions::parse(const std::vector<std::string>& args) {
    RunnerOptions o;
    // The defaults are set before the loop so that --data or --save-dir replace them.
    o.dataDir = defaultDataDir();
    o.saveDir = defaultSaveDir();
    bool cardsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Refuses a bare '--', single-dash options and plain words alike.
        if (arg.rfind("--", 0) != 0 || arg.size() == 2)
            throw ArgumentError("unexpected argument '" + arg + "'");
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        // Splits at the first '=', so '--os=a=b' gives the value 'a=b'. '--script=' gives an empty
        // value, which nonEmpty refuses.
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const Option* option = nullptr;
        for (const Option& candidate : table())
            if (name == candidate.name) option = &candidate;
        if (!option) throw ArgumentError("unknown option '--" + name + "'");
        if (!option->valueName) {
            if (value) throw ArgumentError("--" + name + " takes no value");
            option->apply(o, "");
            continue;
        }
        // With no '=', the next argument is the value even if it starts with '--': '--script
        // --help' sets the script to '--help'.
        if (!value) {
            if (i + 1 >= args.size())
                throw ArgumentError("--" + name + " needs a value (" + option->valueName + ")");
            value = args[++i];
        }
        option->apply(o, *value);
        // Tracked by name so the check below holds whichever order --cards and --start-level came
        // in.
        cardsGiven = cardsGiven || name == "cards";
    }
    // The rules that tie options together run after the loop, so the order of options does not
    // matter. A startLevel of 0 can only mean --start-level was not given, because the option
    // itself refuses 0.
    if (o.window && !o.movie.empty()) throw ArgumentError("--window plays the game, not a --movie");
    if (o.window && !o.audioOut.empty())
        throw ArgumentError("--window plays its sound, not into --audio-out");
    if (cardsGiven && o.startLevel == 0) throw ArgumentError("--cards goes with --start-level");
    return o;
}

// Each row becomes '  --name VALUE', padded to a 20-column left field. A left part of 20 or more
// characters gets its own line, and the help starts on the next line at column 20. '
// --snapshot-every N' is exactly 20 characters, so its help moves down, while '  --data DIR' is
// padded from 12.
std::string RunnerOptions::usage() {
    std::string text =
        "Usage: verdigrove [OPTION]...\n"
        "Runs the game headless on a virtual clock, or in a window (--window).\n\n";
    for (const Option& o : table()) {
        std::string left = std::string("  --") + o.name + (o.valueName ? std::string(" ") + o.valueName : "");
        if (left.size() < 20) {
            left.resize(20, ' ');
        } else {
            left += "\n" + std::string(20, ' ');
        }
        text += left + o.help + "\n";
    }
    text += "\nBad options exit with code 2.\n";
    return text;
}

// The build-time macro VERDIGROVE_DEFAULT_DATA when it is defined, else the relative path 'data'.
std::string RunnerOptions::defaultDataDir() {
#ifdef VERDIGROVE_DEFAULT_DATA
    return VERDIGROVE_DEFAULT_DATA;
#else
    return "data";
#endif
}

// Tries XDG_DATA_HOME, then HOME's .local/share, then a relative 'saves', and counts an empty
// variable as unset. With HOME set to /h and no XDG variable, the result is
// /h/.local/share/verdigrove.
std::string RunnerOptions::defaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/verdigrove";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/verdigrove";
    return "saves";
}

}  // namespace verdigrove::app
