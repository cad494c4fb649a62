/*
 * A "soundTransform" plugin whose value must be an object with optional volume and pan. check
 * resolves and validates the keys present. start reads each present property's current value and
 * adds it with its end to a PropertyChannel.
 */
#include "platform/tween/SoundTransformPlugin.h"

#include "platform/core/Error.h"
#include "platform/tween/PropertyChannel.h"
#include "platform/values/Value.h"

namespace platform {

void SoundTransformPlugin::check(Object& target, const Value& value, const TweenVars&) const {
    // Anything but an object is refused at creation.
    if (!value.isObject()) throw ArgumentError("soundTransform must be an object with volume and pan");
    for (const char* key : {"volume", "pan"}) {
        // Absent keys are skipped; an object with neither key still passes check.
        if (!value.hasOwnProperty(key)) continue;
        TweenProperty::resolve(target, key);
        endValue(value[key], 0, key);
    }
}

std::unique_ptr<TweenChannel> SoundTransformPlugin::start(Object& target, const Value& value,
                                                          const TweenVars&) const {
    auto channel = std::make_unique<PropertyChannel>();
    for (const char* key : {"volume", "pan"}) {
        // With neither key, start returns an empty channel.
        if (!value.hasOwnProperty(key)) continue;
        auto property = TweenProperty::resolve(target, key);
        const double from = property.get();
        channel->add(std::move(property), from, endValue(value[key], from, key));
    }
    return channel;
}

}  // namespace platform
