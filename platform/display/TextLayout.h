#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FontFace;
struct TextFormat;

// The lines of a text field's text: where each character stands, in the field's own units. Lines
// break at line ends and, with word wrap, at the last space that keeps a line within the field
// (a word longer than the field breaks where it must). Characters are measured with the field's
// face, or with a block's width when there is none.
class TextLayout {
  public:
    // The field's inner margin on every side, as the runtime draws it.
    static constexpr double kGutter = 2;

    struct Glyph {
        char32_t c;
        double x;  // pen position on the baseline, from the field's left edge
    };
    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;  // of the text alone
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format, double boxWidth, bool wordWrap);
    // Lays out more text after what is there, as if it had all been given at once (a console's
    // lines cost their own length, not the whole text's).
    void append(std::string_view text);

    const std::vector<Line>& lines() const { return lines_; }
    double lineHeight() const { return lineHeight_; }
    // Distance from a line's top to its baseline.
    double ascent() const { return ascent_; }
    // The widest line, and all lines' height, without gutters.
    double textWidth() const { return textWidth_; }
    double textHeight() const { return lineHeight_ * static_cast<double>(lines_.size()); }

    // UTF-8 to characters; a malformed byte stands for itself (as Latin-1).
    static std::u32string decode(std::string_view text);

  private:
    double advance(char32_t c) const;
    // Places a finished line (alignment, gutter) and keeps it.
    void push(Line line);
    void add(const std::u32string& chars);

    FontFace* face_ = nullptr;
    double size_ = 12;
    double room_ = 0;  // the box's width inside its gutters
    std::string align_;
    bool wordWrap_ = false;
    // The last line, still open to appended text, with its pen and the glyph after its last space.
    Line open_;
    double pen_ = 0;
    size_t lastSpace_ = 0;
    double finishedWidth_ = 0;
    std::vector<Line> lines_;
    double lineHeight_ = 0;
    double ascent_ = 0;
    double textWidth_ = 0;
};

}  // namespace platform
