#pragma once

#include <SDL.h>
#include <stdlib.h>

#include <cstdint>

namespace platform::test {

// No display and no sound card: SDL's offscreen video with its software renderer (the GL one keeps
// driver allocations past exit, which LeakSanitizer reports) and its dummy audio driver.
inline void useHeadlessSdl() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A mouse button event of `type` (SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP) in window `window`.
inline SDL_Event mouseButton(uint32_t type, uint32_t window, int x, int y, uint8_t which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace platform::test
