#pragma once

#include "platform/geom/Point.h"

namespace verdigrove::level02::scenes {

// The wall bounces of scene 3's maze. Every wall of the maze is an outer wall, so a bounce throws the
// body back towards the maze's centre.
class MazeBounce {
  public:
    static constexpr double CENTRE_X = 380;
    static constexpr double CENTRE_Y = 320;

    // A creature at (x, y): one of eight fixed velocities by the direction from the centre.
    static platform::Point creature(double x, double y);
    // The seed at (x, y) with velocity (vx, vy) and heading `headingRad` (of its velocity at the
    // start of the step): its speed kept, reflected so that it points back to the centre on both axes.
    static platform::Point seed(double x, double y, double vx, double vy, double headingRad);
};

}  // namespace verdigrove::level02::scenes
