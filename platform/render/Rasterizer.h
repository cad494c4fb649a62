#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/render/PixelRect.h"

namespace platform {

// Scan conversion of polygons in target pixels with antialiasing: four sample lines per pixel row,
// and exact horizontal coverage along each. Coverage is summed with the fill rule over every polygon
// added since the last clear(), and handed out as runs, so the inside of a shape costs one run per row.
class Rasterizer {
  public:
    enum class FillRule { EvenOdd, NonZero };
    // Pixels [x0, x1) of a row, all with the same coverage (0…1].
    struct Span {
        int x0, x1;
        float coverage;
    };
    // The spans of row y, left to right.
    using RowSink = std::function<void(int y, const Span* spans, size_t count)>;

    void clear();
    bool empty() const { return edges_.empty(); }

    // A closed polygon through the points mapped by `m`. With `upright`, its winding is made
    // positive, so that overlapping pieces of a stroke add up instead of cancelling.
    void addPolygon(const std::vector<Point>& points, const Matrix& m, bool upright = false);
    void addPolygon(const std::vector<Point>& devicePoints, bool upright = false);

    void fill(FillRule rule, const PixelRect& clip, const RowSink& sink);

  private:
    struct Edge {
        double x0, y0, y1, dxdy;
        int dir;
    };
    void addEdge(const Point& a, const Point& b, int sign);
    void emitRow(int y, int right, const RowSink& sink);

    std::vector<Edge> edges_;
    std::vector<Point> scratch_;
    std::vector<std::pair<double, int>> crossings_;
    std::vector<Edge> active_;
    // Where coverage changes along a row: what pixel x itself gets on top of the coverage so far
    // (cover), and what every pixel after it gets from then on (carry).
    struct Cell {
        int x;
        float cover, carry;
    };
    std::vector<Cell> cells_;
    std::vector<Span> spans_;
    double minY_ = 0, maxY_ = 0;
};

}  // namespace platform
