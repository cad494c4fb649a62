#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "bezierThrough": a smooth path from the target's position through every one of the points,
// reaching point k of n at progress k/n; with "orientToBezier" the target turns along it.
class BezierThroughPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "bezierThrough"; }
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
