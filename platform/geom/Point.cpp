/*
 * Formats a point as "(x=…, y=…)" for debugging.
 */
#include "platform/geom/Point.h"

#include "platform/core/NumberText.h"

namespace platform {

std::string Point::toString() const {
    return "(x=" + numberText(x) + ", y=" + numberText(y) + ")";
}

}  // namespace platform
