#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/SoundData.h"

namespace platform {

// Turns a sound's url into samples. Sound calls it when a load is delivered (the tick after
// `load`), so a backend may work synchronously.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;

    // Size in bytes of what `url` names, or 0 when it cannot be read (bytesTotal while loading).
    virtual int64_t size(const std::string& url) = 0;
    // The decoded sound; throws IOError saying why when it is missing or does not decode.
    virtual std::shared_ptr<const SoundData> decode(const std::string& url) = 0;
};

}  // namespace platform
