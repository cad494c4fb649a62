/*
 * Decides per frame whether a picture is due, renders the stage into a bitmap kept between
 * captures, and writes it as a PNG under the configured directory. `attach` routes the player's
 * render step through `onFrame`, so captures happen after each tick's frame actions. Failures of
 * type `Error` are logged and give an empty path.
 */
#include "platform/render/SnapshotWriter.h"

#include <cstdio>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/BitmapData.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Player.h"

namespace platform {

SnapshotWriter::SnapshotWriter(Options options) : options_(std::move(options)) {}

SnapshotWriter::~SnapshotWriter() = default;

bool SnapshotWriter::due(uint64_t frame) const {
    // With every=10 frames 10, 20, 30… are due; with at=7 only frame 7; both zero means never.
    return (options_.every > 0 && frame % options_.every == 0) || (options_.at > 0 && frame == options_.at);
}

std::filesystem::path SnapshotWriter::onFrame(Stage& stage, uint64_t frame) {
    return due(frame) ? capture(stage, frame) : std::filesystem::path();
}

std::shared_ptr<BitmapData> SnapshotWriter::render(Stage& stage, uint32_t background) {
    auto bitmap = std::make_shared<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, background);
    Renderer::renderStage(stage, *bitmap, background);
    return bitmap;
}

std::filesystem::path SnapshotWriter::capture(Stage& stage, uint64_t frame) {
    char name[32];
    // Zero-padded to six digits (42 gives "frame-000042.png"); larger numbers just grow, and 32
    // bytes fit any 64-bit value.
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
    const std::filesystem::path path = options_.directory / name;
    try {
        // Reallocated only when the stage size changed, so steady runs reuse one bitmap.
        if (!frame_ || frame_->width() != stage.stageWidth() || frame_->height() != stage.stageHeight()) {
            frame_ = std::make_shared<BitmapData>(stage.stageWidth(), stage.stageHeight(), false,
                                                  options_.background);
        }
        Renderer::renderStage(stage, *frame_, options_.background);
        std::error_code ec;
        // An existing directory is not an error.
        std::filesystem::create_directories(options_.directory, ec);
        if (ec) throw IOError("cannot create " + options_.directory.string() + ": " + ec.message());
        PngFile::write(path, *frame_);
        return path;
    } catch (const Error& e) {
        Log::write("snapshot of frame " + std::to_string(frame) + " not written: " + e.message());
        return {};
    }
}

void SnapshotWriter::attach(Player& player) {
    // The number read here is the tick just finished, since `frameCount` is updated before the
    // render step.
    player.setRenderer([this](Stage& stage) { onFrame(stage, Player::instance().frameCount()); });
}

}  // namespace platform
