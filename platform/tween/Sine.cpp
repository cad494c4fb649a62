/*
 * Sine easing: a quarter cosine wave for in, a quarter sine wave for out, and a half cosine wave
 * for inOut.
 */
#include "platform/tween/Sine.h"

#include <numbers>

namespace platform {

double Sine::in(double t, double b, double c, double d, const EaseParams&) {
    // The cosine falls from 1 to 0, so -c·cos + c rises from 0 to c.
    return -c * std::cos(t / d * (std::numbers::pi / 2)) + c + b;
}

double Sine::out(double t, double b, double c, double d, const EaseParams&) {
    return c * std::sin(t / d * (std::numbers::pi / 2)) + b;
}

double Sine::inOut(double t, double b, double c, double d, const EaseParams&) {
    // The cosine runs 1 to -1 over the duration, so -(cos - 1)/2 goes 0 to 1.
    return -c / 2 * (std::cos(std::numbers::pi * t / d) - 1) + b;
}

}  // namespace platform
