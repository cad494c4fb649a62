/*
 * Builds the SDL window and, unless muted, the sound path, then runs the front end and writes the
 * saves. The device is built on a ring buffer and the audio engine is given the same ring as its
 * output; the destructor hands the engine a null output again when a device was made.
 */
#include "app/GameWindow.h"

#include <iostream>

#include "app/RunnerOptions.h"
#include "platform/core/Error.h"
#include "platform/device/AudioRingBuffer.h"
#include "platform/device/SdlAudioDevice.h"
#include "platform/device/SdlFrontEnd.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/NullAudioOutput.h"
#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/NativeApplication.h"

namespace verdigrove::app {

GameWindow::GameWindow(platform::Player& player, const RunnerOptions& options,
                       platform::SnapshotWriter* snapshots) {
    platform::SdlFrontEnd::Settings settings;
    settings.title = kTitle;
    settings.scale = options.scale;
    if (snapshots) {
        settings.afterFrame = [snapshots](platform::Stage& stage) {
            // The frame number is read from the player at each call, not captured, so every
            // snapshot gets the count of the frame just shown.
            snapshots->onFrame(stage, platform::Player::instance().frameCount());
        };
    }
    frontEnd_ = std::make_unique<platform::SdlFrontEnd>(player, std::move(settings));
    // Muted, neither ring nor device is made, so sound() is false and the destructor leaves the
    // engine's output alone.
    if (options.mute) return;
    try {
        ring_ = platform::SdlAudioDevice::makeRing();
        device_ = std::make_unique<platform::SdlAudioDevice>(ring_);
        platform::AudioEngine::instance().setOutput(ring_);
    } catch (const platform::Error& e) {
        // On failure the ring is let go, the message is printed once, and the window works on
        // without sound.
        ring_.reset();
        std::cerr << "verdigrove: " << e.message() << "; playing on without sound\n";
    }
}

GameWindow::~GameWindow() {
    // Only a window that opened a device replaces the engine's output, so the engine stops writing
    // into the ring this window is about to release.
    if (device_) platform::AudioEngine::instance().setOutput(std::make_shared<platform::NullAudioOutput>());
}

int GameWindow::play(uint64_t frames, const std::function<bool()>& going) {
    frontEnd_->run(frames, going);
    // Saves are flushed however the run ended: frame limit, closed window or `going` returning
    // false.
    platform::SharedObject::flushAll();
    auto& application = platform::NativeApplication::nativeApplication();
    // 0 when the game did not ask to quit, otherwise its own code.
    return application.exitRequested() ? application.exitCode() : 0;
}

}  // namespace verdigrove::app
