/*
 * Turns input-script text into a flat list of pointer actions, one line at a time: each line is
 * split into words and read as a timing (at a frame, after a label, or then), an action kind, a
 * point or @clip target and an optional finger, and the action is appended, repeated, or replaced
 * by an included file's actions. Every error is an ArgumentError prefixed with the file name and
 * line number. Includes are loaded relative to the including file and counted by depth, and each
 * append is checked against MAX_ACTIONS.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/core/Excerpt.h"

namespace verdigrove::app {

namespace {

using platform::ArgumentError;
using Kind = platform::ScriptedInput::Kind;

// Words of a line; "quoted text" is one word (labels may hold spaces).
std::vector<std::string> words(const std::string& line, const std::string& where) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A '#' starting a word ends the line as a comment; within a word or inside quotes it is
        // kept, so a#b is one word.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            // A quote may start mid-line, and text right after the closing quote starts a new
            // word: "a"b gives the words a and b.
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw ArgumentError(where + "unclosed quote");
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

uint64_t count(const std::string& word, const std::string& where, const char* what) {
    uint64_t n = 0;
    // from_chars rejects a sign, a leading space and anything after the digits, and reports out of
    // range past 64 bits, so '12x', '-1' and an empty word all throw.
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || ptr != word.data() + word.size())
        throw ArgumentError(where + what + " must be a whole number, not '" + platform::excerpt(word) + "'");
    return n;
}

// The N of `repeat N`: 1 to MAX_REPEAT (a number too long for 64 bits is out of bounds, not malformed).
uint64_t repeatCount(const std::string& word, const std::string& where) {
    // For example 99999999999999999999 becomes UINT64_MAX and gets the bounds message, while '3x'
    // gets the malformed-number one.
    const bool digits =
        !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    uint64_t n = 0;
    if (!digits) {
        n = count(word, where, "the repeat count");
    } else if (std::from_chars(word.data(), word.data() + word.size(), n).ec != std::errc()) {
        n = UINT64_MAX;
    }
    if (n < 1 || n > InputScript::MAX_REPEAT)
        throw ArgumentError(where + "a line repeats 1 to " + std::to_string(InputScript::MAX_REPEAT) +
                            " times, not '" + platform::excerpt(word) + "'");
    return n;
}

// Room for `more` actions in a script holding `held`.
void roomFor(size_t held, uint64_t more, const std::string& where) {
    // Written as a subtraction so that it cannot overflow; `held` never exceeds MAX_ACTIONS, since
    // every append passes this check first.
    if (more > InputScript::MAX_ACTIONS - held)
        throw ArgumentError(where + "the script grows past " + std::to_string(InputScript::MAX_ACTIONS) +
                            " actions");
}

double coordinate(const std::string& word, const std::string& where) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars also accepts inf and nan, which isfinite turns away; a leading '+' is not
    // accepted.
    if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(v))
        throw ArgumentError(where + "a coordinate must be a number, not '" + platform::excerpt(word) + "'");
    return v;
}

}  // namespace

const char* InputScript::kindName(Kind kind) {
    switch (kind) {
        case Kind::Press:
            return "press";
        case Kind::Move:
            return "move";
        case Kind::Release:
            return "release";
        case Kind::Tap:
            return "tap";
    }
    // Reached only for a value outside the four enumerators.
    return "tap";
}

InputScript InputScript::parse(const std::string& text, const std::string& name) {
    return parse(text, name, 0);
}

InputScript InputScript::parse(const std::string& text, const std::string& name, int depth) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    // `number` counts every line read, blank or comment, so error positions match the file.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        const auto w = words(line, where);
        if (w.empty()) continue;
        Action a;
        a.line = number;
        size_t i = 0;
        // `next` hands out words in order and, when the line runs out, throws naming what was
        // expected.
        auto next = [&](const char* what) -> const std::string& {
            if (i >= w.size()) throw ArgumentError(where + "missing " + what);
            return w[i++];
        };
        std::string when = next("'at', 'after', 'then', 'repeat' or 'include'");
        uint64_t copies = 1;
        // The repeat only sets how many copies of the finished action are appended; as it must be
        // followed by then, it cannot repeat an include.
        if (when == "repeat") {
            copies = repeatCount(next("a repeat count"), where);
            when = next("'then'");
            if (when != "then")
                throw ArgumentError(where + "only a 'then' line repeats, not '" + platform::excerpt(when) +
                                    "'");
        }
        if (when == "include") {
            // Another script's lines in place of this one, its path taken from this file's folder.
            const std::string& file = next("a script file");
            if (i < w.size()) throw ArgumentError(where + "unexpected '" + platform::excerpt(w[i]) + "'");
            // The top script is depth 0, so a file at depth MAX_INCLUDE_DEPTH may not include
            // another.
            if (depth >= MAX_INCLUDE_DEPTH)
                throw ArgumentError(where + "includes nest deeper than " + std::to_string(MAX_INCLUDE_DEPTH));
            // With a bare top file name the folder is empty and the include resolves against the
            // working directory; an absolute include path replaces the folder entirely.
            const auto path = std::filesystem::path(name).parent_path() / file;
            // Included actions keep the line numbers of their own file.
            auto included = load(path.string(), depth + 1);
            roomFor(script.actions.size(), included.actions.size(), where);
            script.actions.insert(script.actions.end(), included.actions.begin(), included.actions.end());
            continue;
        }
        auto isAction = [](const std::string& word) {
            return word == "tap" || word == "press" || word == "move" || word == "release";
        };
        // +N sets a frame delay; a lone '+' is not a delay and is then read as the action, where
        // it fails as unknown.
        auto delay = [&] {
            if (i < w.size() && w[i].size() > 1 && w[i][0] == '+')
                a.frame = count(w[i++].substr(1), where, "the delay");
        };
        // @name waits for that clip and any other word is a label; a lone '@' stays a label named
        // "@".
        auto condition = [&](const std::string& word) {
            if (word.size() > 1 && word[0] == '@') {
                a.waitForClip = true;
                a.afterLabel = word.substr(1);
            } else {
                a.afterLabel = word;
            }
        };
        if (when == "at") {
            // `frame` holds an absolute frame for at, but the +N delay for after and then, where
            // it is left unset without one.
            a.frame = count(next("a frame number"), where, "the frame");
            if (a.frame < 1) throw ArgumentError(where + "frames count from 1");
        } else if (when == "after") {
            a.when = Action::When::After;
            condition(next("a label or @clip"));
            // Only a quoted "" yields an empty label here.
            if (a.afterLabel.empty()) throw ArgumentError(where + "the label is empty");
            delay();
        } else if (when == "then") {
            a.when = Action::When::Then;
            // then takes a condition only when the next word is neither an action nor a +delay:
            // 'then tap 5 5' has no label, 'then intro tap 5 5' waits for the label intro.
            if (i < w.size() && !isAction(w[i]) && w[i][0] != '+') condition(w[i++]);
            delay();
        } else {
            throw ArgumentError(where + "a line starts with 'at FRAME', 'after LABEL' or 'then', not '" +
                                platform::excerpt(when) + "'");
        }
        const std::string action = next("an action (tap, press, move or release)");
        if (action == "tap") {
            a.kind = Kind::Tap;
        } else if (action == "press") {
            a.kind = Kind::Press;
        } else if (action == "move") {
            a.kind = Kind::Move;
        } else if (action == "release") {
            a.kind = Kind::Release;
        } else {
            throw ArgumentError(where + "unknown action '" + platform::excerpt(action) +
                                "' (tap, press, move or release)");
        }
        const std::string& first = next("x or @clip");
        // A lone '@' is not a target; it is read as an x coordinate and fails.
        if (first.size() > 1 && first[0] == '@') {
            a.target = first.substr(1);
        } else {
            a.x = coordinate(first, where);
            a.y = coordinate(next("y"), where);
        }
        // Without 'finger', the action keeps the finger it was created with.
        if (i < w.size() && w[i] == "finger") {
            ++i;
            const uint64_t f = count(next("a finger number"), where, "the finger");
            if (f < 1 || f > 10) throw ArgumentError(where + "fingers are numbered 1 to 10");
            a.finger = static_cast<int>(f);
        }
        // Any word left over is an error, so trailing text is never silently dropped.
        if (i < w.size()) throw ArgumentError(where + "unexpected '" + platform::excerpt(w[i]) + "'");
        roomFor(script.actions.size(), copies, where);
        // All copies carry this line's number; 'repeat 3 then tap 10 20' adds three identical
        // taps.
        script.actions.insert(script.actions.end(), copies, a);
    }
    return script;
}

InputScript InputScript::load(const std::string& path) {
    return load(path, 0);
}

InputScript InputScript::load(const std::string& path, int depth) {
    // A directory opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    // The error-code form keeps a missing path from throwing here, so it reaches the read check
    // below.
    if (std::filesystem::is_directory(path, ec))
        throw ArgumentError("--script: '" + platform::excerpt(path) + "' is a directory");
    // Binary mode keeps the CR of CRLF lines, which the word splitter drops as whitespace.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArgumentError("--script: cannot read '" + platform::excerpt(path) + "'");
    std::stringstream s;
    s << in.rdbuf();
    // The path serves as the script's name, so line messages and its own includes both use it.
    return parse(s.str(), path, depth);
}

}  // namespace verdigrove::app
