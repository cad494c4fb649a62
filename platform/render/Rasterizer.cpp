/*
 * Collects polygon edges, each with a winding direction, and scan-converts them with antialiasing.
 * fill() sorts the edges by top, sweeps four sample lines per pixel row, and keeps an active list
 * of the edges crossing each line. The sorted crossings go through the fill rule to give inside
 * intervals, which become cover/carry cells. emitRow() sums the cells into spans for the sink. The
 * scratch vectors are reused across calls, and clear() starts a new shape.
 */
#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kSamplesPerRow = 4;
// Each sample line contributes a quarter of a pixel's height.
constexpr double kSampleWeight = 1.0 / kSamplesPerRow;
// Less than this is left out: rounding dust of the sums, not coverage.
constexpr float kFaint = 1.f / 4096.f;

// std::floor is a library call without SSE4.1; coordinates here are within ±1e9.
inline int floorToInt(double v) {
    // Truncation toward zero, corrected for negatives: -1.5 truncates to -1, and -1.5 < -1 gives
    // -2.
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}

}  // namespace

void Rasterizer::clear() {
    edges_.clear();
    // The bounds only mean something once an edge exists; addEdge reseeds them from the first
    // edge.
    minY_ = maxY_ = 0;
}

void Rasterizer::addPolygon(const std::vector<Point>& points, const Matrix& m, bool upright) {
    scratch_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        scratch_[i] = m.transformPoint(points[i]);
    addPolygon(scratch_, upright);
}

void Rasterizer::addPolygon(const std::vector<Point>& pts, bool upright) {
    const size_t n = pts.size();
    // Fewer than three points enclose nothing.
    if (n < 3) return;
    // A broken transform (an infinite scale) must not leave half a polygon behind.
    for (const Point& p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    }
    int sign = 1;
    if (upright) {
        // Shoelace sum (twice the area); its sign tells the orientation, and flipping every edge's
        // direction with it makes the winding positive.
        double area = 0;
        for (size_t i = 0, j = n - 1; i < n; j = i++)
            area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
        sign = area < 0 ? -1 : 1;
    }
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        addEdge(pts[j], pts[i], sign);
}

void Rasterizer::addEdge(const Point& a, const Point& b, int sign) {
    // A horizontal edge never crosses a sample line.
    if (a.y == b.y) return;
    const bool down = b.y > a.y;
    const Point& top = down ? a : b;
    const Point& bottom = down ? b : a;
    if (edges_.empty()) {
        minY_ = top.y;
        maxY_ = bottom.y;
    } else {
        minY_ = std::min(minY_, top.y);
        maxY_ = std::max(maxY_, bottom.y);
    }
    // Stored from its top end with dx per unit of y; dir is +sign for an edge drawn downward and
    // -sign for one drawn upward.
    edges_.push_back({top.x, top.y, bottom.y, (bottom.x - top.x) / (bottom.y - top.y), down ? sign : -sign});
}

void Rasterizer::fill(FillRule rule, const PixelRect& clip, const RowSink& sink) {
    if (edges_.empty() || clip.empty()) return;
    // Bounds are limited to ±1e9 before the int conversion so extreme coordinates cannot overflow.
    const int firstRow = std::max(clip.top, static_cast<int>(std::floor(std::max(minY_, -1e9))));
    const int endRow = std::min(clip.bottom, static_cast<int>(std::ceil(std::min(maxY_, 1e9))));
    if (firstRow >= endRow) return;

    // Sorting by top lets `next` hand edges to the active list in order as the sample lines move
    // down.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    active_.clear();
    size_t next = 0;
    double soonestEnd = INFINITY;  // the lowest end of an active edge: nothing to drop before it
    const double left = clip.left, right = clip.right;
    const float w = static_cast<float>(kSampleWeight);

    for (int y = firstRow; y < endRow; ++y) {
        cells_.clear();
        for (int s = 0; s < kSamplesPerRow; ++s) {
            const double sy = y + (s + 0.5) * kSampleWeight;
            // The active list is only rescanned once a sample line reaches the earliest end among
            // its edges.
            if (sy >= soonestEnd) {
                soonestEnd = INFINITY;
                for (size_t i = 0; i < active_.size();) {
                    if (active_[i].y1 <= sy) {
                        // Swap-removal; the order does not matter because the crossings are sorted
                        // again below.
                        active_[i] = active_.back();
                        active_.pop_back();
                    } else {
                        soonestEnd = std::min(soonestEnd, active_[i].y1);
                        ++i;
                    }
                }
            }
            for (; next < edges_.size() && edges_[next].y0 <= sy; ++next) {
                // An edge lying wholly between two sample lines is passed over without becoming
                // active.
                if (edges_[next].y1 <= sy) continue;
                active_.push_back(edges_[next]);
                soonestEnd = std::min(soonestEnd, edges_[next].y1);
            }
            if (active_.empty()) continue;
            crossings_.clear();
            for (const Edge& e : active_) {
                // Insertion keeps them in order: there are only a few, and often already sorted.
                const double x = e.x0 + (sy - e.y0) * e.dxdy;
                size_t at = crossings_.size();
                crossings_.emplace_back();
                while (at > 0 && crossings_[at - 1].first > x) {
                    crossings_[at] = crossings_[at - 1];
                    --at;
                }
                crossings_[at] = {x, e.dir};
            }

            int winding = 0;
            double start = 0;
            for (const auto& [x, dir] : crossings_) {
                const bool wasInside = rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
                // Even-odd counts crossings; non-zero sums their directions.
                winding += rule == FillRule::EvenOdd ? 1 : dir;
                const bool inside = rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
                if (!wasInside && inside) {
                    start = x;
                    continue;
                }
                if (!wasInside || inside) continue;
                // The interval is cut to the clip's columns.
                const double xa = std::max(start, left), xb = std::min(x, right);
                if (xb <= xa) continue;
                const int ia = floorToInt(xa), ib = floorToInt(xb);
                if (ia == ib) {
                    // xa 2.25 and xb 2.75 give pixel 2 a cover of 0.5 × 0.25 = 0.125 and no carry.
                    cells_.push_back({ia, static_cast<float>((xb - xa) * kSampleWeight), 0.f});
                } else {
                    // The first pixel is partly covered and the run after it fully; the last pixel
                    // takes back the run's share and adds its own part.
                    cells_.push_back({ia, static_cast<float>((ia + 1 - xa) * kSampleWeight), w});
                    // xa 2.25, xb 5.5: pixel 2 gets 0.1875 and carries 0.25 to pixels 3–4; pixel 5
                    // gets 0.25 − 0.125 = 0.125, and its −0.25 carry returns the run to 0.
                    cells_.push_back({ib, static_cast<float>((xb - ib) * kSampleWeight) - w, -w});
                }
            }
        }
        // Nothing is emitted for a row with no coverage.
        if (!cells_.empty()) emitRow(y, clip.right, sink);
        // Stops early once every edge has been used and none is still active.
        if (next == edges_.size() && active_.empty()) break;
    }
}

void Rasterizer::emitRow(int y, int right, const RowSink& sink) {
    // Few cells, and each sample line's already in order: insertion sort does well.
    for (size_t i = 1; i < cells_.size(); ++i) {
        const Cell c = cells_[i];
        size_t j = i;
        // Cells with equal x stay adjacent, so emitRow can sum them as a group.
        for (; j > 0 && cells_[j - 1].x > c.x; --j)
            cells_[j] = cells_[j - 1];
        cells_[j] = c;
    }
    spans_.clear();
    auto add = [&](int x0, int x1, float coverage) {
        // Coverage is capped at 1 because float sums can go slightly over.
        if (coverage < kFaint || x1 <= x0) return;
        coverage = std::min(coverage, 1.f);
        // Adjacent spans of equal coverage merge, so a solid interior becomes one span.
        if (!spans_.empty() && spans_.back().x1 == x0 && spans_.back().coverage == coverage) {
            spans_.back().x1 = x1;
        } else {
            spans_.push_back({x0, x1, coverage});
        }
    };
    float run = 0;  // coverage of the pixels between cells
    for (size_t i = 0; i < cells_.size();) {
        const int x = cells_[i].x;
        // Cells at or past the clip's right edge are dropped.
        if (x >= right) break;
        float cover = run, carry = 0;
        for (; i < cells_.size() && cells_[i].x == x; ++i) {
            cover += cells_[i].cover;
            carry += cells_[i].carry;
        }
        run += carry;
        add(x, x + 1, cover);
        // The run fills the gap up to the next cell or to the right edge.
        const int until = i < cells_.size() ? std::min(cells_[i].x, right) : right;
        add(x + 1, until, run);
    }
    if (!spans_.empty()) sink(y, spans_.data(), spans_.size());
}

}  // namespace platform
