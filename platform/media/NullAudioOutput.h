#pragma once

#include <cstdint>

#include "platform/media/AudioOutput.h"

namespace platform {

// The default output, headless and in tests: counts what it is given and drops it.
class NullAudioOutput : public AudioOutput {
  public:
    void write(const float*, size_t frames) override { frames_ += static_cast<int64_t>(frames); }
    int64_t framesWritten() const { return frames_; }

  private:
    int64_t frames_ = 0;
};

}  // namespace platform
