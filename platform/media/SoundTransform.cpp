/*
 * Keeps volume and pan in range: the setters drop unusable values and clamp the rest, and the
 * constructor goes through them.
 */
#include "platform/media/SoundTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoundTransform::SoundTransform(double volume, double pan) {
    setVolume(volume);
    setPan(pan);
}

void SoundTransform::setVolume(double v) {
    if (!std::isfinite(v)) return;
    volume_ = std::max(0.0, v);
}

void SoundTransform::setPan(double p) {
    // Infinities pass this check and clamp to -1 or 1.
    if (std::isnan(p)) return;
    pan_ = std::clamp(p, -1.0, 1.0);
}

}  // namespace platform
