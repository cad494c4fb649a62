// The wall bounces of scene 3's maze: a creature's eight fixed throws by its direction from the
// centre, and the seed's reflection that keeps its speed and points back to the centre.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "verdigrove/level02/scenes/MazeBounce.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::MazeBounce;

constexpr double CX = MazeBounce::CENTRE_X;
constexpr double CY = MazeBounce::CENTRE_Y;

// A point at `degrees` (whole, from the centre, y down) and 100 units away.
double atX(double degrees) {
    return CX + std::round(100 * std::cos(degrees * std::numbers::pi / 180));
}
double atY(double degrees) {
    return CY + std::round(100 * std::sin(degrees * std::numbers::pi / 180));
}

TEST(MazeBounceTest, ACreatureIsThrownBackByItsSector) {
    struct Case {
        double x, y;
        double vx, vy;
    };
    // The angle is taken with 57.2957 and truncated, so an exact diagonal or axis (45°, 90°, -45°)
    // falls into the sector before it.
    const Case cases[] = {
        {CX + 100, CY, -8, -4},        // 0°
        {CX + 100, CY + 97, -8, -4},   // 44.1°
        {CX + 100, CY + 100, -8, -4},  // 45° → 44
        {CX + 50, CY + 100, -4, -8},   // 63.4°
        {CX, CY + 100, -4, -8},        // 90° → 89
        {CX - 50, CY + 100, 4, -8},    // 116.6°
        {CX - 100, CY + 100, 4, -8},   // 135° → 134
        {CX - 100, CY + 60, 8, -4},    // 149°
        {CX - 100, CY, 8, -4},         // 180° → 179
        {CX - 100, CY - 1, 8, 4},      // -179.4°
        {CX - 100, CY - 100, 4, 8},    // -135° → -134
        {CX - 1, CY - 100, -4, 8},     // -90.6° → -90
        {CX, CY - 100, -4, 8},         // -90° → -89
        {CX + 100, CY - 100, -8, 4},   // -45° → -44
        {CX + 100, CY - 1, -8, -4},    // -0.6° → 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        const auto v = MazeBounce::creature(c.x, c.y);
        EXPECT_EQ(v.x, c.vx);
        EXPECT_EQ(v.y, c.vy);
    }
}

// Wherever the seed hits and however it flies, it leaves at its speed, back towards the centre on
// both axes; at ±90° both horizontal rules apply and the last one makes it point right.
TEST(MazeBounceTest, TheSeedKeepsItsSpeedAndTurnsBackToTheCentre) {
    for (int at = -180; at < 180; at += 15) {
        for (int heading = -180; heading < 180; heading += 30) {
            SCOPED_TRACE(::testing::Message() << "at " << at << " heading " << heading);
            const double x = atX(at), y = atY(at);
            const double h = heading * std::numbers::pi / 180;
            const auto v = MazeBounce::seed(x, y, 5 * std::cos(h), 5 * std::sin(h), h);
            EXPECT_NEAR(std::hypot(v.x, v.y), 5, 1e-9);
            const double t = std::trunc(std::atan2(std::trunc(y - CY), std::trunc(x - CX)) * 57.2957);
            if (t <= -1) {
                EXPECT_GE(v.y, 0);
            }
            if (t > -90 && t < 90) {
                EXPECT_LE(v.x, 0);
            }
            if (t >= 90 || t <= -90) {
                EXPECT_GE(v.x, 0);
            }
        }
    }
}

TEST(MazeBounceTest, TheSeedsReflectionFollowsTheAngles) {
    struct Case {
        double x, y, vx, vy;
        double outX, outY;
    };
    // Straight into a wall straight out from the centre: thrown straight back.
    const Case cases[] = {
        {CX, CY - 100, 0, -4, 0, 4},
        {CX + 100, CY, 4, 0, -4, 0},
        {CX - 100, CY, -4, 0, 4, 0},
        {CX, CY + 100, 0, 4, 0, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        const auto v = MazeBounce::seed(c.x, c.y, c.vx, c.vy, std::atan2(c.vy, c.vx));
        EXPECT_NEAR(v.x, c.outX, 1e-9);
        EXPECT_NEAR(v.y, c.outY, 1e-9);
    }
}

}  // namespace
}  // namespace verdigrove::level02::testing
