/*
 * Checks Rasterizer scanline filling. The fill helper gathers the spans of each row into coverage
 * per pixel, checking that spans are non-empty, run left to right and do not overlap. The cases
 * check fractional coverage at edges, total coverage matching area, the two fill rules, the
 * upright flag, and clipping, including a broken polygon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "platform/render/Rasterizer.h"

using platform::PixelRect;
using platform::Point;
using platform::Rasterizer;

namespace {

using Coverage = std::map<std::pair<int, int>, float>;  // (x, y) → coverage

// Coverage is added per pixel, so a pixel covered by two spans would sum its values.
Coverage fill(Rasterizer& r, Rasterizer::FillRule rule, const PixelRect& clip = {0, 0, 100, 100}) {
    Coverage out;
    // The callback gets row y and count spans, with x1 exclusive.
    r.fill(rule, clip, [&](int y, const Rasterizer::Span* spans, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            EXPECT_LT(spans[i].x0, spans[i].x1);
            if (i > 0) {
                EXPECT_LE(spans[i - 1].x1, spans[i].x0);  // left to right, no overlap
            }
            for (int x = spans[i].x0; x < spans[i].x1; ++x)
                out[{x, y}] += spans[i].coverage;
        }
    });
    return out;
}

float total(const Coverage& c) {
    float sum = 0;
    for (const auto& [at, v] : c)
        sum += v;
    return sum;
}

TEST(RasterizerTest, CoverageIsExactAlongARow) {
    Rasterizer r;
    r.addPolygon({{10.5, 2}, {20.25, 2}, {20.25, 4}, {10.5, 4}});
    const Coverage c = fill(r, Rasterizer::FillRule::EvenOdd);
    // The edge at 10.5 covers half of pixel 10, and the edge at 20.25 covers a quarter of pixel
    // 20, on rows 2 and 3 only.
    EXPECT_FLOAT_EQ(c.at({10, 2}), 0.5f);
    EXPECT_FLOAT_EQ(c.at({15, 3}), 1.f);
    EXPECT_FLOAT_EQ(c.at({20, 3}), 0.25f);
    EXPECT_EQ(c.count({9, 2}), 0u);
    EXPECT_EQ(c.count({21, 2}), 0u);
    EXPECT_EQ(c.count({15, 1}), 0u);
    EXPECT_EQ(c.count({15, 4}), 0u);
    // Width 20.25 − 10.5 = 9.75 times 2 rows gives 19.5.
    EXPECT_NEAR(total(c), 9.75 * 2, 1e-4);
}

TEST(RasterizerTest, TotalCoverageIsTheAreaOfATurnedShape) {
    Rasterizer r;
    std::vector<Point> square;
    for (int k = 0; k < 4; ++k) {
        // Corners sit 20 from the centre, turned by 0.3 radians, so the side is 20√2 and the area
        // is 800, with 1% allowed.
        const double a = 0.3 + k * std::numbers::pi / 2;
        square.push_back({50 + 20 * std::cos(a), 50 + 20 * std::sin(a)});
    }
    r.addPolygon(square);
    EXPECT_NEAR(total(fill(r, Rasterizer::FillRule::NonZero)), 800, 8);  // side 20·√2
}

TEST(RasterizerTest, FillRulesDifferWhereShapesOverlap) {
    const std::vector<Point> a{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, b{{5, 0}, {15, 0}, {15, 10}, {5, 10}};
    Rasterizer r;
    r.addPolygon(a);
    r.addPolygon(b);
    // At x = 7 the squares overlap: under even-odd the two crossings cancel, while under non-zero
    // the winding of 2 still gives coverage 1.
    EXPECT_EQ(fill(r, Rasterizer::FillRule::EvenOdd).count({7, 5}), 0u);
    EXPECT_FLOAT_EQ(fill(r, Rasterizer::FillRule::NonZero).at({7, 5}), 1.f);

    // Opposite windings cancel under non-zero unless made upright.
    std::vector<Point> reversed(b.rbegin(), b.rend());
    r.clear();
    r.addPolygon(a);
    r.addPolygon(reversed);
    EXPECT_EQ(fill(r, Rasterizer::FillRule::NonZero).count({7, 5}), 0u);
    r.clear();
    // With true, the reversed square no longer cancels the first one under non-zero.
    r.addPolygon(a, true);
    r.addPolygon(reversed, true);
    EXPECT_FLOAT_EQ(fill(r, Rasterizer::FillRule::NonZero).at({7, 5}), 1.f);
}

TEST(RasterizerTest, NothingIsProducedOutsideTheClip) {
    Rasterizer r;
    // A huge polygon covers the whole clip, so every clipped pixel is fully covered.
    r.addPolygon({{-50, -50}, {1e6, -50}, {1e6, 1e6}, {-50, 1e6}});
    r.addPolygon({{0, 0}, {NAN, 22}, {5, 22}});  // a broken shape adds nothing
    const Coverage c = fill(r, Rasterizer::FillRule::NonZero, {10, 20, 30, 25});
    // Clip {10, 20, 30, 25} is exclusive at its far edges: 20 columns × 5 rows = 100 pixels.
    EXPECT_EQ(c.size(), 20u * 5u);
    for (const auto& [at, v] : c) {
        EXPECT_GE(at.first, 10);
        EXPECT_LT(at.first, 30);
        EXPECT_GE(at.second, 20);
        EXPECT_LT(at.second, 25);
        EXPECT_FLOAT_EQ(v, 1.f);
    }
}

}  // namespace
