/*
 * Holds a 2-D point or vector with value-returning arithmetic. None of the operations change the
 * point they are called on.
 */
#pragma once

#include <cmath>
#include <string>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    double length() const { return std::hypot(x, y); }
    Point add(const Point& o) const { return {x + o.x, y + o.y}; }
    Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // `f` weighs `a`: f=1 gives a and f=0 gives b. Example: a=(0,0), b=(4,0), f=0.25 gives
    // 4+(0-4)*0.25 = 3.
    static Point interpolate(const Point& a, const Point& b, double f) {
        return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
    }
    bool operator==(const Point&) const = default;
    std::string toString() const;
};

}  // namespace platform
