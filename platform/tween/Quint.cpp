/*
 * Quintic easing: a fifth-power curve, mirrored for out and split into halves for inOut.
 */
#include "platform/tween/Quint.h"

namespace platform {

double Quint::in(double t, double b, double c, double d, const EaseParams&) {
    t /= d;
    return c * t * t * t * t * t + b;
}

double Quint::out(double t, double b, double c, double d, const EaseParams&) {
    // t runs -1..0, so t^5 + 1 rises from 0 to 1.
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}

double Quint::inOut(double t, double b, double c, double d, const EaseParams&) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    // In the second half t runs -1..0, and t^5 + 2 climbs from 1 to 2, giving c/2 up to c.
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

}  // namespace platform
