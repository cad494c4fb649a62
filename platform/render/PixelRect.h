/*
 * Integer pixel rectangles whose intersection turns any empty result into all zeros.
 */
#pragma once

#include <algorithm>

namespace platform {

// A rectangle of whole pixels, right and bottom exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    PixelRect intersection(const PixelRect& o) const {
        PixelRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                    std::min(bottom, o.bottom)};
        // {0,0,5,5} with {6,0,9,5} gives left 6 and right 5; it becomes {} so that empty results
        // compare equal.
        if (r.empty()) r = {};
        return r;
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace platform
