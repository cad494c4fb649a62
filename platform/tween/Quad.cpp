/*
 * Quadratic easing; inOut joins two half-height parabolas at the midpoint.
 */
#include "platform/tween/Quad.h"

namespace platform {

double Quad::in(double t, double b, double c, double d, const EaseParams&) {
    t /= d;
    return c * t * t + b;
}

double Quad::out(double t, double b, double c, double d, const EaseParams&) {
    t /= d;
    return -c * t * (t - 2) + b;
}

double Quad::inOut(double t, double b, double c, double d, const EaseParams&) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    // In the second half t runs 0..1; at 1, -c/2·(1 - 2 - 1) gives c, so b + c.
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

}  // namespace platform
