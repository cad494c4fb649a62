/*
 * Builds unchanging sample buffers: the main constructor checks the channel count and that the
 * samples divide into whole frames, silence stores only a frame count, and fromPcm resamples other
 * rates to the mixer rate before building.
 */
#include "platform/media/SoundData.h"

#include <cmath>

#include "platform/core/Error.h"

namespace platform {

SoundData::SoundData(int channels, std::vector<int16_t> samples)
    : channels_(channels), frames_(0), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) throw ArgumentError("a sound has one or two channels");
    if (samples_.size() % static_cast<size_t>(channels_) != 0) {
        throw ArgumentError("sample count is not a whole number of frames");
    }
    frames_ = static_cast<int64_t>(samples_.size()) / channels_;
}

// Negative lengths become zero; the channel count is one and the sample vector stays empty.
SoundData::SoundData(int64_t silentFrames) : channels_(1), frames_(silentFrames < 0 ? 0 : silentFrames) {}

std::shared_ptr<const SoundData> SoundData::silence(int64_t frames) {
    return std::shared_ptr<const SoundData>(new SoundData(frames));
}

std::shared_ptr<const SoundData> SoundData::fromPcm(int sampleRate, int channels,
                                                    std::vector<int16_t> samples) {
    if (sampleRate <= 0) throw ArgumentError("sample rate must be positive");
    // The mixer's own rate needs no conversion; the constructor still checks channels and frame
    // count.
    if (sampleRate == kSampleRate) return std::make_shared<const SoundData>(channels, std::move(samples));
    if (channels != 1 && channels != 2) throw ArgumentError("a sound has one or two channels");

    const int64_t inFrames = static_cast<int64_t>(samples.size()) / channels;
    // Example: 22050 Hz with 1000 input frames gives 2000 output frames and a step of 0.5.
    const int64_t outFrames = inFrames * kSampleRate / sampleRate;
    const double step = static_cast<double>(sampleRate) / kSampleRate;
    std::vector<int16_t> out(static_cast<size_t>(outFrames * channels));
    for (int64_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const int64_t a = static_cast<int64_t>(at);
        // At the last input frame b stays on a, so interpolation never reads past the end.
        const int64_t b = a + 1 < inFrames ? a + 1 : a;
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < channels; ++c) {
            const double va = samples[static_cast<size_t>(a * channels + c)];
            const double vb = samples[static_cast<size_t>(b * channels + c)];
            // Output at position 1.5 between samples 100 and 200 gets 150.
            out[static_cast<size_t>(i * channels + c)] =
                static_cast<int16_t>(std::lround(va + (vb - va) * t));
        }
    }
    return std::make_shared<const SoundData>(channels, std::move(out));
}

}  // namespace platform
