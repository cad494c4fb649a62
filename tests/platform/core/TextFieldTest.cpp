/*
 * Tests text layout in TextField and TextLayout: where lines break and wrap, how scrolling clamps,
 * how auto-size moves the box, how HTML input becomes plain text, how UTF-8 decodes, and that
 * appending text gives the same layout as laying it all out at once. The field helper builds a
 * field with size-10 text, the given width, a height of 100 and the wrap flag; lineTexts rebuilds
 * each laid-out line from its glyphs. Layouts keep a gutter of kGutter on each side of the box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/display/FontFace.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"

using namespace platform;

namespace {

// Narrows each glyph code to a char, so it reads right only for ASCII text like that used here.
std::vector<std::string> lineTexts(const TextField& field) {
    std::vector<std::string> out;
    for (const auto& line : field.layout().lines()) {
        std::string text;
        for (const auto& g : line.glyphs)
            text += static_cast<char>(g.c);
        out.push_back(text);
    }
    return out;
}

std::shared_ptr<TextField> field(double width, bool wrap, const std::string& text) {
    auto f = std::make_shared<TextField>();
    TextFormat format;
    format.size = 10;
    f->setDefaultTextFormat(format);
    f->setWidth(width);
    f->setHeight(100);
    f->setWordWrap(wrap);
    f->setText(text);
    return f;
}

TEST(TextFieldTest, LinesBreakAtLineEndsAndWrapAtSpacesWithinTheBox) {
    // Widths below come from the loaded font's advances, so the test stops if no font face is
    // available.
    ASSERT_NE(FontFace::get(false), nullptr) << "fonts-dejavu-core is not installed";
    const double word = FontFace::get(false)->advance('a', 10) * 4;  // "aaaa"
    const double space = FontFace::get(false)->advance(' ', 10);
    struct Case {
        const char* label;
        double width;
        bool wrap;
        std::string text;
        std::vector<std::string> lines;
    };
    // Room for two "aaaa" words and a space inside both gutters, plus 1 of slack, so a third word
    // on the same line does not fit.
    const double twoWords = 2 * word + space + 2 * TextLayout::kGutter + 1;
    for (const Case& c :
         {Case{"line ends", 400, false, "aaaa\nbbbb\r\ncccc\r", {"aaaa", "bbbb", "cccc", ""}},
          Case{"no wrap", twoWords, false, "aaaa bbbb cccc", {"aaaa bbbb cccc"}},
          Case{"wrap", twoWords, true, "aaaa bbbb cccc dddd e", {"aaaa bbbb", "cccc dddd", "e"}},
          Case{"long word", word / 2 + 2 * TextLayout::kGutter, true, "aaaa", {"aa", "aa"}}}) {
        SCOPED_TRACE(c.label);
        const auto f = field(c.width, c.wrap, c.text);
        EXPECT_EQ(lineTexts(*f), c.lines);
        EXPECT_EQ(f->numLines(), static_cast<int>(c.lines.size()));
        for (const auto& line : f->layout().lines()) {
            if (c.wrap) {
                // Wrapped lines must fit inside the gutters, with 1e-9 allowed for rounding.
                EXPECT_LE(line.width, c.width - 2 * TextLayout::kGutter + 1e-9);
            }
            if (!line.glyphs.empty()) {
                EXPECT_DOUBLE_EQ(line.glyphs.front().x, TextLayout::kGutter);
            }
        }
    }
}

TEST(TextFieldTest, ScrollingReachesTheLastLine) {
    auto f = field(400, false, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    f->setHeight(f->lineHeight() * 4 + 1);
    // Ten lines with four visible: the highest first visible line is 10 - 4 + 1 = 7.
    EXPECT_EQ(f->maxScrollV(), 7);
    f->setScrollV(100);
    EXPECT_EQ(f->scrollV(), 7);
    f->setText("short");
    // New text shorter than the box resets scrolling to the first line.
    EXPECT_EQ(f->scrollV(), 1);
}

TEST(TextFieldTest, AutoSizeFitsTheBoxToItsTextFromTheChosenEdge) {
    struct Case {
        const char* mode;
        int grows;  // 0: keeps its left edge, 1: grows both ways, 2: grows to the left
    };
    for (const Case& c : {Case{"left", 0}, Case{"center", 1}, Case{"right", 2}}) {
        SCOPED_TRACE(c.mode);
        auto f = field(10, false, "");
        f->setX(100);
        f->setAutoSize(c.mode);
        f->setText("wider text\nline two");
        const double fitted = f->textWidth() + 2 * TextLayout::kGutter;
        EXPECT_NEAR(f->width(), fitted, 1e-9);
        EXPECT_NEAR(f->height(), 2 * f->lineHeight() + 2 * TextLayout::kGutter, 1e-9);
        // Worked case: if the text fits in 70, the box grows by 60 from its width of 10; x stays
        // 100 for left, moves to 70 for center and 40 for right.
        EXPECT_NEAR(f->x(), 100 - (fitted - 10) * c.grows / 2, 1e-9);
    }
    // An unknown auto-size mode raises ArgumentError.
    EXPECT_THROW(field(10, false, "")->setAutoSize("middle"), ArgumentError);
}

TEST(TextFieldTest, HtmlTextTakesLineBreaksAndEntities) {
    auto f = field(100, false, "");
    // Tags match in any case, br and BR/ both break, entities decode and b is dropped; htmlText
    // writes breaks back as br and escapes &, < and > again.
    f->setHtmlText("<P ALIGN=\"LEFT\">one<br>two &amp; <b>three</b><BR/>&lt;four&gt;</P>");
    EXPECT_EQ(f->text(), "one\ntwo & three\n<four>");
    EXPECT_EQ(f->htmlText(), "one<br>two &amp; three<br>&lt;four&gt;");
    f->setHtmlText("<p>a</p><p>b</p>");
    // Paragraphs are joined by one line break, with none after the last.
    EXPECT_EQ(f->text(), "a\nb");
}

TEST(TextLayoutTest, Utf8BecomesCharactersAndBadBytesStandForThemselves) {
    EXPECT_EQ(TextLayout::decode("Žluťoučký"), U"Žluťoučký");
    // A lead byte with nothing after it stays as its own byte value, as do both bytes of a
    // cut-short three-byte sequence; a complete four-byte sequence becomes one code point.
    EXPECT_EQ(TextLayout::decode("a\xC5"), (std::u32string{U'a', 0xC5}));
    EXPECT_EQ(TextLayout::decode("\xE2\x82"), (std::u32string{0xE2, 0x82}));
    EXPECT_EQ(TextLayout::decode("\xF0\x9F\x8C\xB3!"), U"\U0001F333!");
}

}  // namespace

TEST(TextLayoutTest, TextAppendedLaysOutAsIfGivenAtOnce) {
    TextFormat format;
    format.size = 10;
    for (const char* align : {"left", "right"}) {
        for (bool wrap : {false, true}) {
            SCOPED_TRACE(std::string(align) + (wrap ? " wrapped" : ""));
            format.align = align;
            const std::vector<std::string> pieces = {
                "first line\n", "a long second line that wraps ", "on\n", "", "x\r\n", "last"};
            // Starts empty and takes the pieces one at a time, including an empty one and a \r\n
            // ending; after each piece its lines, widths and glyph positions must match a layout
            // of all the text so far, for left and right alignment, wrapped or not, in a box 80
            // wide.
            TextLayout step("", format, 80, wrap);
            std::string whole;
            for (const auto& piece : pieces) {
                step.append(piece);
                whole += piece;
                const TextLayout once(whole, format, 80, wrap);
                ASSERT_EQ(step.lines().size(), once.lines().size());
                EXPECT_DOUBLE_EQ(step.textWidth(), once.textWidth());
                for (size_t i = 0; i < once.lines().size(); ++i) {
                    const auto& a = step.lines()[i];
                    const auto& b = once.lines()[i];
                    EXPECT_DOUBLE_EQ(a.width, b.width);
                    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
                    for (size_t k = 0; k < a.glyphs.size(); ++k) {
                        EXPECT_EQ(a.glyphs[k].c, b.glyphs[k].c);
                        EXPECT_DOUBLE_EQ(a.glyphs[k].x, b.glyphs[k].x);
                    }
                }
            }
        }
    }
}
