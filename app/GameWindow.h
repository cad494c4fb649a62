#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class AudioRingBuffer;
class Player;
class SdlAudioDevice;
class SdlFrontEnd;
class SnapshotWriter;
}  // namespace platform

namespace verdigrove::app {

struct RunnerOptions;

// The runner's --window mode: the game in a window titled with its name, the mouse as the finger,
// sound on the audio device unless muted (a device that cannot be opened is reported in one line
// and the game plays on silently), and the saves written when the run ends.
class GameWindow {
  public:
    static constexpr const char* kTitle = "Verdigrove";

    // Throws platform::Error when no window can be opened. `snapshots`, when given, takes its
    // pictures after each frame is shown.
    GameWindow(platform::Player& player, const RunnerOptions& options, platform::SnapshotWriter* snapshots);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Plays paced to real time until `frames` ticks (0: no limit), the window is closed or `going`
    // says no; then writes every save, as the device does when the application closes. Returns the exit code:
    // the game's own, else 0.
    int play(uint64_t frames, const std::function<bool()>& going);

    platform::SdlFrontEnd& frontEnd() { return *frontEnd_; }
    bool sound() const { return device_ != nullptr; }

  private:
    std::unique_ptr<platform::SdlFrontEnd> frontEnd_;
    std::shared_ptr<platform::AudioRingBuffer> ring_;
    std::unique_ptr<platform::SdlAudioDevice> device_;
};

}  // namespace verdigrove::app
