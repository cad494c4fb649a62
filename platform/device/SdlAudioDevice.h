#pragma once

#include <cstdint>
#include <memory>

#include "platform/device/AudioRingBuffer.h"

namespace platform {

// The sound card: an SDL audio device playing stereo floats at the mixer's rate, pulled from a ring
// buffer on SDL's audio thread. Install the ring as the AudioEngine's output; the device never
// touches the mixer. Closing the device (the destructor) stops the pulls before the ring may go.
class SdlAudioDevice {
  public:
    // About 70 ms between the mixer and the speaker: the ring starts playing once this much is
    // buffered (two frames of the clock at 25 fps), on top of the device's own small buffer.
    static constexpr size_t kStartFrames = 2 * 1764;
    static constexpr size_t kCapacityFrames = 3 * 1764;
    static constexpr uint16_t kDeviceFrames = 512;

    static std::shared_ptr<AudioRingBuffer> makeRing();

    // Opens and starts the default device; throws platform::Error saying why it cannot.
    explicit SdlAudioDevice(std::shared_ptr<AudioRingBuffer> ring);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  private:
    static void callback(void* self, uint8_t* stream, int bytes);

    std::shared_ptr<AudioRingBuffer> ring_;
    uint32_t device_ = 0;
};

}  // namespace platform
