/*
 * Mixes every active sound channel into one interleaved stereo stream, paced by the player's
 * clock. Nearly every public method starts with sync(), which notices a new player world, drops
 * the old channels and global transform, sets renderedFrames_ to the clock's current time and
 * registers onTick as a ticker. onTick renders the frames the clock has moved past
 * renderedFrames_. render sums each channel through mixChannel, removes the ones that ended,
 * applies the global gains and clips, writes to the output, and only then sends "soundComplete".
 * Through friendship, the engine advances each channel's playing_, pos_, playsLeft_ and loopStart_
 * itself.
 */
#include "platform/media/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/media/Mp3SoundBackend.h"
#include "platform/media/NullAudioOutput.h"
#include "platform/runtime/Player.h"

namespace platform {

namespace {
// Output blocks are at most this long, whatever jump the clock makes.
constexpr size_t kMaxBlockFrames = SoundData::kSampleRate;
// Maps a 16-bit sample into [-1, 1): -32768 becomes -1.0 and 32767 lands just under 1.0.
constexpr float kSampleScale = 1.0f / 32768.0f;
}  // namespace

AudioEngine& AudioEngine::instance() {
    // Function-local static: built on first use, one engine for the process.
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine()
    : backend_(std::make_shared<Mp3SoundBackend>()), output_(std::make_shared<NullAudioOutput>()) {}

void AudioEngine::sync() {
    // Nothing happens until the world changes. Channels still held elsewhere are marked not
    // playing before the list is cleared, so they read as stopped.
    if (!world_.changed()) return;
    for (auto& channel : active_)
        channel->playing_ = false;
    active_.clear();
    global_ = SoundTransform();
    Player& player = Player::instance();
    // Starts the render count at the clock's present, t seconds giving round(t × kSampleRate)
    // frames, so the first tick renders only time that passes after the reset.
    renderedFrames_ = std::llround(player.time() * SoundData::kSampleRate);
    player.addTicker([this] { onTick(); });
}

void AudioEngine::setBackend(std::shared_ptr<SoundBackend> backend) {
    // With the Mp3SoundBackend fallback, backend_ is never null and backend() can dereference it
    // without a check.
    backend_ = backend ? std::move(backend) : std::make_shared<Mp3SoundBackend>();
}

SoundBackend& AudioEngine::backend() {
    return *backend_;
}

void AudioEngine::setOutput(std::shared_ptr<AudioOutput> output) {
    sync();
    // The null output keeps output_ non-null, so render writes without checking.
    output_ = output ? std::move(output) : std::make_shared<NullAudioOutput>();
}

AudioOutput& AudioEngine::output() {
    return *output_;
}

SoundTransform AudioEngine::globalTransform() {
    sync();
    return global_;
}

void AudioEngine::setGlobalTransform(const SoundTransform& transform) {
    sync();
    global_ = transform;
}

std::shared_ptr<SoundChannel> AudioEngine::start(std::shared_ptr<const SoundData> data, double startTimeMs,
                                                 int64_t loops, const SoundTransform& transform) {
    sync();
    // A null sound becomes zero frames of silence, so mixChannel always has data to read.
    if (!data) data = SoundData::silence(0);
    // NaN, infinite and negative start times all become 0 ms.
    const double ms = std::isfinite(startTimeMs) ? std::max(0.0, startTimeMs) : 0.0;
    const double maxFrames = static_cast<double>(data->frames());
    // Milliseconds become frames, rounded and capped at the sound's frame count: 1500 ms gives 1.5
    // × kSampleRate frames, and anything past the end gives frames().
    const auto startFrame =
        static_cast<int64_t>(std::min(maxFrames, std::round(ms * SoundData::kSampleRate / 1000.0)));
    auto channel = std::make_shared<SoundChannel>(std::move(data), startFrame, loops, transform);
    // The channel joins active_ here; it is first mixed by the next render.
    channel->playing_ = true;
    active_.push_back(channel);
    return channel;
}

void AudioEngine::remove(SoundChannel& channel) {
    // Does not call sync and sends no event. It matches by identity, so any shared_ptr to the same
    // channel removes it.
    channel.playing_ = false;
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [&](const auto& c) { return c.get() == &channel; }),
        active_.end());
}

void AudioEngine::stopAll() {
    sync();
    // Stopped channels get no "soundComplete"; that goes only to channels that play to their end.
    for (auto& channel : active_)
        channel->playing_ = false;
    active_.clear();
}

size_t AudioEngine::playingCount() {
    sync();
    return active_.size();
}

void AudioEngine::onTick() {
    sync();
    // When the clock has not moved forward, target is at or below renderedFrames_ and nothing is
    // rendered.
    const int64_t target = std::llround(Player::instance().time() * SoundData::kSampleRate);
    while (renderedFrames_ < target) {
        // A large jump is cut into blocks of at most one second of frames: 2.5 s gives 1 s, 1 s,
        // then 0.5 s.
        const auto frames = static_cast<size_t>(std::min<int64_t>(target - renderedFrames_, kMaxBlockFrames));
        renderedFrames_ += static_cast<int64_t>(frames);
        render(frames);
    }
}

bool AudioEngine::mixChannel(SoundChannel& channel, float* mix, size_t frames) {
    const SoundData& data = *channel.data_;
    const int64_t end = data.frames();
    const int16_t* samples = data.samples();
    // Scaling by kSampleScale is folded into the channel gains, so each sample takes one multiply
    // per side.
    const float left = static_cast<float>(channel.transform_.leftGain()) * kSampleScale;
    const float right = static_cast<float>(channel.transform_.rightGain()) * kSampleScale;
    // A silent channel still advances and loops, so its timing and completion match an audible
    // one.
    const bool audible = samples != nullptr && (left != 0 || right != 0);
    size_t done = 0;
    for (;;) {
        // The end check comes before the block-full check, so a channel that reaches its end
        // exactly as the block fills is reported finished in that same block.
        if (channel.pos_ >= end) {
            // A loop whose start lies at the end has nothing to play: the channel is done.
            if (channel.playsLeft_ <= 1 || channel.loopStart_ >= end) {
                channel.pos_ = end;
                channel.playsLeft_ = 0;
                return true;
            }
            // Each wrap uses up one play and returns to loopStart_, not to the channel's first
            // start point.
            --channel.playsLeft_;
            channel.pos_ = channel.loopStart_;
        }
        if (done == frames) return false;
        // Mixes up to whichever ends first, the block or the sound: with 1000 frames to fill and
        // 300 left, it mixes 300, wraps, then continues.
        const auto count =
            static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(frames - done), end - channel.pos_));
        if (audible) {
            float* out = mix + 2 * done;
            if (data.channels() == 1) {
                // Mono: each sample goes to both sides, scaled by the left and right gains.
                const int16_t* in = samples + channel.pos_;
                for (size_t i = 0; i < count; ++i) {
                    const float v = in[i];
                    out[2 * i] += v * left;
                    out[2 * i + 1] += v * right;
                }
            } else {
                // Stereo samples are interleaved and pos_ counts frames, so frame n starts at
                // index 2n.
                const int16_t* in = samples + 2 * channel.pos_;
                for (size_t i = 0; i < count; ++i) {
                    out[2 * i] += static_cast<float>(in[2 * i]) * left;
                    out[2 * i + 1] += static_cast<float>(in[2 * i + 1]) * right;
                }
            }
        }
        channel.pos_ += static_cast<int64_t>(count);
        done += count;
    }
}

void AudioEngine::render(size_t frames) {
    sync();
    // The reused buffer is reset to 2 × frames zeros; every channel adds into it.
    mix_.assign(2 * frames, 0.0f);
    // Finished channels are gathered and removed after the loop, because removing erases from
    // active_ and would break the iteration over it.
    std::vector<std::shared_ptr<SoundChannel>> finished;
    for (const auto& channel : active_) {
        if (mixChannel(*channel, mix_.data(), frames)) finished.push_back(channel);
    }
    for (const auto& channel : finished)
        remove(*channel);

    const float left = static_cast<float>(global_.leftGain());
    const float right = static_cast<float>(global_.rightGain());
    for (size_t i = 0; i < frames; ++i) {
        // The global gain is applied to the summed mix, then the result is clipped so the output
        // only ever gets values in [-1, 1].
        mix_[2 * i] = std::clamp(mix_[2 * i] * left, -1.0f, 1.0f);
        mix_[2 * i + 1] = std::clamp(mix_[2 * i + 1] * right, -1.0f, 1.0f);
    }
    output_->write(mix_.data(), frames);

    // Events go out after the block is written and the channels removed, so listeners see a
    // channel already gone, and any sound they start is heard from the next block.
    for (const auto& channel : finished) {
        Event complete(Event::SOUND_COMPLETE);
        channel->dispatchCaught(complete);
    }
}

}  // namespace platform
