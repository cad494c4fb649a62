/*
 * Opens a centred SDL window whose size is the picture size times scale, with a renderer and a
 * streaming ARGB texture at the unscaled picture size. present uploads a bitmap into the texture
 * and lets the renderer stretch it over the whole window; readPixels reads back what the window
 * shows. Each window initialises the video subsystem and quits it again in the destructor or on a
 * failed open.
 */
#include "platform/device/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/render/BitmapData.h"

namespace platform {

namespace {

int scaled(int size, double scale) {
    // Rounds to the nearest pixel and keeps at least one: 3 at scale 0.1 gives 0 and so 1, and 100
    // at scale 1.5 gives 150.
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, double scale)
    : width_(width), height_(height), scale_(scale) {
    // The negated test also rejects a NaN scale.
    if (width <= 0 || height <= 0 || !(scale > 0))
        throw ArgumentError("SdlWindow: bad size " + std::to_string(width) + "x" + std::to_string(height));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("cannot open a window: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               scaled(width, scale), scaled(height, scale), 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
        // The hint is read when a texture is created, so it is set before the texture to get
        // linear scaling.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                     height);
    }
    // texture_ stays null when any earlier step failed, so this one check covers all three
    // creations; the error text is taken before the cleanup calls can change it.
    if (!texture_) {
        const std::string why = SDL_GetError();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a window: " + why);
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t SdlWindow::windowId() const {
    return SDL_GetWindowID(window_);
}

void SdlWindow::present(const BitmapData& picture) {
    // The texture was made at exactly this size, so any other picture size is refused.
    if (picture.width() != width_ || picture.height() != height_)
        throw ArgumentError("SdlWindow: a picture of " + std::to_string(picture.width()) + "x" +
                            std::to_string(picture.height()) + " in a window of " + std::to_string(width_) +
                            "x" + std::to_string(height_));
    // An opaque bitmap's premultiplied pixels are its straight ones.
    SDL_UpdateTexture(texture_, nullptr, picture.premultiplied().data(), width_ * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> SdlWindow::readPixels() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Sized from the renderer's output, which is the scaled window, not the picture.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // The back buffer is undefined after a present on some renderers: draw the last picture again.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        throw Error(std::string("cannot read the window: ") + SDL_GetError());
    return pixels;
}

}  // namespace platform
