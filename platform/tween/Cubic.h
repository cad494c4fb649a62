/*
 * Declares the cubic ease functions and binds each to a constexpr Ease with default, all-NaN
 * parameters, so they can be passed around as plain values.
 */
#pragma once

#include "platform/tween/Ease.h"

namespace platform {

// Cubic curve: t³.
class Cubic {
  public:
    static double in(double t, double b, double c, double d, const EaseParams& params);
    static double out(double t, double b, double c, double d, const EaseParams& params);
    static double inOut(double t, double b, double c, double d, const EaseParams& params);

    static constexpr Ease easeIn{&in};
    static constexpr Ease easeOut{&out};
    static constexpr Ease easeInOut{&inOut};
};

}  // namespace platform
