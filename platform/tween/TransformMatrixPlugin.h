#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "transformMatrix": tweens the object's whole matrix. The end matrix is the start matrix with any
// of a, b, c, d, tx, ty replaced, or rebuilt from scaleX, scaleY, rotation (degrees), x and y.
class TransformMatrixPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "transformMatrix"; }
    bool appliesTo(Object& target) const override;
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
