/*
 * Implements the lock-free stereo ring: written_ and read_ are ever-growing frame counters, and
 * their difference is the buffered amount. Each side loads its own counter relaxed and the other
 * side's counter with acquire, and it publishes its own counter with release only after touching
 * the samples.
 */
#include "platform/device/AudioRingBuffer.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace platform {

AudioRingBuffer::AudioRingBuffer(size_t capacityFrames, size_t startFrames)
    : capacity_(capacityFrames), start_(std::min(startFrames, capacityFrames)), samples_(2 * capacityFrames) {
    if (capacityFrames == 0) throw ArgumentError("AudioRingBuffer: the capacity must be at least one frame");
}

size_t AudioRingBuffer::bufferedFrames() const {
    return static_cast<size_t>(written_.load(std::memory_order_acquire) -
                               read_.load(std::memory_order_acquire));
}

void AudioRingBuffer::write(const float* interleaved, size_t frames) {
    const uint64_t written = written_.load(std::memory_order_relaxed);
    // For example, capacity 4, written 6, read 3 gives 3 buffered and 1 free.
    const uint64_t free = capacity_ - (written - read_.load(std::memory_order_acquire));
    const auto kept = static_cast<size_t>(std::min<uint64_t>(frames, free));
    for (size_t i = 0; i < kept; ++i) {
        // A frame's slot is its counter modulo capacity, times two for the interleaved left and
        // right samples.
        const size_t at = 2 * static_cast<size_t>((written + i) % capacity_);
        samples_[at] = interleaved[2 * i];
        samples_[at + 1] = interleaved[2 * i + 1];
    }
    written_.store(written + kept, std::memory_order_release);
    // Frames that do not fit are counted as dropped, not overwritten.
    if (kept < frames) dropped_.fetch_add(frames - kept, std::memory_order_relaxed);
}

void AudioRingBuffer::pull(float* out, size_t frames) {
    const uint64_t read = read_.load(std::memory_order_relaxed);
    const uint64_t available = written_.load(std::memory_order_acquire) - read;
    // A zero start threshold still waits for one frame.
    if (!playing_ && available >= std::max<size_t>(start_, 1)) playing_ = true;
    size_t taken = 0;
    if (playing_) {
        taken = static_cast<size_t>(std::min<uint64_t>(frames, available));
        for (size_t i = 0; i < taken; ++i) {
            const size_t at = 2 * static_cast<size_t>((read + i) % capacity_);
            out[2 * i] = samples_[at];
            out[2 * i + 1] = samples_[at + 1];
        }
        read_.store(read + taken, std::memory_order_release);
        // An underrun counts the missing frames and stops playback until the threshold is buffered
        // again.
        if (taken < frames) {
            missing_.fetch_add(frames - taken, std::memory_order_relaxed);
            playing_ = false;
        }
    }
    // Any frames not taken, or all of them while not playing, become silence.
    std::fill(out + 2 * taken, out + 2 * frames, 0.0f);
}

}  // namespace platform
