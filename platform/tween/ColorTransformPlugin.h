#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "colorTransform": an object with any of brightness (0 black, 1 normal, 2 white), tint (0xRRGGBB)
// with tintAmount (default 1), exposure, and the eight fields redMultiplier … alphaOffset. Fields
// not named keep their start values.
class ColorTransformPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "colorTransform"; }
    bool appliesTo(Object& target) const override;
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
