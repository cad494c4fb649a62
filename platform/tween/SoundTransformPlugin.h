#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "soundTransform": {volume, pan} of a sound channel (its numeric "volume" and "pan" properties, see
// NumericProperties); either may be left out.
class SoundTransformPlugin : public TweenPlugin {
  public:
    std::string name() const override { return "soundTransform"; }
    void check(Object& target, const Value& value, const TweenVars& vars) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
