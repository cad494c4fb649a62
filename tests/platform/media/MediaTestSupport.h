#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/SoundData.h"
#include "platform/runtime/Player.h"

namespace media_test {

inline std::filesystem::path fixtures() {
    return std::filesystem::path(VG_SOURCE_DIR) / "tests/fixtures/media";
}

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vg-media-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& relative, const std::string& bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

  private:
    std::filesystem::path path_;
};

struct Wav {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

inline uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// Reads the plain 44-byte-header PCM files our output writes, checking the header as it goes.
inline Wav readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(bytes, 20, 2), 1u);   // PCM
    EXPECT_EQ(le(bytes, 34, 2), 16u);  // bits
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const uint32_t dataBytes = le(bytes, 40, 4);
    EXPECT_EQ(le(bytes, 4, 4), 36 + dataBytes);
    EXPECT_EQ(dataBytes, bytes.size() - 44);
    wav.channels = static_cast<int>(le(bytes, 22, 2));
    wav.sampleRate = static_cast<int>(le(bytes, 24, 4));
    wav.samples.resize((bytes.size() - 44) / 2);
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(le(bytes, 44 + 2 * i, 2)));
    }
    return wav;
}

// Root mean square of one channel of interleaved samples, as a fraction of full scale.
inline double rms(const int16_t* samples, int channels, int channel, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) {
        const double v = samples[i * static_cast<size_t>(channels) + static_cast<size_t>(channel)] / 32768.0;
        sum += v * v;
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

inline double rms(const Wav& wav, int channel, size_t from, size_t count) {
    return rms(wav.samples.data(), wav.channels, channel, from, count);
}

inline double rms(const platform::SoundData& data, int channel) {
    return rms(data.samples(), data.channels(), std::min(channel, data.channels() - 1), 0,
               static_cast<size_t>(data.frames()));
}

// Frames of sound after the last non-zero sample: where the sound ended.
inline size_t lastSoundingFrame(const Wav& wav) {
    for (size_t i = wav.samples.size(); i > 0; --i) {
        if (wav.samples[i - 1] != 0) return (i - 1) / static_cast<size_t>(wav.channels);
    }
    return 0;
}

// The number of the tick running now, counted by the tests: while queued events are delivered at
// the start of a tick, the player's frameCount() still shows the previous one.
inline uint64_t& currentTick() {
    static uint64_t tick = 0;
    return tick;
}

inline void run(uint64_t ticks) {
    for (uint64_t i = 0; i < ticks; ++i) {
        ++currentTick();
        platform::Player::instance().tick();
    }
}

inline void resetPlayer() {
    platform::Player::reset();
    currentTick() = 0;
}

// Puts the player, the mixer and the packaged data in a known state (the fixtures are "data/…"),
// and restores them after.
class MediaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetPlayer();
        platform::AudioEngine::instance().setBackend(nullptr);
        platform::AudioEngine::instance().setOutput(nullptr);
        savedDataDirectory_ = platform::File::dataDirectory();
        platform::File::setDataDirectory(fixtures());
    }
    void TearDown() override {
        platform::AudioEngine::instance().setBackend(nullptr);
        platform::AudioEngine::instance().setOutput(nullptr);
        platform::File::setDataDirectory(savedDataDirectory_);
        resetPlayer();
    }

  private:
    std::filesystem::path savedDataDirectory_;
};

}  // namespace media_test
