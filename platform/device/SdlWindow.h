#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class BitmapData;

// A window showing pictures of a fixed size, scaled by `scale`. Throws platform::Error when no
// window can be opened (no display).
class SdlWindow {
  public:
    SdlWindow(const std::string& title, int width, int height, double scale);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    double scale() const { return scale_; }
    uint32_t windowId() const;

    // Shows an opaque picture of the window's size.
    void present(const BitmapData& picture);
    // What the window shows, as 0xAARRGGBB rows of the window's pixels.
    std::vector<uint32_t> readPixels() const;

  private:
    int width_;
    int height_;
    double scale_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace platform
