/*
 * Static forwards to the audio engine singleton; SoundMixer itself keeps no state.
 */
#include "platform/media/SoundMixer.h"

#include "platform/media/AudioEngine.h"

namespace platform {

SoundTransform SoundMixer::soundTransform() {
    return AudioEngine::instance().globalTransform();
}

void SoundMixer::setSoundTransform(const SoundTransform& transform) {
    AudioEngine::instance().setGlobalTransform(transform);
}

void SoundMixer::stopAll() {
    AudioEngine::instance().stopAll();
}

}  // namespace platform
