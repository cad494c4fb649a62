#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A decoded sound, ready to mix: 16-bit samples at the mixer's rate, one channel or two
// interleaved. Shared and never changed, so channels keep playing it after its Sound is gone.
class SoundData {
  public:
    static constexpr int kSampleRate = 44100;

    // `samples` at kSampleRate; `channels` is 1 or 2.
    SoundData(int channels, std::vector<int16_t> samples);

    // Converts from another rate (linear interpolation) when needed.
    static std::shared_ptr<const SoundData> fromPcm(int sampleRate, int channels,
                                                    std::vector<int16_t> samples);
    // Silence of the given length that takes no memory (the fake backend's sounds).
    static std::shared_ptr<const SoundData> silence(int64_t frames);

    int channels() const { return channels_; }
    int64_t frames() const { return frames_; }
    // Null for silence.
    const int16_t* samples() const { return samples_.empty() ? nullptr : samples_.data(); }
    double lengthMs() const { return static_cast<double>(frames_) * 1000.0 / kSampleRate; }

  private:
    SoundData(int64_t silentFrames);

    int channels_;
    int64_t frames_;
    std::vector<int16_t> samples_;
};

}  // namespace platform
