#pragma once

#include "platform/tween/Ease.h"

namespace platform {

// A damped spring: swings past the end and settles. Amplitude is in the tweened value's units, period in the
// tween's time units (default 0.3 of the duration, 0.45 for easeInOut).
class Elastic {
  public:
    static double in(double t, double b, double c, double d, const EaseParams& params);
    static double out(double t, double b, double c, double d, const EaseParams& params);
    static double inOut(double t, double b, double c, double d, const EaseParams& params);

    static constexpr Ease easeIn{&in};
    static constexpr Ease easeOut{&out};
    static constexpr Ease easeInOut{&inOut};

    static constexpr Ease easeInWith(double amplitude, double period) {
        return Ease(&in, {amplitude, period});
    }
    static constexpr Ease easeOutWith(double amplitude, double period) {
        return Ease(&out, {amplitude, period});
    }
    static constexpr Ease easeInOutWith(double amplitude, double period) {
        return Ease(&inOut, {amplitude, period});
    }
};

}  // namespace platform
