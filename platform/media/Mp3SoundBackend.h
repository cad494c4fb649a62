#pragma once

#include "platform/media/SoundBackend.h"

namespace platform {

// Decodes the packaged ".mp3" files with libmpg123; urls are packaged paths ("data/sound/…", see File).
// Strict about damage: a file that is not MPEG audio, or that breaks off into garbage, fails as a whole
// rather than playing noise.
class Mp3SoundBackend : public SoundBackend {
  public:
    // Longer sounds are refused (nothing the game ships comes close; it bounds memory).
    static constexpr int64_t kMaxSeconds = 30 * 60;

    int64_t size(const std::string& url) override;
    std::shared_ptr<const SoundData> decode(const std::string& url) override;
};

}  // namespace platform
