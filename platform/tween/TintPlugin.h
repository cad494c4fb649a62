#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "tint": 0xRRGGBB paints the object flat in that colour at the end; null takes a tint away.
class TintPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "tint"; }
    bool appliesTo(Object& target) const override;
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
