#include "platform/tween/VolumePlugin.h"

#include "platform/tween/PropertyChannel.h"
#include "platform/values/Value.h"

namespace platform {

// Resolves "volume" and checks the end value up front, so a bad target or value throws before the
// tween starts.
void VolumePlugin::check(Object& target, const Value& value, const TweenVars&) const {
    TweenProperty::resolve(target, "volume");
    endValue(value, 0, name());
}

std::unique_ptr<TweenChannel> VolumePlugin::start(Object& target, const Value& value,
                                                  const TweenVars&) const {
    auto channel = std::make_unique<PropertyChannel>();
    auto property = TweenProperty::resolve(target, "volume");
    // The current volume is the from value and the base that the end value is computed against.
    const double from = property.get();
    channel->add(std::move(property), from, endValue(value, from, name()));
    return channel;
}

}  // namespace platform
