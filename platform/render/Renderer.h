#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class BitmapData;

// The software renderer: draws the display list into a BitmapData. It draws Graphics fills (even-odd,
// as the runtime fills) and strokes (round joins and caps), text fields (background and glyphs of
// FontFace, clipped to the box), the current pictures of films in Video objects and on the stage's
// video surface, and follows transforms, alpha, visibility, colour transforms and colour-matrix
// filters, scroll rectangles and masks. Other filters and blend modes are not drawn. Edges are
// antialiased.
//
// Alpha works as in the runtime: a container's alpha multiplies into each descendant's colours,
// so overlapping children of a half-transparent container show through each other.
class Renderer {
  public:
    // Drawn after the background, before the stage's video surface and the display list.
    using Underlay = std::function<void(BitmapData& target, const Matrix& stageToTarget)>;
    static void setStageUnderlay(Underlay underlay);

    // The whole stage as it shows: `background` (0xAARRGGBB), the underlay, the stage's video
    // surface, then every child.
    static void renderStage(Stage& stage, BitmapData& target, uint32_t background = 0xFFFFFFFF,
                            const Matrix& stageToTarget = {});

    // BitmapData::draw of a display object and of a bitmap.
    static void drawObject(BitmapData& target, DisplayObject& source, const Matrix& matrix,
                           const std::optional<ColorTransform>& colorTransform,
                           const std::optional<Rectangle>& clip);
    static void drawBitmap(BitmapData& target, const BitmapData& source, const Matrix& matrix,
                           const std::optional<ColorTransform>& colorTransform,
                           const std::optional<Rectangle>& clip, bool smoothing);

  private:
    static Underlay& underlay();
};

}  // namespace platform
