/*
 * Holds the per-channel state the audio engine advances: the current frame, where each loop
 * restarts and how many runs remain. Volume and pan go through the transform so tweens can drive
 * them by name.
 */
#include "platform/media/SoundChannel.h"

#include <algorithm>

#include "platform/media/AudioEngine.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<const SoundData> data, int64_t startFrame, int64_t plays,
                           const SoundTransform& transform)
    : data_(std::move(data)),
      loopStart_(std::max<int64_t>(0, startFrame)),
      pos_(loopStart_),
      playsLeft_(std::max<int64_t>(1, plays)),
      transform_(transform) {}

double SoundChannel::position() const {
    // pos_ is capped at the sound's length; frame 22050 gives 500 ms.
    return static_cast<double>(std::min(pos_, data_->frames())) * 1000.0 / SoundData::kSampleRate;
}

std::optional<double> SoundChannel::numericProperty(std::string_view name) const {
    if (name == "volume") return volume();
    if (name == "pan") return pan();
    return std::nullopt;
}

bool SoundChannel::setNumericProperty(std::string_view name, double value) {
    if (name == "volume") {
        setVolume(value);
    } else if (name == "pan") {
        setPan(value);
    } else {
        return false;
    }
    return true;
}

bool SoundChannel::playing() const {
    AudioEngine::instance().sync();  // a reset since the last tick has ended it
    return playing_;
}

void SoundChannel::stop() {
    // Only a channel still playing is removed from the engine, so a second stop does nothing.
    if (playing()) AudioEngine::instance().remove(*this);
}

}  // namespace platform
