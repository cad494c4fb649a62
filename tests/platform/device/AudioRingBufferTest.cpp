/*
 * Checks AudioRingBuffer, built from a capacity and a start level in frames, as the hand-off
 * between a writer of stereo float frames and a device that pulls them. The device hears silence
 * until the start level is buffered, and again after the ring runs dry. A write into a full ring
 * drops whatever does not fit. droppedFrames counts the dropped frames and missingFrames counts
 * the frames of silence given in a shortfall. The last two tests pull from a reader thread and
 * feed the ring from AudioEngine as an AudioOutput.
 */
#include "platform/device/AudioRingBuffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/media/AudioEngine.h"
#include "platform/media/SoundData.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

// Stereo frames whose left sample is the frame's number from `first`, never 0, so a pull shows
// exactly which frames it got; the right side is its negative.
std::vector<float> numbered(size_t first, size_t frames) {
    std::vector<float> out;
    for (size_t i = 0; i < frames; ++i) {
        out.push_back(static_cast<float>(first + i));
        out.push_back(-static_cast<float>(first + i));
    }
    return out;
}

// Starts every sample at 99 rather than 0, so a sample that pull leaves unwritten is not mistaken
// for silence.
std::vector<float> pulled(AudioRingBuffer& ring, size_t frames) {
    std::vector<float> out(2 * frames, 99.0f);
    ring.pull(out.data(), frames);
    return out;
}

std::vector<float> silence(size_t frames) {
    return std::vector<float>(2 * frames, 0.0f);
}

std::vector<float> concat(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(AudioRingBufferTest, PlaysInOrderAcrossTheWrapOnceTheStartLevelIsBuffered) {
    // Capacity 10 frames with a start level of 4: after the three frames below, pull still waits
    // and leaves them in the ring.
    AudioRingBuffer ring(10, 4);
    ring.write(numbered(1, 3).data(), 3);
    EXPECT_EQ(pulled(ring, 2), silence(2));  // not enough yet: the device waits in silence
    ring.write(numbered(4, 3).data(), 3);
    // Six frames are now buffered, at least the 4 needed, so the pull plays the oldest five,
    // frames 1 to 5, and frame 6 stays behind.
    EXPECT_EQ(pulled(ring, 5), numbered(1, 5));
    for (size_t first = 7; first < 40; first += 6) {
        ring.write(numbered(first, 6).data(), 6);
        // Each round buffers 7 frames, the leftover one plus six new, and pulls 6, so frame first
        // - 1 leads and the positions go round the 10-frame ring several times.
        EXPECT_EQ(pulled(ring, 6), numbered(first - 1, 6));
    }
    EXPECT_EQ(ring.droppedFrames(), 0u);
    EXPECT_EQ(ring.missingFrames(), 0u);
}

TEST(AudioRingBufferTest, AnUnderrunIsSilenceThenWaitsForTheStartLevelWithoutReplaying) {
    AudioRingBuffer ring(10, 4);
    ring.write(numbered(1, 5).data(), 5);
    EXPECT_EQ(pulled(ring, 8), concat(numbered(1, 5), silence(3)));
    EXPECT_EQ(ring.missingFrames(), 3u);
    // The underrunning pull consumed frames 1 to 5, so only 6 and 7 are buffered now.
    ring.write(numbered(6, 2).data(), 2);
    EXPECT_EQ(pulled(ring, 4), silence(4));  // below the start level again
    ring.write(numbered(8, 2).data(), 2);
    EXPECT_EQ(pulled(ring, 4), numbered(6, 4));  // the newest frames, none heard before
    EXPECT_EQ(pulled(ring, 3), silence(3));
}

TEST(AudioRingBufferTest, AnOverrunDropsWhatDoesNotFitWithoutWaiting) {
    AudioRingBuffer ring(8, 2);
    ring.write(numbered(1, 6).data(), 6);
    ring.write(numbered(7, 6).data(), 6);  // a full ring: the writer goes on at once
    // Capacity 8: the first write fills 6, the second fits frames 7 and 8 and drops 9 to 12, four
    // frames.
    EXPECT_EQ(ring.droppedFrames(), 4u);
    EXPECT_EQ(ring.bufferedFrames(), 8u);
    EXPECT_EQ(pulled(ring, 10), concat(numbered(1, 8), silence(2)));
    ring.write(numbered(20, 3).data(), 3);
    EXPECT_EQ(pulled(ring, 3), numbered(20, 3));  // never the dropped frames 9 to 12
}

TEST(AudioRingBufferTest, AReaderThreadGetsFramesInOrderOrSilenceNeverTwice) {
    AudioRingBuffer ring(256, 64);
    constexpr size_t kFrames = 200'000;
    std::atomic<bool> done{false};
    std::vector<float> heard;
    std::thread reader([&] {
        std::vector<float> block(2 * 97);
        while (!done.load()) {
            ring.pull(block.data(), 97);
            for (size_t i = 0; i < 97; ++i) {
                // Only nonzero left samples are frame numbers; zeros are the silence a pull gives
                // while the ring waits.
                if (block[2 * i] != 0) heard.push_back(block[2 * i]);
                // Holds for silence too, since a right sample of 0 equals -0.
                EXPECT_EQ(block[2 * i + 1], -block[2 * i]);
            }
        }
    });
    // Blocks of 50 frames numbered 1 to 200000, each written once at most 210 frames are buffered,
    // so a write can pass the 256-frame capacity by up to 4 frames.
    for (size_t first = 1; first <= kFrames; first += 50) {
        ring.write(numbered(first, 50).data(), 50);
        // Mostly room for the next block; now and then not, which the ring must survive too.
        while (ring.bufferedFrames() > 210)
            std::this_thread::yield();
    }
    done = true;
    reader.join();
    ASSERT_FALSE(heard.empty());
    for (size_t i = 1; i < heard.size(); ++i)
        ASSERT_LT(heard[i - 1], heard[i]) << "at " << i;
    // Accounts for every written frame: heard, dropped or still waiting in the ring.
    EXPECT_EQ(heard.size() + ring.droppedFrames() + ring.bufferedFrames(), kFrames);
}

TEST(AudioRingBufferTest, TheDevicePullsExactlyWhatTheMixerMixed) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 8000; ++i) {
        samples.push_back(static_cast<int16_t>(20000 * std::sin(i * 0.01)));
        samples.push_back(static_cast<int16_t>(i * 3 - 12000));
    }
    const auto data = std::make_shared<SoundData>(2, samples);
    struct Recorder : AudioOutput {
        std::vector<float> samples;
        void write(const float* interleaved, size_t frames) override {
            samples.insert(samples.end(), interleaved, interleaved + 2 * frames);
        }
    };
    // The same mix twice, from a fresh world each time: once recorded, once through the ring.
    const auto mix = [&](std::shared_ptr<AudioOutput> output) {
        Player::reset();
        AudioEngine::instance().setOutput(output);
        AudioEngine::instance().start(data, 0, 2, SoundTransform(1.5, -0.25));
        for (int block = 0; block < 5; ++block)
            AudioEngine::instance().render(1764);
        AudioEngine::instance().setOutput(nullptr);
    };
    auto recorder = std::make_shared<Recorder>();
    mix(recorder);
    // Capacity 5 × 1764 holds all five rendered blocks, so nothing is dropped, and the start level
    // of 2 × 1764 is passed before the first pull.
    auto ring = std::make_shared<AudioRingBuffer>(5 * 1764, 2 * 1764);
    mix(ring);

    std::vector<float> device;
    // Twenty pulls of 441 frames drain exactly the 8820 frames mixed.
    for (int i = 0; i < 5 * 1764 / 441; ++i)
        device = concat(device, pulled(*ring, 441));
    EXPECT_EQ(device, recorder->samples);
    EXPECT_EQ(pulled(*ring, 441), silence(441));
}
