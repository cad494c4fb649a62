#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenChannel.h"

namespace platform {

// Moves a display object's colour transform from one state to another, all eight fields at once.
class ColorTransformChannel : public TweenChannel {
  public:
    ColorTransformChannel(DisplayObject& target, const ColorTransform& start, const ColorTransform& end);
    void render(double ratio) override;

    // Brightness 0 is black, 1 unchanged, 2 white; the alpha fields are kept.
    static void applyBrightness(ColorTransform& ct, double brightness);
    // `amount` of `color` (0xRRGGBB) over the object: 0 leaves it, 1 paints it flat.
    static void applyTint(ColorTransform& ct, uint32_t color, double amount);
    // Exposure 0 is black, 1 unchanged, 2 white, by offsets alone.
    static void applyExposure(ColorTransform& ct, double exposure);

  private:
    DisplayObject& target_;
    ColorTransform start_;
    ColorTransform end_;
};

}  // namespace platform
