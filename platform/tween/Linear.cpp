/*
 * A straight line: t 1, d 4, c 8, b 0 gives 2.
 */
#include "platform/tween/Linear.h"

namespace platform {

double Linear::none(double t, double b, double c, double d, const EaseParams&) {
    return c * t / d + b;
}

}  // namespace platform
