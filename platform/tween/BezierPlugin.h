#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "bezier": a curved path from the target's position to the last of the points, the points before
// it pulling the curve (see BezierPath); with "orientToBezier" the target turns along it.
class BezierPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "bezier"; }
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
