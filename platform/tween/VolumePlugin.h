#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "volume": the volume of a sound channel (or of anything with a numeric "volume" property, see
// NumericProperties).
class VolumePlugin : public TweenPlugin {
  public:
    std::string name() const override { return "volume"; }
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
