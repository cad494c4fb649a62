#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/media/AudioOutput.h"

namespace platform {

// Writes what the game plays to a 16-bit stereo WAV file, in virtual-clock time. The header is
// brought up to date after every block, so the file is whole even if the program is killed.
class WavFileOutput : public AudioOutput {
  public:
    // Throws IOError when the file cannot be created.
    explicit WavFileOutput(const std::string& path);
    ~WavFileOutput() override;
    WavFileOutput(const WavFileOutput&) = delete;
    WavFileOutput& operator=(const WavFileOutput&) = delete;

    void write(const float* interleaved, size_t frames) override;
    int64_t framesWritten() const { return frames_; }
    const std::string& path() const { return path_; }

  private:
    void writeHeader();

    std::string path_;
    std::FILE* file_ = nullptr;
    int64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace platform
