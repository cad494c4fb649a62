// What a frame costs in the window: the renderer's picture of a busy 1024 x 640 stage and its copy to
// the window, against the copy alone. Without a display it runs on SDL's offscreen video.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/render/BenchScene.h"
#include "platform/device/SdlFrontEnd.h"
#include "platform/render/BitmapData.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

void useOffscreenWithoutDisplay() {
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

void BM_WindowFrameOf300Shapes(benchmark::State& state) {
    useOffscreenWithoutDisplay();
    Player& player = Player::reset({1024, 640, 25});
    bench::buildScene(player.stage());
    {
        SdlFrontEnd front(player, {"bench", 1, 0xFFFFFFFF, {}});
        for (auto _ : state)
            player.tick();  // nothing moves: the tick is the render and the copy
    }
    player.stage().removeChildren();
    SDL_Quit();
}
BENCHMARK(BM_WindowFrameOf300Shapes)->Unit(benchmark::kMillisecond);

void BM_WindowCopyOnly(benchmark::State& state) {
    useOffscreenWithoutDisplay();
    {
        SdlWindow window("bench", 1024, 640, 1);
        BitmapData picture(1024, 640, false, 0xFF336699);
        for (auto _ : state)
            window.present(picture);
    }
    SDL_Quit();
}
BENCHMARK(BM_WindowCopyOnly)->Unit(benchmark::kMillisecond);

}  // namespace
