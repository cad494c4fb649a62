#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "autoAlpha": tweens alpha and keeps the object invisible exactly while its alpha is 0.
class AutoAlphaPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "autoAlpha"; }
    bool appliesTo(Object& target) const override;
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
