#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geom/Point.h"

namespace platform {

// One of the two faces text fields are drawn with (Debian's DejaVu Sans, regular and bold, at their
// installed paths), read with FreeType. Every font name maps to them. When a face is missing, the
// first use writes one log line and `get` returns null: text is then measured and drawn as blocks.
class FontFace {
  public:
    static constexpr const char* kDirectory = "/usr/share/fonts/truetype/dejavu/";

    // An antialiased glyph picture: `coverage` rows of `width` bytes, its top-left corner at
    // (left, -top) from the pen on the baseline.
    struct Glyph {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };

    // The shared face, loaded on first use; null when its file cannot be read.
    static FontFace* get(bool bold);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Horizontal advance of a character at `size` pixels (unhinted, so layout does not depend on the
    // size it is drawn at).
    double advance(char32_t c, double size);
    // Distance above the baseline of the face's tallest letters, at `size`.
    double ascent(double size) const { return ascent_ * size; }
    // The glyph rendered at `pixelSize`; kept for every later frame (cleared when the cache grows
    // past a few thousand glyphs, as a tween of a field's scale would make it).
    const Glyph& glyph(char32_t c, int pixelSize);
    // The glyph's outline as closed polygons at a size of 1 pixel, y down from the baseline: for
    // text drawn turned or stretched.
    const std::vector<std::vector<Point>>& outline(char32_t c);

  private:
    struct Library;
    explicit FontFace(void* face);

    void* face_;  // FT_Face
    double ascent_ = 0.8;
    std::unordered_map<char32_t, double> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<char32_t, std::vector<std::vector<Point>>> outlines_;
};

}  // namespace platform
