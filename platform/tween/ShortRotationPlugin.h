#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "shortRotation": {rotation: 90} turns to the angle the shorter way round (any angle property may
// be named; a bare number means "rotation").
class ShortRotationPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "shortRotation"; }
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
