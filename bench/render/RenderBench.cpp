/*
 * Google Benchmark cases for drawing the shared 300-shape scene: the full 960 × 600 stage into a
 * reused frame, the same stage with a wrapped text field on top, a quarter-size draw into a fresh
 * bitmap, and writing one rendered frame as a PNG file. Each case resets the player to a 960 × 600
 * stage, builds the scene on it and times only the work inside the state loop. At the end each
 * case removes the stage's children, so the next case starts from an empty stage.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/render/BenchScene.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapData.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Player.h"

using namespace platform;
using bench::buildScene;

namespace {

void BM_RenderStageOf300Shapes(benchmark::State& state) {
    Player& player = Player::reset({960, 600, 25});
    buildScene(player.stage());
    // The frame is made once, before the loop, so each iteration times rendering and not the
    // bitmap's creation.
    BitmapData frame(960, 600, false, 0xFFFFFFFF);
    for (auto _ : state) {
        Renderer::renderStage(player.stage(), frame);
        // Reading the pixel data and passing it to DoNotOptimize keeps the compiler from treating
        // the render as unused work.
        benchmark::DoNotOptimize(frame.premultiplied().data());
    }
    player.stage().removeChildren();
}
BENCHMARK(BM_RenderStageOf300Shapes)->Unit(benchmark::kMillisecond);

// The same stage with the debug console on top: 20 lines of red 12-pixel text in a 400 × 600 box,
// wrapped, as the game's console writes them.
void BM_RenderStageOf300ShapesWithConsoleText(benchmark::State& state) {
    Player& player = Player::reset({960, 600, 25});
    buildScene(player.stage());
    auto console = std::make_shared<TextField>();
    TextFormat format;
    format.font = "Verdana";
    format.size = 12;
    format.color = 0xFF0000;
    console->setDefaultTextFormat(format);
    console->setWordWrap(true);
    console->setWidth(400);
    console->setHeight(600);
    // Each appended line ends in a newline, so the field holds 20 separate lines before it joins
    // the stage.
    for (int i = 0; i < 20; ++i)
        console->appendText("videoStatusHandler:NetStream.Play.Start cacheSounds:" + std::to_string(i) +
                            "\n");
    player.stage().addChild(console);
    BitmapData frame(960, 600, false, 0xFFFFFFFF);
    for (auto _ : state) {
        Renderer::renderStage(player.stage(), frame);
        benchmark::DoNotOptimize(frame.premultiplied().data());
    }
    player.stage().removeChildren();
}
BENCHMARK(BM_RenderStageOf300ShapesWithConsoleText)->Unit(benchmark::kMillisecond);

// The level's snapshot: the scene at a quarter into an opaque 240 × 150 bitmap.
void BM_QuarterSizeDraw(benchmark::State& state) {
    Player& player = Player::reset({960, 600, 25});
    buildScene(player.stage());
    for (auto _ : state) {
        // Here the bitmap is created inside the loop, so its allocation and its fill with 0 count
        // in every iteration.
        BitmapData small(240, 150, false, 0);
        // A scale of 0.25 on both axes maps the 960 × 600 stage onto exactly 240 × 150 pixels.
        small.draw(player.stage(), Matrix(0.25, 0, 0, 0.25, 0, 0), std::nullopt, "", std::nullopt, true);
        benchmark::DoNotOptimize(small.premultiplied().data());
    }
    player.stage().removeChildren();
}
BENCHMARK(BM_QuarterSizeDraw)->Unit(benchmark::kMillisecond);

// What one snapshot of the runner costs on top of rendering: the PNG file of a 960 × 600 stage.
void BM_WritePngOfTheStage(benchmark::State& state) {
    Player& player = Player::reset({960, 600, 25});
    buildScene(player.stage());
    BitmapData frame(960, 600, false, 0xFFFFFFFF);
    // Rendered once before the loop, so the iterations time only the PNG writing of the same
    // frame.
    Renderer::renderStage(player.stage(), frame);
    const auto path = std::filesystem::temp_directory_path() / "verdigrove-bench-snapshot.png";
    for (auto _ : state)
        PngFile::write(path, frame);
    // Each pass writes the same path over again, and the file is removed once the loop is done.
    std::filesystem::remove(path);
    player.stage().removeChildren();
}
BENCHMARK(BM_WritePngOfTheStage)->Unit(benchmark::kMillisecond);

}  // namespace
