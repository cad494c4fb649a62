/*
 * Hands both steps to BezierPath with through set to false, so the points pull quadratic segments
 * rather than lie on the path.
 */
#include "platform/tween/BezierPlugin.h"

#include "platform/tween/BezierPath.h"

namespace platform {

void BezierPlugin::check(Object& target, const Value& value, const TweenVars& vars) const {
    BezierPath::check(target, value, vars, name());
}

std::unique_ptr<TweenChannel> BezierPlugin::start(Object& target, const Value& value,
                                                  const TweenVars& vars) const {
    return BezierPath::channel(target, value, vars, false);
}

}  // namespace platform
