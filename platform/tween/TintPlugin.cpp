/*
 * A "tint" plugin for DisplayObject targets. check accepts only a number or null. start snapshots
 * the current colour transform and builds the end transform: the identity multipliers and offsets
 * for null, or applyTint of the colour. A ColorTransformChannel then interpolates between the two.
 */
#include "platform/tween/TintPlugin.h"

#include "platform/core/Error.h"
#include "platform/tween/ColorTransformChannel.h"
#include "platform/values/Value.h"

namespace platform {

bool TintPlugin::appliesTo(Object& target) const {
    return dynamic_cast<DisplayObject*>(&target) != nullptr;
}

void TintPlugin::check(Object&, const Value& value, const TweenVars&) const {
    // Refusing other types here makes the error surface when the tween is made.
    if (!value.isNumber() && !value.isNull()) throw ArgumentError("tint must be a colour number or null");
}

std::unique_ptr<TweenChannel> TintPlugin::start(Object& target, const Value& value, const TweenVars&) const {
    auto& display = dynamic_cast<DisplayObject&>(target);
    // The end transform starts as a copy of the current one, so any fields not set below keep
    // their values.
    const ColorTransform from = display.colorTransform();
    ColorTransform to = from;
    if (value.isNull()) {
        // Null returns the colour channels to multipliers 1 and offsets 0.
        to.redMultiplier = to.greenMultiplier = to.blueMultiplier = 1;
        to.redOffset = to.greenOffset = to.blueOffset = 0;
    } else {
        // The number is cast to a 32-bit colour, e.g. 0xFF0000 for red.
        ColorTransformChannel::applyTint(to, static_cast<uint32_t>(value.toNumber()), 1);
    }
    return std::make_unique<ColorTransformChannel>(display, from, to);
}

}  // namespace platform
