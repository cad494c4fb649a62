/*
 * Hands both steps to BezierPath with through set to true, giving a curve through every point with
 * tangents from neighbouring points.
 */
#include "platform/tween/BezierThroughPlugin.h"

#include "platform/tween/BezierPath.h"

namespace platform {

void BezierThroughPlugin::check(Object& target, const Value& value, const TweenVars& vars) const {
    BezierPath::check(target, value, vars, name());
}

std::unique_ptr<TweenChannel> BezierThroughPlugin::start(Object& target, const Value& value,
                                                         const TweenVars& vars) const {
    return BezierPath::channel(target, value, vars, true);
}

}  // namespace platform
