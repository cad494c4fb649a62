#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "frame": tweens a clip's frame; each update puts the clip on the rounded frame and stops it there.
class FramePlugin : public TweenPlugin {
  public:
    std::string name() const override { return "frame"; }
    bool appliesTo(Object& target) const override;
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
