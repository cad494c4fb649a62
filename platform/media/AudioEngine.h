#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/AudioOutput.h"
#include "platform/media/PlayerWorld.h"
#include "platform/media/SoundBackend.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundTransform.h"

namespace platform {

// The mixer behind Sound, SoundChannel and SoundMixer. Each tick of the player (as a ticker, after
// the clock has advanced) it mixes the clock's new stretch of time from every playing channel,
// applies the global transform, clips and hands the block to the output, then sends
// "soundComplete" for the channels that ended in that stretch. A Player::reset is a new world: the
// channels and the global transform of the old one are dropped, the backend and output stay.
class AudioEngine {
  public:
    static AudioEngine& instance();

    // Null restores the defaults: libmpg123 decoding, and the null output.
    void setBackend(std::shared_ptr<SoundBackend> backend);
    SoundBackend& backend();
    void setOutput(std::shared_ptr<AudioOutput> output);
    AudioOutput& output();

    SoundTransform globalTransform();
    void setGlobalTransform(const SoundTransform& transform);

    // Starts a channel at the mixer's current point in time: it is first heard in the next block.
    std::shared_ptr<SoundChannel> start(std::shared_ptr<const SoundData> data, double startTimeMs,
                                        int64_t loops, const SoundTransform& transform);
    void stopAll();
    size_t playingCount();

    // Mixes the next `frames` frames into the output and reports completed channels. The tick does
    // this with its share of time; benchmarks call it directly.
    void render(size_t frames);

  private:
    friend class SoundChannel;

    AudioEngine();
    void sync();
    void onTick();
    void remove(SoundChannel& channel);
    // Adds the channel's next `frames` frames into `mix`; true when it has finished.
    static bool mixChannel(SoundChannel& channel, float* mix, size_t frames);

    PlayerWorld world_;
    std::shared_ptr<SoundBackend> backend_;
    std::shared_ptr<AudioOutput> output_;
    SoundTransform global_;
    std::vector<std::shared_ptr<SoundChannel>> active_;
    std::vector<float> mix_;
    int64_t renderedFrames_ = 0;
};

}  // namespace platform
