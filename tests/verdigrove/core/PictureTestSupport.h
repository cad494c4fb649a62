#pragma once

// Reading the game's pictures: where a text field's letters show, and how busy a region is.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/geom/Rectangle.h"
#include "platform/render/BitmapData.h"

namespace verdigrove::core::testing {

// The first visible text field under `root` whose text starts with `prefix`.
inline std::shared_ptr<platform::TextField> findText(const platform::DisplayObject& root,
                                                     const std::string& prefix) {
    if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&root)) {
        for (const auto& child : container->children()) {
            if (!child->visible()) continue;
            if (auto text = std::dynamic_pointer_cast<platform::TextField>(child)) {
                if (text->text().rfind(prefix, 0) == 0) return text;
            }
            if (auto found = findText(*child, prefix)) return found;
        }
    }
    return nullptr;
}

// Pixels of the field's text colour (within a little blending) inside its box, or a part of it in
// its own units, and the strokes those make along the rows: letters make many short runs where the
// old blocks made one per letter.
struct Lettering {
    int pixels = 0;
    int strokes = 0;
};

inline Lettering letteringOf(const platform::BitmapData& picture, const platform::TextField& field,
                             const std::optional<platform::Rectangle>& part = std::nullopt) {
    const platform::Rectangle box =
        field.concatenatedMatrix().transformRect(part.value_or(field.contentBounds()));
    const uint32_t ink = field.textColor() & 0xFFFFFF;
    auto near = [&](uint32_t p) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((ink >> shift) & 0xFF)) >
                40)
                return false;
        }
        return true;
    };
    Lettering out;
    const int x0 = std::max(0, static_cast<int>(box.x)),
              x1 = std::min(picture.width(), static_cast<int>(box.right()));
    const int y0 = std::max(0, static_cast<int>(box.y)),
              y1 = std::min(picture.height(), static_cast<int>(box.bottom()));
    for (int y = y0; y < y1; ++y) {
        bool inside = false;
        for (int x = x0; x < x1; ++x) {
            const bool on = near(picture.getPixel(x, y));
            out.pixels += on;
            out.strokes += on && !inside;
            inside = on;
        }
    }
    return out;
}

// How many different colours a region shows: one for a flat fill, many for a picture.
inline size_t coloursIn(const platform::BitmapData& picture, const platform::Rectangle& r) {
    std::set<uint32_t> seen;
    for (int y = std::max(0, static_cast<int>(r.y));
         y < std::min(picture.height(), static_cast<int>(r.bottom())); y += 2) {
        for (int x = std::max(0, static_cast<int>(r.x));
             x < std::min(picture.width(), static_cast<int>(r.right())); x += 2)
            seen.insert(picture.getPixel(x, y) & 0xF0F0F0);
    }
    return seen.size();
}

}  // namespace verdigrove::core::testing
