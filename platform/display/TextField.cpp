/*
 * Holds a text box's string, format and box size, and rebuilds its line layout lazily. Each setter
 * that can change the lines calls changed(), which drops the cached TextLayout and, for an
 * auto-sized box, refits the box at once; layout() builds a new layout on first use. appendText
 * can instead extend the cached layout in place when the box is not auto-sized. HTML text is a
 * thin conversion of the plain string in both directions, and scrolling is clamped against the
 * current layout's line count.
 */
#include "platform/display/TextField.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {

TextField::TextField() = default;

void TextField::setText(const std::string& t) {
    text_ = t;
    changed();
    // The clamp runs after changed(), so the limit comes from the new text's lines; fewer lines
    // pull scrollV back, for example from 8 to 3.
    scrollV_ = std::min(scrollV_, maxScrollV());
}

void TextField::appendText(const std::string& t) {
    text_ += t;
    // A fixed-size box keeps its layout and lays out only the new text, continuing its last line.
    // An auto-sized box must refit, so it goes through changed().
    if (layout_ && autoSize_ == "none") return layout_->append(t);
    changed();
}

std::string TextField::htmlText() const {
    std::string out;
    for (char c : text_) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // Each of '\r' and '\n' becomes its own "<br>", so "\r\n" comes out as two.
            case '\n':
            case '\r':
                out += "<br>";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void TextField::setHtmlText(const std::string& html) {
    static const std::array<std::pair<const char*, char>, 5> entities = {
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    std::string out;
    bool closedParagraph = false;  // the last thing read
    for (size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const size_t end = html.find('>', i);
            if (end == std::string::npos) break;  // an unclosed tag hides the rest, as in the runtime
            std::string tag = html.substr(i + 1, end - i - 1);
            std::transform(tag.begin(), tag.end(), tag.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            // Lower-casing and removing spaces make "<BR />" read as "br/", so it counts as a line
            // end. A tag with attributes matches none of the three names and simply vanishes.
            tag.erase(std::remove(tag.begin(), tag.end(), ' '), tag.end());
            if (tag == "br" || tag == "br/" || tag == "/p") out += '\n';
            closedParagraph = tag == "/p";
            i = end + 1;
            continue;
        }
        if (html[i] == '&') {
            auto entity = std::find_if(entities.begin(), entities.end(), [&](const auto& e) {
                return html.compare(i, std::strlen(e.first), e.first) == 0;
            });
            // An '&' that starts none of the five names falls through and is copied as a plain
            // character, so "a & b" stays as it is.
            if (entity != entities.end()) {
                out += entity->second;
                i += std::strlen(entity->first);
                closedParagraph = false;
                continue;
            }
        }
        out += html[i++];
        closedParagraph = false;
    }
    // The last paragraph's end starts no new line.
    if (closedParagraph && !out.empty() && out.back() == '\n') out.pop_back();
    setText(out);
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    format_ = f;
    changed();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}

void TextField::setAutoSize(const std::string& v) {
    if (v != "none" && v != "left" && v != "center" && v != "right") {
        throw ArgumentError("Error #2008: Parameter autoSize must be one of the accepted values.", 2008);
    }
    autoSize_ = v;
    changed();
}

void TextField::setWidth(double v) {
    // The stored width is unscaled, so setting 100 at scaleX 2 keeps 50. A zero scale is treated
    // as 1.
    boxWidth_ = v / (scaleX() == 0 ? 1 : scaleX());
    changed();
}

void TextField::changed() {
    layout_.reset();
    if (autoSize_ == "none") return;
    const double gutters = 2 * TextLayout::kGutter;
    if (!wordWrap_) {
        // Measured unwrapped, so the box's old width does not matter.
        const double fitted = TextLayout(text_, format_, 1e9, false).textWidth() + gutters;
        // Growth is in the parent's units. For text fitted to 54 in a 100-wide box at scale 1,
        // grow is -46: "center" moves x right by 23 and "right" moves it by 46, so that edge stays
        // put.
        const double grow = (fitted - boxWidth_) * scaleX();
        if (autoSize_ == "center") setX(x() - grow / 2);
        if (autoSize_ == "right") setX(x() - grow);
        boxWidth_ = fitted;
    }
    // This runs after boxWidth_ is set, so the fresh layout wraps and aligns against the fitted
    // width.
    boxHeight_ = layout().textHeight() + gutters;
}

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = std::make_unique<TextLayout>(text_, format_, boxWidth_, wordWrap_);
    return *layout_;
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

int TextField::maxScrollV() const {
    // With size 12 the line height is 14.4, so a 100-high box shows floor(6.94) = 6 lines. Ten
    // lines then give a maxScrollV of 5, and it is never below 1.
    const int visible = std::max(1, static_cast<int>(std::floor(boxHeight_ / lineHeight())));
    return std::max(1, numLines() - visible + 1);
}

void TextField::setScrollV(int v) {
    scrollV_ = std::clamp(v, 1, maxScrollV());
}

}  // namespace platform
