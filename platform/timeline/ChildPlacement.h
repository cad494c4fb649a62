#pragma once

#include <string>
#include <vector>

#include "platform/timeline/Keyframe.h"

namespace platform {

// One instance placed on a timeline: a symbol shown under a name from `firstFrame` to `lastFrame`
// (inclusive). While the playhead stays inside that span the same display object is kept.
struct ChildPlacement {
    std::string name;
    std::string symbol;
    int symbolIndex = -1;  // into MovieDefinition::symbols, set when the movie is checked
    int firstFrame = 1;
    int lastFrame = 1;
    // Sorted by frame; the first stands at firstFrame.
    std::vector<Keyframe> keys;

    bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    bool tweened() const;
    // The state at a frame inside the span.
    Keyframe stateAt(int frame) const;
};

}  // namespace platform
