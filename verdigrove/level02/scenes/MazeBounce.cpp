/*
 * Computes bounce velocities in scene 3's maze from where a body lies relative to the centre (380,
 * 320), as a whole-degree angle from atan2 (57.2957 converts radians into degrees).
 */
#include "verdigrove/level02/scenes/MazeBounce.h"

#include <cmath>
#include <numbers>

namespace verdigrove::level02::scenes {

platform::Point MazeBounce::creature(double x, double y) {
    const double tx = std::trunc(x - CENTRE_X);
    const double ty = std::trunc(y - CENTRE_Y);
    const double t = std::trunc(std::atan2(ty, tx) * 57.2957);
    // Example: (420, 320) gives angle 0, so the creature moves at (-8, -4), back to the left.
    if (t >= 0 && t < 45) return {-8, -4};
    if (t >= 45 && t < 90) return {-4, -8};
    if (t >= 90 && t < 135) return {4, -8};
    if (t >= 135) return {8, -4};
    if (t < -135) return {8, 4};
    if (t < -90) return {4, 8};
    if (t < -45) return {-4, 8};
    return {-8, 4};
}

platform::Point MazeBounce::seed(double x, double y, double vx, double vy, double headingRad) {
    const double a = std::atan2(std::trunc(y - CENTRE_Y), std::trunc(x - CENTRE_X));
    const double t = std::trunc(a * 57.2957);
    const double s = std::sqrt(vx * vx + vy * vy);
    const double turn = (a - std::numbers::pi) + (a - headingRad);
    double outX = s * std::cos(turn);
    const double v = s * std::sin(turn);
    // The sign fixes point the result back to the centre: where y exceeds the centre's, outY ends
    // up non-positive; above the centre it ends up non-negative; right of the centre outX ends up
    // non-positive.
    double outY = (v > 0 && t >= 0 && t <= 180) ? -v : v;
    if (t >= -180 && t <= -1 && outY < 0) outY = -outY;
    if (t >= -90 && t <= 90 && outX > 0) outX = -outX;
    if ((t >= 90 || t <= -90) && outX < 0) outX = -outX;
    return {outX, outY};
}

}  // namespace verdigrove::level02::scenes
