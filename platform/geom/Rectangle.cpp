/*
 * Carries out rectangle overlap and union. `intersects` is derived from `intersection`, so an
 * overlap only counts when its area is positive.
 */
#include "platform/geom/Rectangle.h"

#include <algorithm>

#include "platform/core/NumberText.h"

namespace platform {

bool Rectangle::intersects(const Rectangle& o) const {
    return !intersection(o).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only touch give an empty result. Example: (0,0,10,10) and (10,0,5,5) give
    // l=r=10.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unite(const Rectangle& o) const {
    // An empty side is skipped, so an empty rectangle at a far position does not stretch the
    // union.
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

std::string Rectangle::toString() const {
    return "(x=" + numberText(x) + ", y=" + numberText(y) + ", w=" + numberText(width) +
           ", h=" + numberText(height) + ")";
}

}  // namespace platform
