/*
 * A bitmap kept as premultiplied 0xAARRGGBB words in one row-major vector. Every public read
 * converts back to straight alpha, and every write converts to premultiplied form. An opaque
 * bitmap also forces alpha to 0xFF at each entry point. Every accessor that takes pixels first
 * checks for disposal, so a disposed bitmap throws error #2015. Drawing is passed to Renderer,
 * which writes straight into the premultiplied store.
 */
#include "platform/render/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

constexpr int kMaxSide = 8191;
constexpr long kMaxPixels = 16777215;

[[noreturn]] void invalid() {
    throw ArgumentError("Error #2015: Invalid BitmapData.", 2015);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    // The pixel count is computed in long so that the width times height check does not overflow
    // int. Example: 8191 by 8191 passes the side check but is over 16,777,215, so it throws.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long>(width) * height > kMaxPixels) {
        invalid();
    }
    // An opaque bitmap sets alpha 0xFF on the fill colour, so a fill of 0x00FF0000 becomes solid
    // red.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                   premultiply(transparent ? fillColor : (fillColor | 0xFF000000u)));
}

void BitmapData::checkValid() const {
    if (disposed_) invalid();
}

int BitmapData::width() const {
    checkValid();
    return width_;
}

int BitmapData::height() const {
    checkValid();
    return height_;
}

Rectangle BitmapData::rect() const {
    checkValid();
    return Rectangle(0, 0, width_, height_);
}

// Swapping with an empty vector releases the memory; clear alone would keep the capacity.
void BitmapData::dispose() {
    disposed_ = true;
    std::vector<uint32_t>().swap(pixels_);
}

// Each channel is rounded to the nearest value. Example: 0x80FF0000 gives red (255*128+127)/255 =
// 128, so the result is 0x80800000.
uint32_t BitmapData::premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0xFF) return argb;
    // A fully transparent colour becomes 0, so its RGB cannot be recovered later.
    if (a == 0) return 0;
    auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
           scale(argb & 0xFF);
}

// This reverses premultiply with rounding. Example: 0x80800000 gives red (128*255+64)/128 = 255.
// The min caps channels that are larger than the alpha.
uint32_t BitmapData::unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0xFF) return p;
    if (a == 0) return 0;
    auto scale = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
}

uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    checkValid();
    if (!inside(x, y)) return 0;
    // Row-major index, computed in size_t: y * width + x.
    const uint32_t p = unpremultiply(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + x]);
    return transparent_ ? p : (p | 0xFF000000u);
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    checkValid();
    if (!inside(x, y)) return;
    uint32_t& p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + x];
    // The pixel's current alpha is kept and only RGB is replaced. On a pixel with alpha 0 the
    // result stays 0.
    p = premultiply((unpremultiply(p) & 0xFF000000u) | (rgb & 0xFFFFFF));
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    checkValid();
    if (!inside(x, y)) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + x] =
        premultiply(transparent_ ? argb : (argb | 0xFF000000u));
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    checkValid();
    // The first clamp keeps lround and the cast to int in range; the rounded edges are then
    // clamped to the bitmap. Example: x = -3.4, right = 12.6, width 10 gives columns 0..10. When
    // right is not past x, x1 - x0 is at most 0 and fill_n writes nothing.
    const int x0 = std::clamp(static_cast<int>(std::lround(std::clamp(r.x, -1e9, 1e9))), 0, width_);
    const int y0 = std::clamp(static_cast<int>(std::lround(std::clamp(r.y, -1e9, 1e9))), 0, height_);
    const int x1 = std::clamp(static_cast<int>(std::lround(std::clamp(r.right(), -1e9, 1e9))), 0, width_);
    const int y1 = std::clamp(static_cast<int>(std::lround(std::clamp(r.bottom(), -1e9, 1e9))), 0, height_);
    // The colour is converted once, and then every covered pixel is set to it; nothing is blended.
    const uint32_t p = premultiply(transparent_ ? argb : (argb | 0xFF000000u));
    for (int y = y0; y < y1; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0, p);
    }
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::string& blendMode,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    checkValid();
    // blendMode and smoothing are not passed to the renderer for display-object sources.
    Renderer::drawObject(*this, source, matrix, colorTransform, clipRect);
}

void BitmapData::draw(const std::shared_ptr<DisplayObject>& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::string& blendMode,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    // A null source throws TypeError #2007 before anything is drawn.
    if (!source) throw TypeError("Error #2007: Parameter source must be non-null.", 2007);
    draw(*source, matrix, colorTransform, blendMode, clipRect, smoothing);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::string& blendMode,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    checkValid();
    source.checkValid();
    Renderer::drawBitmap(*this, source, matrix, colorTransform, clipRect, smoothing);
    // After drawing a bitmap, an opaque target gets alpha 0xFF back on every pixel, whatever the
    // renderer wrote.
    if (!transparent_) {
        for (uint32_t& p : pixels_)
            p |= 0xFF000000u;
    }
}

// This returns the live storage, so writers must keep pixels premultiplied, and alpha at 0xFF on
// an opaque bitmap.
std::vector<uint32_t>& BitmapData::premultiplied() {
    checkValid();
    return pixels_;
}

const std::vector<uint32_t>& BitmapData::premultiplied() const {
    checkValid();
    return pixels_;
}

std::vector<uint8_t> BitmapData::toRGBA() const {
    checkValid();
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        uint32_t p = unpremultiply(pixels_[i]);
        if (!transparent_) p |= 0xFF000000u;
        // Bytes go out in R, G, B, A order, after straight alpha has been restored.
        out[i * 4] = static_cast<uint8_t>(p >> 16);
        out[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        out[i * 4 + 2] = static_cast<uint8_t>(p);
        out[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
    return out;
}

void BitmapData::fromRGBA(const std::vector<uint8_t>& rgba) {
    checkValid();
    // The input must hold exactly 4 bytes per pixel; any other size throws and leaves the bitmap
    // unchanged.
    if (rgba.size() != pixels_.size() * 4)
        throw ArgumentError("fromRGBA: expected " + std::to_string(pixels_.size() * 4) + " bytes");
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // An opaque bitmap ignores the supplied alpha bytes and uses 0xFF.
        const uint32_t a = transparent_ ? rgba[i * 4 + 3] : 0xFF;
        pixels_[i] = premultiply((a << 24) | (static_cast<uint32_t>(rgba[i * 4]) << 16) |
                                 (static_cast<uint32_t>(rgba[i * 4 + 1]) << 8) | rgba[i * 4 + 2]);
    }
}

}  // namespace platform
