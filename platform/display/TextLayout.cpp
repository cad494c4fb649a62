#include "platform/display/TextLayout.h"

#include <algorithm>

#include "platform/display/FontFace.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {
// A block's advance when there is no face, as a fraction of the size.
constexpr double kBlockAdvance = 0.55;
}  // namespace

std::u32string TextLayout::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool valid = extra >= 0;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= text.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next >> 6) != 2) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid || c > 0x10FFFF) {
            out.push_back(lead);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double boxWidth, bool wordWrap) {
    const double size = format.size;
    FontFace* face = FontFace::get(format.bold);
    lineHeight_ = size * 1.2;
    // Half the spare leading above the letters, the rest below.
    ascent_ = (face ? face->ascent(size) : size * 0.8) + size * 0.05;
    auto advance = [&](char32_t c) { return face ? face->advance(c, size) : size * kBlockAdvance; };
    const double room = std::max(0.0, boxWidth - 2 * kGutter);

    const std::u32string chars = decode(text);
    Line line;
    double pen = 0;
    size_t lastSpace = 0;  // index in line.glyphs after the last space, 0 when none
    auto finish = [&] {
        line.width = line.glyphs.empty() ? 0 : pen;
        lines_.push_back(std::move(line));
        line = Line();
        pen = 0;
        lastSpace = 0;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') ++i;
            finish();
            continue;
        }
        if (c == '\t') c = ' ';
        const double w = advance(c);
        if (wordWrap && c != ' ' && pen + w > room && !line.glyphs.empty()) {
            // Carry the last word over, or break the word itself when it is all there is.
            Line next;
            if (lastSpace > 0) {
                next.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace),
                                   line.glyphs.end());
                const double shift = next.glyphs.empty() ? 0 : next.glyphs.front().x;
                pen = next.glyphs.empty() ? 0 : pen - shift;
                for (Glyph& g : next.glyphs)
                    g.x -= shift;
                line.glyphs.resize(lastSpace);
                // The line ends at its last visible letter: trailing spaces do not count.
                while (!line.glyphs.empty() && line.glyphs.back().c == ' ')
                    line.glyphs.pop_back();
                line.width = line.glyphs.empty() ? 0 : line.glyphs.back().x + advance(line.glyphs.back().c);
            } else {
                line.width = pen;
                pen = 0;
            }
            lines_.push_back(std::move(line));
            line = std::move(next);
            lastSpace = 0;
        }
        line.glyphs.push_back({c, pen});
        pen += w;
        if (c == ' ') lastSpace = line.glyphs.size();
    }
    finish();
    for (Line& l : lines_) {
        textWidth_ = std::max(textWidth_, l.width);
        const double offset = format.align == "center"  ? (room - l.width) / 2
                              : format.align == "right" ? room - l.width
                                                        : 0;
        for (Glyph& g : l.glyphs)
            g.x += kGutter + std::max(0.0, offset);
    }
}

}  // namespace platform
