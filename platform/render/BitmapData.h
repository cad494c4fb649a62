#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// A bitmap of 32-bit pixels, as the runtime's BitmapData: colours go in and out as 0xAARRGGBB with
// straight alpha (getPixel32, setPixel32, fill); inside they are kept premultiplied, which is what
// drawing needs. An opaque bitmap (transparent false) keeps every pixel at alpha 0xFF.
// After dispose() every use is the runtime's ArgumentError #2015.
class BitmapData : public Object {
  public:
    // The runtime's limits: at most 8191 pixels a side and 16,777,215 in all.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    int width() const;
    int height() const;
    bool transparent() const { return transparent_; }
    Rectangle rect() const;
    bool disposed() const { return disposed_; }
    void dispose();

    uint32_t getPixel(int x, int y) const;    // 0xRRGGBB; 0 outside
    uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB; 0 outside
    void setPixel(int x, int y, uint32_t rgb);
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& rect, uint32_t argb);

    // Draws `source` and its children through `matrix` (the runtime's draw): the source's own
    // position, scale, rotation, colour transform, visibility, scroll rectangle and mask are not
    // applied, its children's are. `colorTransform` tints the whole drawing; `clipRect` limits it in
    // this bitmap's pixels. Only the "normal" blend mode is drawn; others are drawn as "normal".
    // `smoothing` applies to bitmap sources.
    void draw(DisplayObject& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::string& blendMode = "", const std::optional<Rectangle>& clipRect = std::nullopt,
              bool smoothing = false);
    void draw(const std::shared_ptr<DisplayObject>& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::string& blendMode = "", const std::optional<Rectangle>& clipRect = std::nullopt,
              bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::string& blendMode = "", const std::optional<Rectangle>& clipRect = std::nullopt,
              bool smoothing = false);

    // Premultiplied 0xAARRGGBB, row by row; the renderer writes here.
    std::vector<uint32_t>& premultiplied();
    const std::vector<uint32_t>& premultiplied() const;
    // Straight R, G, B, A bytes row by row (for image files).
    std::vector<uint8_t> toRGBA() const;
    // Fills this bitmap from straight R, G, B, A bytes of its own size.
    void fromRGBA(const std::vector<uint8_t>& rgba);

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t premultiplied);

  private:
    void checkValid() const;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    std::vector<uint32_t> pixels_;
};

}  // namespace platform
