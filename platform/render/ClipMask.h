#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/PixelRect.h"

namespace platform {

// Per-pixel coverage (0…255) over an area of the target; outside the area nothing shows. Masks and
// rotated scroll rectangles clip through one.
class ClipMask {
  public:
    explicit ClipMask(const PixelRect& area)
        : area_(area), coverage_(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()), 0) {}

    const PixelRect& area() const { return area_; }
    uint8_t at(int x, int y) const {
        if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom) return 0;
        return coverage_[index(x, y)];
    }
    // Start of row y (which must be inside the area), indexed from area().left.
    uint8_t* row(int y) { return coverage_.data() + index(area_.left, y); }
    const uint8_t* row(int y) const { return coverage_.data() + index(area_.left, y); }

    // Keeps only what both show.
    void intersect(const ClipMask& other) {
        for (int y = area_.top; y < area_.bottom; ++y) {
            uint8_t* r = row(y);
            for (int x = area_.left; x < area_.right; ++x) {
                r[x - area_.left] = static_cast<uint8_t>((r[x - area_.left] * other.at(x, y) + 127) / 255);
            }
        }
    }
    bool blank() const {
        for (uint8_t c : coverage_)
            if (c) return false;
        return true;
    }

  private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y - area_.top) * static_cast<size_t>(area_.width()) +
               static_cast<size_t>(x - area_.left);
    }

    PixelRect area_;
    std::vector<uint8_t> coverage_;
};

}  // namespace platform
