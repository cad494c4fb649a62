/*
 * Circular eases from quarter-circle arcs of sqrt(1 − t²); inOut maps t to [0, 2] and joins two
 * arcs at half the change.
 */
#include "platform/tween/Circ.h"

namespace platform {

double Circ::in(double t, double b, double c, double d, const EaseParams&) {
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

double Circ::out(double t, double b, double c, double d, const EaseParams&) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

double Circ::inOut(double t, double b, double c, double d, const EaseParams&) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

}  // namespace platform
