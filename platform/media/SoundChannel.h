#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundData.h"
#include "platform/media/SoundTransform.h"
#include "platform/tween/NumericProperties.h"

namespace platform {

// One playing instance of a sound, made by Sound::play. The mixer keeps it alive while it plays;
// when its last loop has been heard it sends "soundComplete" (not after stop()). Its position
// follows the virtual clock: each tick the mixer plays one frame's worth of it. Tweens reach its
// "volume" and "pan" as numeric properties.
class SoundChannel : public EventDispatcher, public NumericProperties {
  public:
    // `startFrame` is where every loop begins; `plays` how many times the sound runs (at least 1).
    SoundChannel(std::shared_ptr<const SoundData> data, int64_t startFrame, int64_t plays,
                 const SoundTransform& transform);

    // Milliseconds into the sound; each loop starts again at the start time given to play.
    double position() const;

    SoundTransform soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform) { transform_ = transform; }
    // Shortcuts for the volume and pan of the transform (the tween kit's volume plugin uses them).
    double volume() const { return transform_.volume(); }
    void setVolume(double v) { transform_.setVolume(v); }
    double pan() const { return transform_.pan(); }
    void setPan(double p) { transform_.setPan(p); }

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

    // Silences the channel for good; no "soundComplete" follows.
    void stop();
    // Still being mixed: neither stopped nor complete.
    bool playing() const;

  private:
    friend class AudioEngine;

    std::shared_ptr<const SoundData> data_;
    int64_t loopStart_;
    int64_t pos_;
    int64_t playsLeft_;
    SoundTransform transform_;
    bool playing_ = false;
};

}  // namespace platform
