#pragma once

#include <string>

namespace platform {

// A label of a timeline: its name and the 1-based frame it stands at.
struct FrameLabel {
    std::string name;
    int frame = 0;

    bool operator==(const FrameLabel&) const = default;
};

}  // namespace platform
