/*
 * Turns a field's UTF-8 text into positioned glyphs split into lines. The constructor fixes the
 * face, size, inner width and alignment, then decodes the text and feeds it to add(). add() moves
 * a pen along the open last line, breaking at line ends and, with word wrap, at the last space.
 * Each finished line goes through push(), which adds the gutter and alignment offset and tracks
 * the widest line. The open line stays unplaced in open_ with its pen, so append() can continue it
 * after add() drops its placed copy from lines_.
 */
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
        // The lead byte's high bits give the number of continuation bytes: 0xxxxxxx none, 110xxxxx
        // one, 1110xxxx two, 11110xxx three. Any other lead, such as a stray continuation byte, is
        // invalid.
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
        // A truncated or malformed sequence, or a value past U+10FFFF, yields only its lead byte
        // as a character, and decoding resumes at the next byte.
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

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double boxWidth, bool wordWrap)
    : face_(FontFace::get(format.bold)),
      size_(format.size),
      room_(std::max(0.0, boxWidth - 2 * kGutter)),
      align_(format.align),
      wordWrap_(wordWrap) {
    lineHeight_ = size_ * 1.2;
    // Half the spare leading above the letters, the rest below.
    ascent_ = (face_ ? face_->ascent(size_) : size_ * 0.8) + size_ * 0.05;
    add(decode(text));
}

void TextLayout::append(std::string_view text) {
    add(decode(text));
}

double TextLayout::advance(char32_t c) const {
    // Without a face every character is 0.55 of the size wide, which is 6.6 at size 12.
    return face_ ? face_->advance(c, size_) : size_ * kBlockAdvance;
}

void TextLayout::push(Line line) {
    textWidth_ = std::max(textWidth_, line.width);
    // The offset is clamped at zero, so a line wider than the room starts at the left gutter
    // whatever the alignment.
    const double offset = align_ == "center"  ? (room_ - line.width) / 2
                          : align_ == "right" ? room_ - line.width
                                              : 0;
    for (Glyph& g : line.glyphs)
        g.x += kGutter + std::max(0.0, offset);
    lines_.push_back(std::move(line));
}

void TextLayout::add(const std::u32string& chars) {
    // The last line stays open to more text: its placed copy goes, and comes back at the end.
    if (!lines_.empty()) lines_.pop_back();
    // This is the widest finished line; the open line's width comes back with the final push.
    textWidth_ = finishedWidth_;
    auto finish = [&] {
        // A line ended by a line break is measured by its pen, trailing spaces included; an empty
        // line is 0 wide.
        open_.width = open_.glyphs.empty() ? 0 : pen_;
        finishedWidth_ = std::max(finishedWidth_, open_.width);
        push(std::move(open_));
        open_ = Line();
        pen_ = 0;
        lastSpace_ = 0;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == '\r' || c == '\n') {
            // "\r\n" counts as one line end, and a lone '\r' also ends a line.
            if (c == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') ++i;
            finish();
            continue;
        }
        if (c == '\t') c = ' ';
        const double w = advance(c);
        // Spaces never trigger a break and may run past the room, and a line's first glyph is
        // placed even if it overflows. With no face, size 12 and room 96, fourteen letters reach
        // 92.4, so the fifteenth (to 99) starts a new line.
        if (wordWrap_ && c != ' ' && pen_ + w > room_ && !open_.glyphs.empty()) {
            // Carry the last word over, or break the word itself when it is all there is.
            Line next;
            if (lastSpace_ > 0) {
                next.glyphs.assign(open_.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace_),
                                   open_.glyphs.end());
                // The carried glyphs are moved so the word starts at 0, and the pen continues from
                // the word's end.
                const double shift = next.glyphs.empty() ? 0 : next.glyphs.front().x;
                pen_ = next.glyphs.empty() ? 0 : pen_ - shift;
                for (Glyph& g : next.glyphs)
                    g.x -= shift;
                open_.glyphs.resize(lastSpace_);
                // The line ends at its last visible letter: trailing spaces do not count.
                while (!open_.glyphs.empty() && open_.glyphs.back().c == ' ')
                    open_.glyphs.pop_back();
                open_.width =
                    open_.glyphs.empty() ? 0 : open_.glyphs.back().x + advance(open_.glyphs.back().c);
            } else {
                open_.width = pen_;
                pen_ = 0;
            }
            finishedWidth_ = std::max(finishedWidth_, open_.width);
            push(std::move(open_));
            open_ = std::move(next);
            lastSpace_ = 0;
        }
        open_.glyphs.push_back({c, pen_});
        pen_ += w;
        // This stores the index of the glyph after the space, so 0 means the line has no space
        // yet.
        if (c == ' ') lastSpace_ = open_.glyphs.size();
    }
    // A copy is placed so that open_ keeps its unshifted positions and pen for a later append.
    Line last = open_;
    last.width = last.glyphs.empty() ? 0 : pen_;
    push(std::move(last));
}

}  // namespace platform
