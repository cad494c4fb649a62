/*
 * Exponential easing; in and out pin one endpoint because the power curve misses it by a factor of
 * 2^-10, and inOut joins two half-height curves at c/2.
 */
#include "platform/tween/Expo.h"

namespace platform {

double Expo::in(double t, double b, double c, double d, const EaseParams&) {
    // At t 0 the formula would give about c/1024 above b, so 0 returns b itself.
    return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}

double Expo::out(double t, double b, double c, double d, const EaseParams&) {
    return t == d ? b + c : c * (1 - std::pow(2, -10 * t / d)) + b;
}

double Expo::inOut(double t, double b, double c, double d, const EaseParams&) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
    return c / 2 * (2 - std::pow(2, -10 * (t - 1))) + b;
}

}  // namespace platform
