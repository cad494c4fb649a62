#pragma once

#include "platform/tween/TweenPlugin.h"

namespace platform {

// "visible": true shows the object when the tween starts; false hides it when the tween completes,
// so a fade-out stays visible until its end.
class VisiblePlugin : public TweenPlugin {
  public:
    std::string name() const override { return "visible"; }
    bool appliesTo(Object& target) const override;
    std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                        const TweenVars& vars) const override;
};

}  // namespace platform
