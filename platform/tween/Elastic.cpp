/*
 * Elastic easing for a value going from b by c over duration d at time t. Each variant returns b
 * at t 0 and b + c at the end exactly, and otherwise an exponentially damped sine whose period
 * defaults to a fraction of d. The shared shape helper picks the sine's amplitude and phase. in
 * grows the swing toward the end, out lets it die away after the start, and inOut splits the
 * duration into two halves.
 */
#include "platform/tween/Elastic.h"

#include <numbers>

namespace platform {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// Amplitude a and phase shift s for a change c and period p: an amplitude smaller than the change
// (or none) is raised to the change.
void shape(const EaseParams& params, double c, double p, double& a, double& s) {
    a = params.amplitude;
    // A NaN or zero amplitude, or one below |c|, takes the default a = c with s a quarter period,
    // so the sine term is -1 at the join: out at t 0 gives -c + c + b = b.
    if (std::isnan(a) || a == 0 || a < std::abs(c)) {
        a = c;
        s = p / 4;
    } else {
        // The phase makes a·sin(-s·2π/p) equal -c at the join: c 10, a 20, p 0.3 gives s =
        // 0.3/(2π)·asin(0.5) = 0.025.
        s = p / kTwoPi * std::asin(c / a);
    }
}
}  // namespace

double Elastic::in(double t, double b, double c, double d, const EaseParams& params) {
    // The endpoints are returned as-is rather than computed, so they are exact.
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    // The default period is 0.3 of the duration, e.g. 0.6 for d 2.
    const double p = std::isnan(params.period) || params.period == 0 ? d * 0.3 : params.period;
    double a, s;
    shape(params, c, p, a, s);
    // After the shift t runs -1..0, so 2^(10t) grows to 1 at the end.
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
}

double Elastic::out(double t, double b, double c, double d, const EaseParams& params) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const double p = std::isnan(params.period) || params.period == 0 ? d * 0.3 : params.period;
    double a, s;
    shape(params, c, p, a, s);
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * kTwoPi / p) + c + b;
}

double Elastic::inOut(double t, double b, double c, double d, const EaseParams& params) {
    if (t == 0) return b;
    // t runs 0..2 across the two halves; 2 is the end.
    t /= d / 2;
    if (t == 2) return b + c;
    // The default period for inOut is 0.45 of the duration.
    const double p = std::isnan(params.period) || params.period == 0 ? d * (0.3 * 1.5) : params.period;
    double a, s;
    shape(params, c, p, a, s);
    t -= 1;
    // In the first half t is negative: a half-height ease-in swing.
    if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5 + c + b;
}

}  // namespace platform
