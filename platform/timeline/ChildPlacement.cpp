/*
 * Works out a placed child's state at a given frame from its keyframes, which are sorted by frame.
 * A key's state holds until the next key. If that key tweens, its numeric fields are blended
 * linearly toward the next key.
 */
#include "platform/timeline/ChildPlacement.h"

#include <algorithm>

namespace platform {

bool ChildPlacement::tweened() const {
    return std::any_of(keys.begin(), keys.end(), [](const Keyframe& k) { return k.tween; });
}

Keyframe ChildPlacement::stateAt(int frame) const {
    // With no keys, the result is a default state stamped with the asked frame.
    if (keys.empty()) return Keyframe{frame};
    // Finds the first key after the frame, and the key before it governs. Example: keys at frame 1
    // (tween, x 0) and frame 11 (x 100), asked for frame 6, give t = 0.5 and x 50.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const Keyframe& k) { return f < k.frame; });
    if (next == keys.begin()) return keys.front();
    const Keyframe& from = *(next - 1);
    if (!from.tween || next == keys.end()) return from;
    const Keyframe& to = *next;
    const double t = static_cast<double>(frame - from.frame) / static_cast<double>(to.frame - from.frame);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    // Copying the earlier key keeps its visible and tween flags, which are not blended.
    Keyframe k = from;
    k.frame = frame;
    k.x = mix(from.x, to.x);
    k.y = mix(from.y, to.y);
    k.scaleX = mix(from.scaleX, to.scaleX);
    k.scaleY = mix(from.scaleY, to.scaleY);
    k.rotation = mix(from.rotation, to.rotation);
    k.alpha = mix(from.alpha, to.alpha);
    return k;
}

}  // namespace platform
