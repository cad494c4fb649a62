/*
 * Back eases: cubic curves that dip below the start or run past the end by an overshoot taken from
 * the ease's params, or 1.70158 when that field is NaN.
 */
#include "platform/tween/Back.h"

namespace platform {

namespace {
double overshootOf(const EaseParams& p) {
    return std::isnan(p.overshoot) ? 1.70158 : p.overshoot;
}
}  // namespace

double Back::in(double t, double b, double c, double d, const EaseParams& p) {
    const double s = overshootOf(p);
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

double Back::out(double t, double b, double c, double d, const EaseParams& p) {
    const double s = overshootOf(p);
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double Back::inOut(double t, double b, double c, double d, const EaseParams& p) {
    const double s = overshootOf(p) * 1.525;
    // t is mapped to [0, 2] and each half runs over half the duration; at t = 1 both branches give
    // c/2, so the halves meet.
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

}  // namespace platform
