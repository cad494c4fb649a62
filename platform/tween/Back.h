/*
 * Declares the Back easing functions and ready-made Ease values over them; the With variants fill
 * only the overshoot slot of EaseParams and leave amplitude and period NaN, and a NaN overshoot
 * falls back to 1.70158 when the curve is evaluated.
 */
#pragma once

#include "platform/tween/Ease.h"

namespace platform {

// Overshoots the end (easeOut) or backs up before the start (easeIn) by `overshoot`.
class Back {
  public:
    static double in(double t, double b, double c, double d, const EaseParams& params);
    static double out(double t, double b, double c, double d, const EaseParams& params);
    static double inOut(double t, double b, double c, double d, const EaseParams& params);

    static constexpr Ease easeIn{&in};
    static constexpr Ease easeOut{&out};
    static constexpr Ease easeInOut{&inOut};

    // A larger overshoot pulls the curve further beyond its ends; constexpr lets these be used
    // wherever the fixed eases are.
    static constexpr Ease easeInWith(double overshoot) {
        return Ease(&in, {EaseParams::kUnset, EaseParams::kUnset, overshoot});
    }
    static constexpr Ease easeOutWith(double overshoot) {
        return Ease(&out, {EaseParams::kUnset, EaseParams::kUnset, overshoot});
    }
    static constexpr Ease easeInOutWith(double overshoot) {
        return Ease(&inOut, {EaseParams::kUnset, EaseParams::kUnset, overshoot});
    }
};

}  // namespace platform
