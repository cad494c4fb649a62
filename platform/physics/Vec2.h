#pragma once

namespace platform {

// A point or a vector of the physics world (y grows downwards, as on the stage).
struct Vec2 {
    double x = 0;
    double y = 0;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace platform
