#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "blurFilter": {blurX, blurY, quality, remove} tweens the object's first blur filter, adding one
// (unblurred) when it has none; with remove: true the filter is taken away when the tween completes.
class BlurFilterPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "blurFilter"; }
    bool appliesTo(Object& target) const override;
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
