#pragma once

#include <cstddef>

namespace platform {

// Where the mixer's sound goes. It receives interleaved stereo at SoundData::kSampleRate, already
// clipped to [-1, 1], in blocks of one frame's worth of the virtual clock.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void write(const float* interleaved, size_t frames) = 0;
};

}  // namespace platform
