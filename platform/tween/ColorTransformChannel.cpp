/*
 * Interpolates all eight colour-transform fields linearly between a start and end captured at
 * construction and writes a fresh transform to the target on each render; the static helpers shape
 * an end transform from brightness, tint or exposure.
 */
#include "platform/tween/ColorTransformChannel.h"

namespace platform {

ColorTransformChannel::ColorTransformChannel(DisplayObject& target, const ColorTransform& start,
                                             const ColorTransform& end)
    : target_(target), start_(start), end_(end) {
    properties_ = {"colorTransform"};
}

void ColorTransformChannel::render(double r) {
    auto mix = [r](double a, double b) { return a + (b - a) * r; };
    // Built from scratch each time, so any transform set on the target between renders is
    // replaced.
    ColorTransform ct;
    ct.redMultiplier = mix(start_.redMultiplier, end_.redMultiplier);
    ct.greenMultiplier = mix(start_.greenMultiplier, end_.greenMultiplier);
    ct.blueMultiplier = mix(start_.blueMultiplier, end_.blueMultiplier);
    ct.alphaMultiplier = mix(start_.alphaMultiplier, end_.alphaMultiplier);
    ct.redOffset = mix(start_.redOffset, end_.redOffset);
    ct.greenOffset = mix(start_.greenOffset, end_.greenOffset);
    ct.blueOffset = mix(start_.blueOffset, end_.blueOffset);
    ct.alphaOffset = mix(start_.alphaOffset, end_.alphaOffset);
    target_.setColorTransform(ct);
}

void ColorTransformChannel::applyBrightness(ColorTransform& ct, double b) {
    // Below 1 brightness darkens by scaling alone; above 1 it lowers the multiplier and raises the
    // offset; example b = 1.5: multiplier 0.5, offset 127.5.
    const double multiplier = b > 1 ? 2 - b : b;
    const double offset = b > 1 ? 255 * (b - 1) : 0;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = multiplier;
    ct.redOffset = ct.greenOffset = ct.blueOffset = offset;
}

void ColorTransformChannel::applyTint(ColorTransform& ct, uint32_t color, double amount) {
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - amount;
    // Example color 0xFF8000 at amount 0.5: multipliers 0.5, offsets 127.5, 64 and 0.
    ct.redOffset = ((color >> 16) & 0xFF) * amount;
    ct.greenOffset = ((color >> 8) & 0xFF) * amount;
    ct.blueOffset = (color & 0xFF) * amount;
}

void ColorTransformChannel::applyExposure(ColorTransform& ct, double exposure) {
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1;
    ct.redOffset = ct.greenOffset = ct.blueOffset = 255 * (exposure - 1);
}

}  // namespace platform
