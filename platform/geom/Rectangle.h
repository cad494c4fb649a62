/*
 * Holds an axis-aligned rectangle stored as its top-left corner and size. The right and bottom
 * edges are derived, and the bounds are half-open.
 */
#pragma once

#include <string>

#include "platform/geom/Point.h"

namespace platform {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // A negative width or height counts as empty, just like zero.
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        // The right and bottom edges are excluded. Example: (0,0,10,10) contains (9.9,0) but not
        // (10,0).
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rectangle& o) const;
    Rectangle intersection(const Rectangle& o) const;
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle unite(const Rectangle& o) const;
    bool operator==(const Rectangle&) const = default;
    std::string toString() const;
};

}  // namespace platform
