/*
 * Draws one shape item into a Graphics and converts paths between a text form of M, L, Q and Z
 * commands and a list of PathCommand. pathText separates every token with spaces, which parsePath
 * accepts as separators.
 */
#include "platform/timeline/ArtworkItem.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/NumberText.h"

namespace platform {

// The line style is reset at the end, so the next item drawn into the same Graphics does not
// inherit this one's stroke. Text items draw nothing.
void ArtworkItem::drawInto(Graphics& g) const {
    if (kind == Kind::Text) return;
    if (line) {
        g.lineStyle(line->thickness, line->color, line->alpha);
    } else {
        g.lineStyle();
    }
    if (fill) g.beginFill(fill->color, fill->alpha);
    switch (kind) {
        case Kind::Rect:
            g.drawRect(box.x, box.y, box.width, box.height);
            break;
        case Kind::Ellipse:
            g.drawEllipse(box.x, box.y, box.width, box.height);
            break;
        case Kind::Polygon:
            g.drawPolygon(points);
            break;
        case Kind::Path: {
            // Tracks the last Move so that Close can draw a line back to it; before any Move it
            // holds a default-constructed Point.
            Point start;
            for (const PathCommand& c : path) {
                switch (c.op) {
                    case PathCommand::Op::Move:
                        start = c.to;
                        g.moveTo(c.to.x, c.to.y);
                        break;
                    case PathCommand::Op::Line:
                        g.lineTo(c.to.x, c.to.y);
                        break;
                    case PathCommand::Op::Curve:
                        g.curveTo(c.control.x, c.control.y, c.to.x, c.to.y);
                        break;
                    case PathCommand::Op::Close:
                        g.lineTo(start.x, start.y);
                        break;
                }
            }
            break;
        }
        case Kind::Text:
            break;
    }
    if (fill) g.endFill();
    g.lineStyle();
}

// Tokens may be separated by whitespace, commas or nothing at all: "M0,0L10 0 Z" gives Move, Line
// and Close. A number may start with "+". A number that is missing or not finite throws, with the
// byte offset in the message.
std::vector<PathCommand> ArtworkItem::parsePath(std::string_view text) {
    std::vector<PathCommand> out;
    size_t pos = 0;
    auto skip = [&] {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ','))
            ++pos;
    };
    auto number = [&](char op) {
        skip();
        double v = 0;
        const char* begin = text.data() + pos;
        const char* end = text.data() + text.size();
        if (begin < end && *begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, v);
        if (ec != std::errc() || !std::isfinite(v))
            throw ArgumentError(std::string("path: a number is missing after ") + op + " at offset " +
                                std::to_string(pos));
        pos = static_cast<size_t>(ptr - text.data());
        return v;
    };
    while (true) {
        skip();
        if (pos >= text.size()) break;
        const char op = text[pos++];
        PathCommand c;
        switch (op) {
            case 'M':
            case 'L': {
                c.op = op == 'M' ? PathCommand::Op::Move : PathCommand::Op::Line;
                const double x = number(op);
                // x is read into a local first, so both numbers are consumed in text order.
                c.to = {x, number(op)};
                break;
            }
            case 'Q': {
                c.op = PathCommand::Op::Curve;
                const double cx = number(op);
                const double cy = number(op);
                const double x = number(op);
                c.control = {cx, cy};
                c.to = {x, number(op)};
                break;
            }
            case 'Z':
                c.op = PathCommand::Op::Close;
                break;
            default:
                throw ArgumentError(std::string("path: unknown command '") + op + "' at offset " +
                                    std::to_string(pos - 1) + " (M, L, Q and Z are known)");
        }
        out.push_back(c);
    }
    // Rejects input that held only separators, and any path that does not begin with a Move.
    if (out.empty()) throw ArgumentError("path: empty");
    if (out.front().op != PathCommand::Op::Move) throw ArgumentError("path: must start with M");
    return out;
}

std::string ArtworkItem::pathText(const std::vector<PathCommand>& path) {
    std::string out;
    auto add = [&](double v) {
        out += ' ';
        out += numberText(v);
    };
    for (const PathCommand& c : path) {
        if (!out.empty()) out += ' ';
        switch (c.op) {
            case PathCommand::Op::Move:
                out += 'M';
                break;
            case PathCommand::Op::Line:
                out += 'L';
                break;
            case PathCommand::Op::Curve:
                out += 'Q';
                add(c.control.x);
                add(c.control.y);
                break;
            case PathCommand::Op::Close:
                out += 'Z';
                // continue skips the coordinates, since Close stores no point.
                continue;
        }
        add(c.to.x);
        add(c.to.y);
    }
    return out;
}

}  // namespace platform
