/*
 * A "shortRotation" plugin. The value is a bare number for "rotation" or an object naming angle
 * properties. Each property is resolved, its end is taken relative to the current angle, and the
 * turn is wrapped into -180..180 before the property is added to a PropertyChannel.
 */
#include "platform/tween/ShortRotationPlugin.h"

#include <cmath>

#include "platform/tween/PropertyChannel.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
template <class F>
void eachAngle(const Value& value, F&& f) {
    // Each member of an object is its own angle property; any other value is the target angle for
    // "rotation".
    if (value.isObject()) {
        for (const auto& [key, v] : value.members())
            f(key, v);
    } else {
        f(std::string("rotation"), value);
    }
}
}  // namespace

void ShortRotationPlugin::check(Object& target, const Value& value, const TweenVars&) const {
    eachAngle(value, [&](const std::string& key, const Value& v) {
        // Resolving at check time makes an unknown property name fail when the tween is made.
        TweenProperty::resolve(target, key);
        endValue(v, 0, key);
    });
}

std::unique_ptr<TweenChannel> ShortRotationPlugin::start(Object& target, const Value& value,
                                                         const TweenVars&) const {
    auto channel = std::make_unique<PropertyChannel>();
    eachAngle(value, [&](const std::string& key, const Value& v) {
        auto property = TweenProperty::resolve(target, key);
        const double from = property.get();
        // fmod keeps the sign of the difference: from 350 to 10, the difference -340 becomes +20,
        // so the end is 370.
        double turn = std::fmod(endValue(v, from, key) - from, 360.0);
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        channel->add(std::move(property), from, from + turn);
    });
    return channel;
}

}  // namespace platform
