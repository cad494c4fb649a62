/*
 * Records float stereo audio as 16-bit PCM WAV. The constructor creates the file and writes a
 * header for zero frames. Each write appends the converted samples, rewrites the header with the
 * new total and flushes. Once a write has failed, all later writes are ignored.
 */
#include "platform/media/WavFileOutput.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/media/SoundData.h"

namespace platform {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr uint32_t kHeaderBytes = 44;

// Little-endian, as WAV requires: low byte first.
void put16(unsigned char* at, uint16_t v) {
    at[0] = static_cast<unsigned char>(v & 0xFF);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

WavFileOutput::WavFileOutput(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw IOError("cannot create " + path + ": " + std::strerror(errno));
    writeHeader();
}

WavFileOutput::~WavFileOutput() {
    if (file_) std::fclose(file_);
}

void WavFileOutput::writeHeader() {
    // A WAV file cannot describe more than 4 GiB of data; past that the sizes stay at the limit.
    const uint64_t dataBytes64 = static_cast<uint64_t>(frames_) * kChannels * kBytesPerSample;
    // The 64-bit product cannot overflow. Capping at 0xFFFFFFFF minus 44 keeps the RIFF size (36
    // plus data) within 32 bits as well.
    const uint32_t dataBytes =
        static_cast<uint32_t>(std::min<uint64_t>(dataBytes64, 0xFFFFFFFFu - kHeaderBytes));
    std::array<unsigned char, kHeaderBytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size counts everything after its own field: the 36 bytes that follow it in the
    // header, plus the data.
    put32(h.data() + 4, 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(h.data() + 16, 16);
    put16(h.data() + 20, 1);
    put16(h.data() + 22, kChannels);
    put32(h.data() + 24, SoundData::kSampleRate);
    // The byte rate, from the sample rate times 2 channels times 2 bytes per sample.
    put32(h.data() + 28, SoundData::kSampleRate * kChannels * kBytesPerSample);
    put16(h.data() + 32, kChannels * kBytesPerSample);
    put16(h.data() + 34, 8 * kBytesPerSample);
    std::memcpy(h.data() + 36, "data", 4);
    put32(h.data() + 40, dataBytes);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h.data(), 1, h.size(), file_);
    // Seeking back to the end makes the next block of samples append after the data, not over the
    // header.
    std::fseek(file_, 0, SEEK_END);
}

void WavFileOutput::write(const float* interleaved, size_t frames) {
    if (!file_ || failed_ || frames == 0) return;
    std::vector<unsigned char> bytes(frames * kChannels * kBytesPerSample);
    for (size_t i = 0; i < frames * kChannels; ++i) {
        // Samples are clamped to -1..1 and then scaled. Example: 0.5 gives lround(16383.5) =
        // 16384, and -1 gives -32767.
        const float v = std::fmax(-1.0f, std::fmin(1.0f, interleaved[i]));
        // Going through int16_t keeps the two's-complement bit pattern of negative samples.
        put16(bytes.data() + 2 * i, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        failed_ = true;
        Log::write("Audio output: writing " + path_ + " failed; the rest of the sound is not recorded");
        return;
    }
    // Frames are counted only after the whole block has been written.
    frames_ += static_cast<int64_t>(frames);
    writeHeader();
    std::fflush(file_);
}

}  // namespace platform
