/*
 * Plays stereo 32-bit floats at the mixer's sample rate on SDL's default output, fed from a shared
 * ring buffer. The constructor opens the device and unpauses it; SDL's audio thread then calls
 * callback, which pulls frames from the ring. The destructor closes the device before quitting the
 * subsystem.
 */
#include "platform/device/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/core/Error.h"
#include "platform/media/SoundData.h"

namespace platform {

std::shared_ptr<AudioRingBuffer> SdlAudioDevice::makeRing() {
    return std::make_shared<AudioRingBuffer>(kCapacityFrames, kStartFrames);
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<AudioRingBuffer> ring) : ring_(std::move(ring)) {
    if (!ring_) throw ArgumentError("SdlAudioDevice: no ring buffer");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error(std::string("no audio device: ") + SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = SoundData::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts whatever the card wants, so the callback always sees our format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        const std::string why = SDL_GetError();
        // The subsystem was initialised above, so a failed open must release it before throwing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("no audio device: " + why);
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    // A frame is two floats, so a request of 4096 bytes asks for 512 frames.
    const auto frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
    static_cast<SdlAudioDevice*>(self)->ring_->pull(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
