#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/media/AudioOutput.h"

namespace platform {

// Carries the mixer's stereo blocks from the game thread to an audio device's thread without a lock:
// one writer (the mixer, through AudioOutput::write) and one reader (the device callback, pull).
// Neither side ever waits. A write that does not fit drops what does not fit; a pull that finds too
// little plays silence for the rest and then waits silently until `startFrames` are buffered again,
// so the device never hears a sample twice or out of order, and the latency stays near `startFrames`.
class AudioRingBuffer : public AudioOutput {
  public:
    // Frames of stereo at the mixer's rate.
    AudioRingBuffer(size_t capacityFrames, size_t startFrames);

    // Writer side.
    void write(const float* interleaved, size_t frames) override;
    // Reader side: fills `frames` stereo frames of `out`.
    void pull(float* out, size_t frames);

    size_t capacityFrames() const { return capacity_; }
    size_t bufferedFrames() const;
    // Frames a write could not keep, and frames a pull had to fill with silence after it had started.
    uint64_t droppedFrames() const { return dropped_.load(std::memory_order_relaxed); }
    uint64_t missingFrames() const { return missing_.load(std::memory_order_relaxed); }

  private:
    size_t capacity_;
    size_t start_;
    std::vector<float> samples_;
    // Frames written and read since the start; only their owner side stores them.
    std::atomic<uint64_t> written_{0};
    std::atomic<uint64_t> read_{0};
    std::atomic<uint64_t> dropped_{0};
    std::atomic<uint64_t> missing_{0};
    bool playing_ = false;  // reader only
};

}  // namespace platform
