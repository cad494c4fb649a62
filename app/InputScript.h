#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/ScriptedInput.h"

namespace verdigrove::app {

// A scripted-input file (docs/script-format.md): one action per line, at a frame or after a label
// of the main movie has been reached.
struct InputScript {
    struct Action {
        // `at`: at a frame; `after`: once a condition holds; `then`: like `after`, but only once the
        // line before it has been delivered (a chain of steps).
        enum class When { At, After, Then };
        When when = When::At;
        // The condition of `after` and `then`: a label of the main movie, or with `waitForClip` a
        // clip that must be shown (`target` syntax). Empty for a `then` with only a delay.
        std::string afterLabel;
        bool waitForClip = false;
        // `at`: the frame; `after` and `then`: the delay in frames after the condition.
        uint64_t frame = 0;
        platform::ScriptedInput::Kind kind = platform::ScriptedInput::Kind::Tap;
        double x = 0;
        double y = 0;
        // Instead of x and y: a child of the main movie ("button8", "ptak.pirko1"), or with a leading
        // "/" the first shown object of that name anywhere on the stage ("/skipButton"), touched at
        // the centre of its bounds as it stands when the action is delivered.
        std::string target;
        int finger = 1;
        int line = 0;
    };

    std::vector<Action> actions;

    // A fault throws platform::ArgumentError "<name>:<line>: <what>". An `include FILE` line takes
    // that script's lines in its place (FILE relative to the folder of `name`); `repeat N then …`
    // stands for N copies of the `then` line, each with the line's number.
    static InputScript parse(const std::string& text, const std::string& name);
    static InputScript load(const std::string& path);
    static constexpr int MAX_INCLUDE_DEPTH = 16;
    static constexpr uint64_t MAX_REPEAT = 100000;
    // Repeats and includes together: a script never holds more actions than this, so a short file
    // cannot ask for more memory than a long walk needs.
    static constexpr size_t MAX_ACTIONS = 1000000;
    static const char* kindName(platform::ScriptedInput::Kind kind);

  private:
    static InputScript parse(const std::string& text, const std::string& name, int depth);
    static InputScript load(const std::string& path, int depth);
};

}  // namespace verdigrove::app
