#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/ScriptedInput.h"

namespace verdigrove::app {

// A scripted-input file (docs/script-format.md): one action per line, at a frame or after a label
// of the main movie has been reached.
struct InputScript {
    struct Action {
        // Set for an action that waits for a label; `frame` is then the delay in frames after it.
        std::string afterLabel;
        uint64_t frame = 0;
        platform::ScriptedInput::Kind kind = platform::ScriptedInput::Kind::Tap;
        double x = 0;
        double y = 0;
        int finger = 1;
        int line = 0;
    };

    std::vector<Action> actions;

    // A fault throws platform::ArgumentError "<name>:<line>: <what>".
    static InputScript parse(const std::string& text, const std::string& name);
    static InputScript load(const std::string& path);
    static const char* kindName(platform::ScriptedInput::Kind kind);
};

}  // namespace verdigrove::app
