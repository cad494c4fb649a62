/*
 * Tweens a display object's colour transform. start takes the current transform as the start,
 * copies onto the end each raw field the value names, then applies tint, exposure and brightness
 * in that order, each overwriting the RGB multipliers and offsets, and hands both ends to a
 * ColorTransformChannel.
 */
#include "platform/tween/ColorTransformPlugin.h"

#include "platform/core/Error.h"
#include "platform/tween/ColorTransformChannel.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
// Pairs a key name with a pointer to the ColorTransform member it sets, so the eight raw fields
// are copied in one loop.
struct Field {
    const char* name;
    double ColorTransform::*member;
};
constexpr Field kFields[] = {
    {"redMultiplier", &ColorTransform::redMultiplier},
    {"greenMultiplier", &ColorTransform::greenMultiplier},
    {"blueMultiplier", &ColorTransform::blueMultiplier},
    {"alphaMultiplier", &ColorTransform::alphaMultiplier},
    {"redOffset", &ColorTransform::redOffset},
    {"greenOffset", &ColorTransform::greenOffset},
    {"blueOffset", &ColorTransform::blueOffset},
    {"alphaOffset", &ColorTransform::alphaOffset},
};
}  // namespace

bool ColorTransformPlugin::appliesTo(Object& target) const {
    return dynamic_cast<DisplayObject*>(&target) != nullptr;
}

void ColorTransformPlugin::check(Object&, const Value& value, const TweenVars&) const {
    if (!value.isObject()) throw ArgumentError("colorTransform must be an object such as {brightness: 2}");
    // Every member must be a number, including tint and tintAmount; the key names themselves are
    // not checked.
    for (const auto& [key, v] : value.members()) {
        if (!v.isNumber()) throw ArgumentError("colorTransform." + key + " must be a number");
    }
}

std::unique_ptr<TweenChannel> ColorTransformPlugin::start(Object& target, const Value& value,
                                                          const TweenVars&) const {
    auto& display = dynamic_cast<DisplayObject&>(target);
    const ColorTransform from = display.colorTransform();
    ColorTransform to = from;
    for (const auto& f : kFields) {
        if (value.hasOwnProperty(f.name)) to.*f.member = value[f.name].toNumber();
    }
    if (value.hasOwnProperty("tint")) {
        const double amount = value.hasOwnProperty("tintAmount") ? value["tintAmount"].toNumber() : 1.0;
        ColorTransformChannel::applyTint(to, static_cast<uint32_t>(value["tint"].toNumber()), amount);
    }
    if (value.hasOwnProperty("exposure"))
        ColorTransformChannel::applyExposure(to, value["exposure"].toNumber());
    // Applied last, brightness overrides the RGB multipliers and offsets from raw fields, tint or
    // exposure; the alpha fields set above survive.
    if (value.hasOwnProperty("brightness")) {
        ColorTransformChannel::applyBrightness(to, value["brightness"].toNumber());
    }
    return std::make_unique<ColorTransformChannel>(display, from, to);
}

}  // namespace platform
