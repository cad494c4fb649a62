#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObject;

// One closed or open run of points, curves already flattened.
using Polyline = std::vector<Point>;

struct FillStyle {
    uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;

    bool operator==(const FillStyle&) const = default;
};

struct LineStyle {
    double thickness = 0;  // 0 is a hairline
    uint32_t color = 0;
    double alpha = 1;

    bool operator==(const LineStyle&) const = default;
};

// A filled region: every sub-path of one beginFill…endFill, filled by the even-odd rule.
struct FilledShape {
    FillStyle style;
    std::vector<Polyline> paths;
};

struct StrokedPath {
    LineStyle style;
    Polyline points;
};

// The vector drawing of a Sprite or Shape. Kept as flattened geometry: the hit tests and the
// renderer both read it, and a fill with alpha 0 still counts as area.
class Graphics {
  public:
    // The object drawing with this; told when the drawing changes so its cached bounds go stale.
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void lineStyle(double thickness = NAN_THICKNESS, uint32_t color = 0, double alpha = 1);
    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // A closed polygon through the points, drawn in the current styles.
    void drawPolygon(const std::vector<Point>& points);

    const std::vector<FilledShape>& fills() const;
    const std::vector<StrokedPath>& strokes() const;
    bool empty() const { return fills_.empty() && strokes_.empty() && !fillOpen_; }

    // Bounds of the drawing in its own space; strokes add half their thickness.
    Rectangle bounds() const;
    // Inside a fill or on a stroke.
    bool hitTest(const Point& p) const;

    // Changes with every drawing command; lets holders cache what they derive.
    uint64_t version() const { return version_; }

    // lineStyle() with no thickness turns strokes off, as the runtime does.
    static constexpr double NAN_THICKNESS = -1;

  private:
    void closeFill();
    void changed();
    void flushStroke();
    void addPoint(const Point& p);
    void ellipsePath(double cx, double cy, double rx, double ry);

    std::vector<FilledShape> fills_;
    std::vector<StrokedPath> strokes_;
    std::optional<LineStyle> line_;
    bool fillOpen_ = false;
    FilledShape currentFill_;
    Polyline currentStroke_;
    Point pen_;
    Point subpathStart_;
    uint64_t version_ = 0;
    DisplayObject* owner_ = nullptr;
    mutable std::optional<Rectangle> bounds_;
};

}  // namespace platform
