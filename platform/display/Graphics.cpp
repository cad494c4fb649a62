/*
 * Records drawing commands as flattened geometry. While a fill is open, each `moveTo` starts a new
 * polyline in `currentFill_`; the fill moves into `fills_` on `endFill`, the next `beginFill`, or
 * the first read. Stroke points gather in `currentStroke_` while a line style is set and are
 * flushed on any style change, `moveTo` or read. Geometry edits bump `version_`, tell the owner
 * that its bounds are stale, and reset `bounds_`. The const readers finish any open path before
 * answering.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Each `curveTo` adds this many points, the anchor being the last.
constexpr int kCurveSegments = 12;

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Projects `p` onto the segment and clamps to its ends; a zero-length segment measures to `a`.
    // For a=(0,0), b=(10,0), p=(15,3): t=1.5 clamps to 1, giving hypot(5,3) ≈ 5.83.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd crossing count over one closed polyline.
bool crossesOdd(const Polyline& poly, const Point& p) {
    bool inside = false;
    const size_t n = poly.size();
    // `j` trails `i`, so the last-to-first edge is also tested and the polyline counts as closed.
    // Edges with both ends on one side of p.y are skipped, which also avoids dividing by zero.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

void Graphics::changed() {
    ++version_;
    // The owner drops its cached bounds, because this drawing's extent may have changed.
    if (owner_) owner_->invalidateBounds();
}

void Graphics::clear() {
    fills_.clear();
    strokes_.clear();
    line_.reset();
    fillOpen_ = false;
    currentFill_ = {};
    currentStroke_.clear();
    pen_ = subpathStart_ = {};
    changed();
    bounds_.reset();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    flushStroke();
    // A negative or NaN thickness, including `NAN_THICKNESS`, turns strokes off; the colour is
    // masked to 24 bits and alpha clamped to 0…1.
    if (thickness < 0 || std::isnan(thickness)) {
        line_.reset();
    } else {
        line_ = LineStyle{thickness, color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    }
    changed();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    closeFill();
    fillOpen_ = true;
    currentFill_ = FilledShape{FillStyle{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)}, {}};
    // Seeds the first sub-path at the current pen, so a `lineTo` without a `moveTo` fills from
    // where the pen already is.
    currentFill_.paths.push_back({pen_});
    subpathStart_ = pen_;
    changed();
}

void Graphics::endFill() {
    closeFill();
    changed();
}

void Graphics::closeFill() {
    flushStroke();
    if (!fillOpen_) return;
    auto& paths = currentFill_.paths;
    // Drops sub-paths with under 3 points, such as the one-point seed or a `moveTo` with nothing
    // after it; a fill left with no paths is discarded.
    paths.erase(std::remove_if(paths.begin(), paths.end(), [](const Polyline& p) { return p.size() < 3; }),
                paths.end());
    if (!paths.empty()) fills_.push_back(std::move(currentFill_));
    currentFill_ = {};
    fillOpen_ = false;
    bounds_.reset();
}

void Graphics::flushStroke() {
    // A run needs two points and an active style; anything shorter is discarded.
    if (currentStroke_.size() >= 2 && line_) {
        strokes_.push_back({*line_, std::move(currentStroke_)});
        bounds_.reset();
    }
    currentStroke_.clear();
}

void Graphics::moveTo(double x, double y) {
    flushStroke();
    pen_ = subpathStart_ = {x, y};
    if (fillOpen_) currentFill_.paths.push_back({pen_});
    changed();
}

void Graphics::addPoint(const Point& p) {
    if (line_) {
        // The first point of a run is the pen's position, so a stroke starts where the pen was.
        if (currentStroke_.empty()) currentStroke_.push_back(pen_);
        currentStroke_.push_back(p);
    }
    if (fillOpen_) currentFill_.paths.back().push_back(p);
    pen_ = p;
}

void Graphics::lineTo(double x, double y) {
    addPoint({x, y});
    changed();
    bounds_.reset();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    const Point p0 = pen_;
    for (int i = 1; i <= kCurveSegments; ++i) {
        double t = static_cast<double>(i) / kCurveSegments, u = 1 - t;
        addPoint({u * u * p0.x + 2 * u * t * cx + t * t * ax, u * u * p0.y + 2 * u * t * cy + t * t * ay});
    }
    changed();
    bounds_.reset();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    // Radii are half the ellipse size, capped at half the box. `drawRoundRect(0,0,10,40,20)` takes
    // eh=20, then rx=min(10,5)=5 and ry=min(10,20)=10.
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    curveTo(x + w, y, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    curveTo(x + w, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    curveTo(x, y + h, x, y + h - ry);
    lineTo(x, y + ry);
    curveTo(x, y, x + rx, y);
}

void Graphics::drawCircle(double x, double y, double r) {
    ellipsePath(x, y, r, r);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    ellipsePath(x + w / 2, y + h / 2, w / 2, h / 2);
}

void Graphics::ellipsePath(double cx, double cy, double rx, double ry) {
    // The last point, at angle 2π, lands back on the start to within rounding.
    constexpr int kSegments = 48;
    moveTo(cx + rx, cy);
    for (int i = 1; i <= kSegments; ++i) {
        double a = 2 * std::numbers::pi * i / kSegments;
        lineTo(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        lineTo(points[i].x, points[i].y);
    lineTo(points[0].x, points[0].y);
}

const std::vector<FilledShape>& Graphics::fills() const {
    // An open fill is drawn as if ended, like the runtime does at render time.
    if (fillOpen_ || !currentStroke_.empty()) const_cast<Graphics*>(this)->closeFill();
    return fills_;
}

const std::vector<StrokedPath>& Graphics::strokes() const {
    if (!currentStroke_.empty()) const_cast<Graphics*>(this)->flushStroke();
    return strokes_;
}

Rectangle Graphics::bounds() const {
    fills();
    strokes();
    if (bounds_) return *bounds_;
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    auto take = [&](const Point& p, double pad) {
        l = std::min(l, p.x - pad);
        t = std::min(t, p.y - pad);
        r = std::max(r, p.x + pad);
        b = std::max(b, p.y + pad);
    };
    for (auto& f : fills_)
        for (auto& path : f.paths)
            for (auto& p : path)
                take(p, 0);
    for (auto& s : strokes_)
        for (auto& p : s.points)
            take(p, std::max(s.style.thickness, 1.0) / 2);
    bounds_ = l > r ? Rectangle() : Rectangle(l, t, r - l, b - t);
    return *bounds_;
}

bool Graphics::hitTest(const Point& p) const {
    const Rectangle box = bounds();
    // A cheap box test runs first; `bounds()` has already closed any open paths.
    if (p.x < box.x || p.y < box.y || p.x > box.right() || p.y > box.bottom()) return false;
    for (auto& f : fills_) {
        bool inside = false;
        // Sub-paths of one shape cancel by even-odd, so a hole drawn inside an outline is not a
        // hit. Each shape is judged on its own.
        for (auto& path : f.paths)
            if (crossesOdd(path, p)) inside = !inside;
        if (inside) return true;
    }
    for (auto& s : strokes_) {
        const double half = std::max(s.style.thickness, 1.0) / 2;
        for (size_t i = 1; i < s.points.size(); ++i)
            if (distanceToSegment(p, s.points[i - 1], s.points[i]) <= half) return true;
    }
    return false;
}

}  // namespace platform
