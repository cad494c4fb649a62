#pragma once

#include "platform/tween/Ease.h"

namespace platform {

// Constant speed; every variant is the same straight line.
class Linear {
  public:
    static double none(double t, double b, double c, double d, const EaseParams& params);

    static constexpr Ease easeNone{&none};
    static constexpr Ease easeIn{&none};
    static constexpr Ease easeOut{&none};
    static constexpr Ease easeInOut{&none};
};

}  // namespace platform
