#pragma once

#include <memory>

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace verdigrove::level02 {

// The carousel's running sound in scene 28: a loop on a platform channel of its own (none of the
// level's numbered channels), whose loudness is the wound-up amount the scene hands it as `rate`.
// Only the platform's global volume applies to it, not the level's world volume. One object lives
// for one visit; without the loaded sound or a channel it stays silent and the scene goes on.
class Scene28SoundManager {
  public:
    // The sound's name in the level's store of loaded sounds.
    static constexpr const char* SOUND_NAME = "scene28toci_kolotoc";
    static constexpr int LOOPS = 1000000;

    // Starts the loop inaudibly from the start of the file.
    Scene28SoundManager();

    double rate() const { return _rate; }
    // Clamped to 0 … 1 and applied at once as the loop's volume.
    void setRate(double value);
    // Stops the loop and drops the sound.
    void exitSceneHandler();

    // The loop's channel (tests); null when nothing could be played.
    const std::shared_ptr<platform::SoundChannel>& channel() const { return _channel; }

  private:
    std::shared_ptr<platform::Sound> _mp3;
    std::shared_ptr<platform::SoundChannel> _channel;
    double _rate = 0;
};

}  // namespace verdigrove::level02
