#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextLayout.h"

namespace platform {

struct TextFormat {
    std::string font = "Times New Roman";
    double size = 12;
    uint32_t color = 0;
    bool bold = false;
    // "left", "center" or "right".
    std::string align = "left";
};

// A text box: one format for all of its text, laid out in lines (TextLayout) of a height derived
// from the font size. Line ends always break lines; `multiline` matters only to typing, which the
// game never asks for.
class TextField : public InteractiveObject {
  public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    void appendText(const std::string& t);
    // The text as simple HTML: line ends are "<br>", and &, < and > are escaped. Setting it takes
    // "<br>" and "</p>" as line ends, drops every other tag and decodes the five named entities.
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    uint32_t textColor() const { return format_.color; }
    void setTextColor(uint32_t c) { format_.color = c; }
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& f);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    // "dynamic" or "input".
    const std::string& type() const { return type_; }
    void setType(const std::string& t) { type_ = t; }
    bool background() const { return background_; }
    void setBackground(bool v) { background_ = v; }
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t c) { backgroundColor_ = c; }
    // "none", "left", "center" or "right": the box's height follows its text and, without word
    // wrap, so does its width, kept at its left edge, its centre or its right edge.
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& v);

    // A text box's size is its own, not its content's: setting it does not scale.
    double width() const override { return boxWidth_ * scaleX(); }
    void setWidth(double v) override;
    double height() const override { return boxHeight_ * scaleY(); }
    void setHeight(double v) override { boxHeight_ = v / (scaleY() == 0 ? 1 : scaleY()); }

    // The text's lines as drawn.
    const TextLayout& layout() const;
    int numLines() const;
    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    // 1-based first visible line; maxScrollV is the last line that can be at the top.
    int scrollV() const { return scrollV_; }
    void setScrollV(int v);
    int maxScrollV() const;
    double lineHeight() const { return format_.size * 1.2; }

    Rectangle contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    bool hitContent(const Point& p) const override { return contentBounds().containsPoint(p); }
    std::string className() const override { return "TextField"; }

  private:
    // The layout is stale; an auto-sized box fits its text again.
    void changed();

    std::string text_;
    TextFormat format_;
    bool selectable_ = true;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool embedFonts_ = false;
    bool background_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF;
    std::string type_ = "dynamic";
    std::string autoSize_ = "none";
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    int scrollV_ = 1;
    mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace platform
