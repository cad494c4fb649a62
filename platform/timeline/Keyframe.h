#pragma once

namespace platform {

// The state a timeline gives one placed child from `frame` on: held until the next keyframe, or
// moved linearly towards it when `tween` is set.
struct Keyframe {
    int frame = 1;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool tween = false;

    bool operator==(const Keyframe&) const = default;
};

}  // namespace platform
