#pragma once

#include "platform/media/SoundTransform.h"

namespace platform {

// The runtime's global sound controls: a transform applied on top of every channel, and stopping
// everything at once.
class SoundMixer {
  public:
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& transform);
    static void stopAll();
};

}  // namespace platform
