/*
 * Checks every ease function against a written-out reference curve over normalised progress.
 * cases() pairs each Ease with a reference lambda, and the first test samples ten points of each
 * pair twice. It first compares ratio(p, 1), where time and progress coincide, and then calls the
 * ease with time, start, change and duration to show the same curve stretched and shifted. The
 * second test covers the parameterised Elastic and Back eases and which of them depend on the
 * change. The three Bounce references are built from bounceOut, mirrored for easeIn and split in
 * two for easeInOut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/tween/Back.h"
#include "platform/tween/Bounce.h"
#include "platform/tween/Circ.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/Expo.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Quad.h"
#include "platform/tween/Quart.h"
#include "platform/tween/Quint.h"
#include "platform/tween/Sine.h"

using namespace platform;

namespace {

constexpr double kPi = std::numbers::pi;

// The standard curves written in their normalised form (progress p in [0, 1] to eased ratio).
double bounceOut(double p) {
    const double n = 7.5625, d = 2.75;
    // Each branch is a parabola re-centred on its own hop, so at the hop's centre q is 0 and the
    // value is top; for example p = 1.5 / d gives q = 0 and 0.75.
    auto hop = [n](double q, double top) { return n * q * q + top; };
    if (p < 1 / d) return hop(p, 0);
    if (p < 2 / d) return hop(p - 1.5 / d, 0.75);
    if (p < 2.5 / d) return hop(p - 2.25 / d, 0.9375);
    // At p = 1, q = 0.125 / 2.75 and n * q * q = 0.015625, which with 0.984375 ends the curve at
    // exactly 1.
    return hop(p - 2.625 / d, 0.984375);
}

// One row of the table: the name goes into failure messages, and reference takes progress in [0,
// 1] and returns the expected ratio.
struct Case {
    std::string name;
    Ease ease;
    std::function<double(double)> reference;
};

std::vector<Case> cases() {
    // These constants are captured by value with [=] in the Back and Elastic lambdas, so they
    // outlive this call inside the returned vector.
    const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
    const double c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
    return {
        {"Linear.easeNone", Linear::easeNone, [](double p) { return p; }},
        {"Quad.easeIn", Quad::easeIn, [](double p) { return p * p; }},
        {"Quad.easeOut", Quad::easeOut, [](double p) { return 1 - (1 - p) * (1 - p); }},
        {"Quad.easeInOut", Quad::easeInOut,
         [](double p) { return p < 0.5 ? 2 * p * p : 1 - std::pow(-2 * p + 2, 2) / 2; }},
        {"Cubic.easeIn", Cubic::easeIn, [](double p) { return p * p * p; }},
        {"Cubic.easeOut", Cubic::easeOut, [](double p) { return 1 - std::pow(1 - p, 3); }},
        {"Cubic.easeInOut", Cubic::easeInOut,
         [](double p) { return p < 0.5 ? 4 * p * p * p : 1 - std::pow(-2 * p + 2, 3) / 2; }},
        {"Quart.easeIn", Quart::easeIn, [](double p) { return std::pow(p, 4); }},
        {"Quart.easeOut", Quart::easeOut, [](double p) { return 1 - std::pow(1 - p, 4); }},
        {"Quart.easeInOut", Quart::easeInOut,
         [](double p) { return p < 0.5 ? 8 * std::pow(p, 4) : 1 - std::pow(-2 * p + 2, 4) / 2; }},
        {"Quint.easeIn", Quint::easeIn, [](double p) { return std::pow(p, 5); }},
        {"Quint.easeOut", Quint::easeOut, [](double p) { return 1 - std::pow(1 - p, 5); }},
        {"Quint.easeInOut", Quint::easeInOut,
         [](double p) { return p < 0.5 ? 16 * std::pow(p, 5) : 1 - std::pow(-2 * p + 2, 5) / 2; }},
        {"Sine.easeIn", Sine::easeIn, [](double p) { return 1 - std::cos(p * kPi / 2); }},
        {"Sine.easeOut", Sine::easeOut, [](double p) { return std::sin(p * kPi / 2); }},
        {"Sine.easeInOut", Sine::easeInOut, [](double p) { return -(std::cos(kPi * p) - 1) / 2; }},
        {"Expo.easeIn", Expo::easeIn, [](double p) { return p == 0 ? 0 : std::pow(2, 10 * p - 10); }},
        {"Expo.easeOut", Expo::easeOut, [](double p) { return p == 1 ? 1 : 1 - std::pow(2, -10 * p); }},
        {"Expo.easeInOut", Expo::easeInOut,
         [](double p) {
             // The guard pins the ends: without it p = 0 would give 2^-10 / 2 rather than 0.
             if (p == 0 || p == 1) return p;
             return p < 0.5 ? std::pow(2, 20 * p - 10) / 2 : (2 - std::pow(2, -20 * p + 10)) / 2;
         }},
        {"Circ.easeIn", Circ::easeIn, [](double p) { return 1 - std::sqrt(1 - p * p); }},
        {"Circ.easeOut", Circ::easeOut, [](double p) { return std::sqrt(1 - (p - 1) * (p - 1)); }},
        {"Circ.easeInOut", Circ::easeInOut,
         [](double p) {
             return p < 0.5 ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                            : (std::sqrt(1 - std::pow(-2 * p + 2, 2)) + 1) / 2;
         }},
        {"Back.easeIn", Back::easeIn, [=](double p) { return c3 * p * p * p - c1 * p * p; }},
        {"Back.easeOut", Back::easeOut,
         [=](double p) { return 1 + c3 * std::pow(p - 1, 3) + c1 * std::pow(p - 1, 2); }},
        {"Back.easeInOut", Back::easeInOut,
         [=](double p) {
             return p < 0.5 ? (std::pow(2 * p, 2) * ((c2 + 1) * 2 * p - c2)) / 2
                            : (std::pow(2 * p - 2, 2) * ((c2 + 1) * (p * 2 - 2) + c2) + 2) / 2;
         }},
        {"Elastic.easeIn", Elastic::easeIn,
         [=](double p) {
             // Like Expo, Elastic returns the ends exactly, because the power-and-sine term is
             // only near 0 and 1 there.
             if (p == 0 || p == 1) return p;
             return -std::pow(2, 10 * p - 10) * std::sin((p * 10 - 10.75) * c4);
         }},
        {"Elastic.easeOut", Elastic::easeOut,
         [=](double p) {
             if (p == 0 || p == 1) return p;
             return std::pow(2, -10 * p) * std::sin((p * 10 - 0.75) * c4) + 1;
         }},
        {"Elastic.easeInOut", Elastic::easeInOut,
         [=](double p) {
             if (p == 0 || p == 1) return p;
             return p < 0.5 ? -(std::pow(2, 20 * p - 10) * std::sin((20 * p - 11.125) * c5)) / 2
                            : (std::pow(2, -20 * p + 10) * std::sin((20 * p - 11.125) * c5)) / 2 + 1;
         }},
        {"Bounce.easeIn", Bounce::easeIn, [](double p) { return 1 - bounceOut(1 - p); }},
        {"Bounce.easeOut", Bounce::easeOut, bounceOut},
        {"Bounce.easeInOut", Bounce::easeInOut,
         [](double p) { return p < 0.5 ? (1 - bounceOut(1 - 2 * p)) / 2 : (1 + bounceOut(2 * p - 1)) / 2; }},
    };
}

}  // namespace

TEST(EaseTest, EveryEaseFollowsItsStandardEquation) {
    // Both ends are sampled, and so is 0.5, where every easeInOut reference switches branch.
    const double points[] = {0, 0.1, 0.25, 0.3, 0.5, 0.6, 0.75, 0.9, 0.95, 1};
    for (const auto& c : cases()) {
        for (double p : points) {
            // Duration 1 makes time equal to progress, so ratio must match the reference to 1e-12.
            EXPECT_NEAR(c.ease.ratio(p, 1), c.reference(p), 1e-12) << c.name << " at " << p;
            // Start, change and duration scale the same curve.
            EXPECT_NEAR(c.ease(p * 4, 10, -20, 4), 10 - 20 * c.reference(p), 1e-9)
                << c.name << " scaled, at " << p;
        }
    }
}

TEST(EaseTest, ElasticAndBackTakeTheirParameters) {
    // Amplitude above the change and a period of half the duration.
    const double a = 2, period = 0.5, s = period / (2 * kPi) * std::asin(1 / a);
    for (double t : {0.1, 0.3, 0.7}) {
        EXPECT_NEAR(Elastic::easeOutWith(a, period).ratio(t, 1),
                    a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1, 1e-12);
    }
    // An amplitude below the change is raised to it: the default curve.
    EXPECT_NEAR(Elastic::easeOutWith(0.5, 0.3).ratio(0.4, 1), Elastic::easeOut.ratio(0.4, 1), 1e-12);
    // A curve built with its own amplitude reports that it depends on the change; the default
    // easeOut reports that it does not.
    EXPECT_TRUE(Elastic::easeOutWith(2, 0.5).dependsOnChange());
    EXPECT_FALSE(Elastic::easeOut.dependsOnChange());

    const double o = 3;
    // With o = 3 at 0.5: 1 + 4 * (-0.125) + 3 * 0.25 = 1.25, past the end value as a back ease
    // overshoots.
    EXPECT_NEAR(Back::easeOutWith(o).ratio(0.5, 1), 1 + (o + 1) * std::pow(-0.5, 3) + o * 0.25, 1e-12);
}
