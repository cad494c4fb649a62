#pragma once

#include <cstdint>
#include <string>

#include "platform/display/InteractiveObject.h"

namespace platform {

struct TextFormat {
    std::string font = "Times New Roman";
    double size = 12;
    uint32_t color = 0;
    bool bold = false;
};

// A minimal text box: enough for the console and the debug buttons. Text is laid out in lines of a
// fixed height derived from the font size; there is no font rendering.
class TextField : public InteractiveObject {
  public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    void appendText(const std::string& t);
    uint32_t textColor() const { return format_.color; }
    void setTextColor(uint32_t c) { format_.color = c; }
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& f) { format_ = f; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }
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

    // A text box's size is its own, not its content's: setting it does not scale.
    double width() const override { return boxWidth_ * scaleX(); }
    void setWidth(double v) override { boxWidth_ = v / (scaleX() == 0 ? 1 : scaleX()); }
    double height() const override { return boxHeight_ * scaleY(); }
    void setHeight(double v) override { boxHeight_ = v / (scaleY() == 0 ? 1 : scaleY()); }

    int numLines() const;
    // 1-based first visible line; maxScrollV is the last line that can be at the top.
    int scrollV() const { return scrollV_; }
    void setScrollV(int v);
    int maxScrollV() const;
    double lineHeight() const { return format_.size * 1.2; }

    Rectangle contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    bool hitContent(const Point& p) const override { return contentBounds().containsPoint(p); }
    std::string className() const override { return "TextField"; }

  private:
    std::string text_;
    TextFormat format_;
    bool selectable_ = true;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool embedFonts_ = false;
    bool background_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF;
    std::string type_ = "dynamic";
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    int scrollV_ = 1;
};

}  // namespace platform
