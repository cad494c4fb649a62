/*
 * Bounce eases built from out, which rises in four parabolic arcs sharing the coefficient 7.5625
 * and ending ever closer to c; in mirrors out in both time and value, and inOut runs in for the
 * first half and out for the second, each scaled to half the change.
 */
#include "platform/tween/Bounce.h"

namespace platform {

double Bounce::out(double t, double b, double c, double d, const EaseParams&) {
    t /= d;
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}

double Bounce::in(double t, double b, double c, double d, const EaseParams& params) {
    return c - out(d - t, 0, c, d, params) + b;
}

double Bounce::inOut(double t, double b, double c, double d, const EaseParams& params) {
    if (t < d / 2) return in(t * 2, 0, c, d, params) * 0.5 + b;
    return out(t * 2 - d, 0, c, d, params) * 0.5 + c * 0.5 + b;
}

}  // namespace platform
