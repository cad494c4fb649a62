#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// One step of a path: move, straight line, quadratic curve (control point, then anchor) or close.
struct PathCommand {
    enum class Op { Move, Line, Curve, Close };
    Op op = Op::Move;
    Point control;
    Point to;

    bool operator==(const PathCommand&) const = default;
};

// A piece of a symbol's own artwork. Shapes become the symbol's Graphics when it is instantiated, so
// the renderer draws them and shape hit tests see them; text becomes a TextField child.
struct ArtworkItem {
    enum class Kind { Rect, Ellipse, Polygon, Path, Text };

    Kind kind = Kind::Rect;
    Rectangle box;                  // rect, ellipse (its bounding box), text box
    std::vector<Point> points;      // polygon
    std::vector<PathCommand> path;  // path
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;

    // Text only.
    std::string text;
    std::string name;
    std::string font = "_sans";
    double size = 12;
    uint32_t color = 0;
    bool bold = false;

    bool operator==(const ArtworkItem&) const = default;

    bool isText() const { return kind == Kind::Text; }
    // Draws a shape item in its styles; text draws nothing.
    void drawInto(Graphics& g) const;

    // Path text: "M x y", "L x y", "Q cx cy x y" and "Z", separated by spaces or commas. A
    // malformed text throws ArgumentError saying what is wrong.
    static std::vector<PathCommand> parsePath(std::string_view text);
    static std::string pathText(const std::vector<PathCommand>& path);
};

}  // namespace platform
