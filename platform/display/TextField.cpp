#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

TextField::TextField() = default;

void TextField::setText(const std::string& t) {
    text_ = t;
    scrollV_ = std::min(scrollV_, maxScrollV());
}

void TextField::appendText(const std::string& t) {
    text_ += t;
}

int TextField::numLines() const {
    // Word wrap is estimated from an average glyph width of half the font size.
    const double charsPerLine = std::max(1.0, std::floor(boxWidth_ / std::max(1.0, format_.size * 0.5)));
    int lines = 0;
    size_t start = 0;
    while (true) {
        size_t end = text_.find_first_of("\n\r", start);
        size_t len = (end == std::string::npos ? text_.size() : end) - start;
        lines +=
            wordWrap_ ? std::max(1, static_cast<int>(std::ceil(static_cast<double>(len) / charsPerLine))) : 1;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

int TextField::maxScrollV() const {
    const int visible = std::max(1, static_cast<int>(std::floor(boxHeight_ / lineHeight())));
    return std::max(1, numLines() - visible + 1);
}

void TextField::setScrollV(int v) {
    scrollV_ = std::clamp(v, 1, maxScrollV());
}

}  // namespace platform
