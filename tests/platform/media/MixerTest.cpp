/*
 * Checks the sound mixer by recording its output to a WAV file through WavFileOutput and comparing
 * the samples with the fixture tones decoded straight by Mp3SoundBackend. The tests cover how
 * volume, pan and global volume scale the level, how loud channels add and clip, loops and start
 * offsets, position and completion timing on a FakeSoundBackend, stop and stopAll, volume changes
 * between ticks, and a player reset. Each tick advances the audio by 44100 / frame rate frames,
 * and the expected counts below are worked from that figure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/media/Mp3SoundBackend.h"
#include "platform/media/NullAudioOutput.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"
#include "platform/media/WavFileOutput.h"

using namespace platform;
using media_test::MediaTest;
using media_test::TempDir;

namespace {

// 0.5 s × 44100 = 22050 frames.
constexpr size_t kToneFrames = 22050;    // the fixtures are half a second long
// At 25 ticks a second, 44100 / 25 = 1764 frames each tick.
constexpr size_t kFramesPerTick = 1764;  // 44,100 / 25

class MixerTest : public MediaTest {
  protected:
    std::shared_ptr<Sound> loaded(const std::string& url) {
        auto sound = std::make_shared<Sound>();
        // One tick lets the load finish before the length is checked.
        sound->load(URLRequest(url));
        media_test::run(1);
        EXPECT_GT(sound->length(), 0) << url;
        // Back to a clean clock so that the channel starts at the first frame of the recording.
        media_test::resetPlayer();
        return sound;
    }

    // Records `ticks` ticks of what the mixer plays, with `setup` run before the first.
    media_test::Wav record(int ticks, const std::function<void()>& setup) {
        // The folder is named after the current test and is removed when record returns, after the
        // file has been read.
        TempDir dir;
        const auto file = dir.path() / "out.wav";
        AudioEngine::instance().setOutput(std::make_shared<WavFileOutput>(file.string()));
        setup();
        media_test::run(static_cast<uint64_t>(ticks));
        AudioEngine::instance().setOutput(nullptr);
        auto wav = media_test::readWav(file);
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_EQ(wav.channels, 2);
        // For example, 15 ticks give 15 × 1764 = 26460 frames.
        EXPECT_EQ(wav.frames(), static_cast<size_t>(ticks) * kFramesPerTick);
        return wav;
    }

    static std::shared_ptr<const SoundData> reference(const std::string& file) {
        // Decoded outside the mixer, this serves as the reference the mixed output is measured
        // against.
        return Mp3SoundBackend().decode(file);
    }
};

TEST_F(MixerTest, LevelFollowsVolumePanAndGlobalVolume) {
    struct Case {
        const char* file;
        double volume, pan, global;
    };
    const std::vector<Case> cases = {
        {"data/tone-mono.mp3", 1, 0, 1},      {"data/tone-mono.mp3", 0.5, 0, 1},
        {"data/tone-mono.mp3", 1, -0.5, 1},   {"data/tone-mono.mp3", 1, 1, 1},
        {"data/tone-mono.mp3", 1.5, 0, 0.5},  {"data/tone-mono.mp3", 0.8, 0.25, 0.5},
        {"data/tone-stereo.mp3", 1, 0, 1},    {"data/tone-stereo.mp3", 1, 0.5, 0.5},
        {"data/tone-stereo.mp3", 0.4, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " volume " + std::to_string(c.volume) + " pan " +
                     std::to_string(c.pan) + " global " + std::to_string(c.global));
        const auto ref = reference(c.file);
        ASSERT_EQ(ref->frames(), static_cast<int64_t>(kToneFrames));
        auto sound = loaded(c.file);
        auto wav = record(15, [&] {
            SoundMixer::setSoundTransform(SoundTransform(c.global, 0));
            sound->play(0, 0, SoundTransform(c.volume, c.pan));
        });
        // Pan only lowers the opposite side. For volume 0.8, pan 0.25 and global 0.5, the left
        // level is rms × 0.8 × 0.75 × 0.5 = 0.3 rms, and the right is rms × 0.8 × 0.5 = 0.4 rms.
        const double expectLeft =
            media_test::rms(*ref, 0) * c.volume * (c.pan > 0 ? 1 - c.pan : 1) * c.global;
        const double expectRight =
            media_test::rms(*ref, 1) * c.volume * (c.pan < 0 ? 1 + c.pan : 1) * c.global;
        // Measured over the tone's 22050 frames only, with the silence after it checked
        // separately.
        EXPECT_NEAR(media_test::rms(wav, 0, 0, kToneFrames), expectLeft, 0.002);
        EXPECT_NEAR(media_test::rms(wav, 1, 0, kToneFrames), expectRight, 0.002);
        // and silence once the half second is over
        EXPECT_EQ(media_test::rms(wav, 0, kToneFrames, wav.frames() - kToneFrames), 0);
    }
    // the measured reference itself is the tone that was encoded
    EXPECT_NEAR(media_test::rms(*reference("data/tone-stereo.mp3"), 0), 0.5 / std::sqrt(2.0), 0.005);
    EXPECT_NEAR(media_test::rms(*reference("data/tone-stereo.mp3"), 1), 0.25 / std::sqrt(2.0), 0.005);
}

TEST_F(MixerTest, LoudChannelsAddUpAndClipWithoutWrapping) {
    const auto ref = reference("data/tone-mono.mp3");
    auto sound = loaded("data/tone-mono.mp3");
    auto wav = record(13, [&] {
        // Both channels start on the same tick, so their samples add frame by frame.
        sound->play(0, 0, SoundTransform(3));
        sound->play(0, 0, SoundTransform(1.5));  // 4.5 times a 0.5 tone: far past full scale
    });
    int clipped = 0;
    for (size_t i = 0; i < kToneFrames; ++i) {
        // Full scale in the output is 32767, hence the factor 32767 / 32768. The clamp is
        // symmetric, so a sample that wrapped would land far from the expected value instead of at
        // ±32767.
        const int expected = std::clamp(
            static_cast<int>(std::lround(ref->samples()[i] * 4.5 * 32767.0 / 32768.0)), -32767, 32767);
        // samples[2 * i] is the left channel of frame i.
        ASSERT_NEAR(wav.samples[2 * i], expected, 2) << "frame " << i;
        if (std::abs(expected) == 32767) ++clipped;
    }
    // More than 10000 of the 22050 frames sit at full scale.
    EXPECT_GT(clipped, 10000);
}

TEST_F(MixerTest, LoopsAndStartOffsetsPlayTheRightSamples) {
    const auto ref = reference("data/tone-mono.mp3");
    struct Case {
        double startMs;
        int loops;
        size_t startFrame;
        size_t plays;
    };
    // A start of 250 ms is frame 11025 (250 × 44.1), and 100 ms is frame 4410. Loops 0 and 1 both
    // play once.
    for (const Case& c : {Case{0, 0, 0, 1}, Case{0, 1, 0, 1}, Case{0, 3, 0, 3}, Case{250, 2, 11025, 2},
                          Case{100, 1, 4410, 1}}) {
        SCOPED_TRACE("start " + std::to_string(c.startMs) + " loops " + std::to_string(c.loops));
        auto sound = loaded("data/tone-mono.mp3");
        auto wav = record(45, [&] { sound->play(c.startMs, c.loops); });
        // Every play restarts at the start offset, not at frame 0. For example, a 250 ms start
        // with 2 plays gives 2 × 11025 = 22050 frames.
        const size_t segment = kToneFrames - c.startFrame;
        for (size_t i = 0; i < segment * c.plays; ++i) {
            const int expected =
                static_cast<int>(std::lround(ref->samples()[c.startFrame + i % segment] * 32767.0 / 32768.0));
            ASSERT_NEAR(wav.samples[2 * i], expected, 1) << "frame " << i;
        }
        // The sound must end within 50 frames before the expected end.
        EXPECT_LT(media_test::lastSoundingFrame(wav), segment * c.plays);
        EXPECT_GT(media_test::lastSoundingFrame(wav), segment * c.plays - 50);
    }
}

TEST_F(MixerTest, PositionAndCompletionFollowTheClock) {
    auto fake = std::make_shared<FakeSoundBackend>();
    // Length 500 ms, or 22050 frames at 44100.
    fake->setLength("half.mp3", 500);
    AudioEngine::instance().setBackend(fake);
    struct Case {
        double startMs;
        int loops;
        // (0, 0): 22050 / 1764 = 12.5, so it completes in tick 13. (0, 3): 66150 / 1764 = 37.5, so
        // tick 38. (250, 2): two plays of 11025 frames, so tick 13. (600, 5): the start lies past
        // the end, so it completes in tick 1.
        uint64_t completeTick;  // 22,050 frames per play, 1,764 per tick
    };
    for (const Case& c : {Case{0, 0, 13}, Case{0, 3, 38}, Case{250, 2, 13}, Case{600, 5, 1}}) {
        SCOPED_TRACE("start " + std::to_string(c.startMs) + " loops " + std::to_string(c.loops));
        auto sound = loaded("half.mp3");
        auto channel = sound->play(c.startMs, c.loops);
        std::vector<uint64_t> completions;
        channel->addEventListener(Event::SOUND_COMPLETE,
                                  [&](Event&) { completions.push_back(media_test::currentTick()); });
        media_test::run(2);
        if (c.completeTick > 2) {
            // Two ticks are 80 ms. For example, a 250 ms start sits at 330 ms.
            EXPECT_NEAR(channel->position(), std::fmod(c.startMs + 80, 500), 1e-9);
            EXPECT_TRUE(channel->playing());
        }
        media_test::run(50);
        EXPECT_EQ(completions, std::vector<uint64_t>{c.completeTick});
        EXPECT_FALSE(channel->playing());
        // After completion the position rests at the full length, whatever the start.
        EXPECT_DOUBLE_EQ(channel->position(), 500);
    }
}

TEST_F(MixerTest, StopSilencesWithoutCompletion) {
    AudioEngine::instance().setBackend(std::make_shared<FakeSoundBackend>());
    auto sound = loaded("a.mp3");
    auto a = sound->play();
    auto b = sound->play(0, 100000000);  // "runs on"
    auto c = sound->play();
    int completions = 0;
    for (auto& ch : {a, b, c})
        ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completions; });
    media_test::run(5);
    a->stop();
    // 5 ticks × 40 ms = 200 ms. The position then stays frozen after stop.
    EXPECT_DOUBLE_EQ(a->position(), 200);
    media_test::run(5);
    EXPECT_DOUBLE_EQ(a->position(), 200);
    // b and c still play after a stops.
    EXPECT_EQ(AudioEngine::instance().playingCount(), 2u);
    media_test::run(1000);      // 40 s: a thousand-second channel is still going round
    EXPECT_EQ(completions, 1);  // c only
    EXPECT_TRUE(b->playing());
    EXPECT_GE(b->position(), 0);
    EXPECT_LT(b->position(), 1000);
    // stopAll ends b without firing a completion.
    SoundMixer::stopAll();
    EXPECT_FALSE(b->playing());
    media_test::run(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerTest, VolumeChangesApplyFromTheNextTick) {
    const auto ref = reference("data/tone-mono.mp3");
    auto sound = loaded("data/tone-mono.mp3");
    std::shared_ptr<SoundChannel> channel;
    int ticks = 0;
    auto wav = record(12, [&] {
        channel = sound->play(0, 0, SoundTransform(0.5));
        Player::instance().addTicker([&] {
            // Up to and including tick 5 the channel plays at 0.5, and from tick 6 at 1. The
            // measurements below compare the first five ticks with the next five.
            if (++ticks == 5) channel->setVolume(1);  // after the mixer's share of tick 5
        });
    });
    const double level = media_test::rms(*ref, 0);
    // the tween kit reaches volume and pan by name
    NumericProperties& properties = *channel;
    // volume reads 1.0, the value the setVolume call at tick 5 left.
    EXPECT_EQ(properties.numericProperty("volume"), 1.0);
    EXPECT_TRUE(properties.setNumericProperty("pan", -0.25));
    // Setting pan by name changes only the pan.
    EXPECT_EQ(channel->soundTransform(), SoundTransform(1, -0.25));
    // Names other than volume and pan are refused for writing and read as nullopt.
    EXPECT_FALSE(properties.setNumericProperty("alpha", 1));
    EXPECT_EQ(properties.numericProperty("alpha"), std::nullopt);
    EXPECT_NEAR(media_test::rms(wav, 0, 0, 5 * kFramesPerTick), level * 0.5, 0.003);
    EXPECT_NEAR(media_test::rms(wav, 0, 5 * kFramesPerTick, 5 * kFramesPerTick), level, 0.003);
}

TEST_F(MixerTest, APlayerResetIsANewWorld) {
    auto fake = std::make_shared<FakeSoundBackend>();
    AudioEngine::instance().setBackend(fake);
    auto sound = loaded("a.mp3");
    SoundMixer::setSoundTransform(SoundTransform(0.5));
    auto old = sound->play();
    media_test::run(3);
    media_test::resetPlayer();
    // A reset stops old channels and brings the global volume back to 1.
    EXPECT_FALSE(old->playing());
    EXPECT_EQ(SoundMixer::soundTransform().volume(), 1);
    EXPECT_EQ(AudioEngine::instance().playingCount(), 0u);

    // At 24 frames a second a tick is 1,837.5 frames: the mixer follows the clock without drift.
    Player::reset(PlayerConfig{1024, 640, 24});
    media_test::currentTick() = 0;
    auto output = std::make_shared<NullAudioOutput>();
    AudioEngine::instance().setOutput(output);
    auto fresh = sound->play();
    std::vector<uint64_t> completions;
    fresh->addEventListener(Event::SOUND_COMPLETE,
                            [&](Event&) { completions.push_back(media_test::currentTick()); });
    media_test::run(1);
    // The first tick writes 1838 frames. After 48 ticks the total is exactly 2 × 44100 = 88200, so
    // the rounding does not add up over time.
    EXPECT_EQ(output->framesWritten(), 1838);
    media_test::run(47);
    // Completion at tick 24, one second at 24 ticks a second, shows a.mp3 lasts one second on this
    // fake.
    EXPECT_EQ(completions, std::vector<uint64_t>{24});  // one second
    EXPECT_EQ(output->framesWritten(), 2 * 44100);
}

TEST(SoundTransformTest, KeepsVolumeAndPanInRange) {
    // Volumes above 1 are kept as they are.
    SoundTransform t(2, 0);
    t.setPan(-3);
    EXPECT_EQ(t.pan(), -1);
    t.setVolume(-1);
    EXPECT_EQ(t.volume(), 0);
    t.setVolume(4.5);
    // NaN is ignored and the previous volume stays.
    t.setVolume(std::nan(""));
    EXPECT_EQ(t.volume(), 4.5);
    t.setPan(0.25);
    // With pan 0.25 the left gain is 4.5 × 0.75 = 3.375 and the right keeps the full 4.5.
    EXPECT_DOUBLE_EQ(t.leftGain(), 4.5 * 0.75);
    EXPECT_DOUBLE_EQ(t.rightGain(), 4.5);
}

}  // namespace
