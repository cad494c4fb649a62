/*
 * Shared sway behaviour for level 2's clips. On each frame, enterFramehandler pairs every clip in
 * _animations with its countdown in _allowTweens. It hands a clip to animate when the pointer
 * moves faster than MIN_SPEED, the clip's countdown is below zero and the pointer's path hits the
 * clip. fingerSwing turns the pointer's speed and its angle to the clip into a swing size.
 * startSwing turns that size into a chain of six staggered rotation tweens around the clip's base
 * rotation.
 */
#include "verdigrove/level02/SwayManager.h"

#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level02 {

using core::MouseManager;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// Degrees to radians as the swing has always turned them (not quite pi / 180).
constexpr double DEG_TO_RAD = 0.01745;
constexpr double BLUR_MOVING = 5;

}  // namespace

// Example: base 0 and swing 12 give the targets 12, -6, 3, -2, 1.5, 0, so each swing crosses rest
// and shrinks until it ends exactly on base.
std::vector<double> SwayManager::swingTargets(double base, int swing) {
    const double s = swing;
    return {base + s, base + s * -0.5, base + s * 0.25, base + s / -6, base + s * 0.125, base};
}

void SwayManager::enterFramehandler(platform::Event&) {
    const size_t n = _animations.size();
    // The loop is bounded by both vectors, so clips beyond the end of a shorter _allowTweens are
    // never tested or decremented.
    for (size_t i = 0; i < n && i < _allowTweens.size(); ++i) {
        if (MouseManager::mVel > MIN_SPEED && _allowTweens[i] < 0 &&
            MouseManager::hitLineMouseObject(_animations[i])) {
            animate(static_cast<int>(i));
        }
        // The countdown drops after the test on every frame, including the frame that started a
        // swing, so it keeps falling while nothing refills it.
        --_allowTweens[i];
    }
}

int SwayManager::fingerSwing(int index, double factor) const {
    const auto& clip = _animations.at(static_cast<size_t>(index));
    // An empty clip slot counts as rotation 0 rather than failing.
    const double rotation = clip ? clip->rotation() : 0;
    // Example: speed 10, factor 2 and a 60° gap between the pointer's direction and the clip's
    // rotation give cos ≈ 0.5, so about 10.004, truncated to 10. A 90° gap gives about 0, and gaps
    // past 90° turn the swing negative.
    const int swing = static_cast<int>(std::cos((MouseManager::mRdeg - rotation) * DEG_TO_RAD) *
                                       MouseManager::mVel * factor);
    pellvar::utils::Console::getInstance()->write(platform::cat("targetRotation:", swing));
    return swing;
}

void SwayManager::startSwing(int index, int swing, double step, bool blur) {
    const auto i = static_cast<size_t>(index);
    const auto& clip = _animations.at(i);
    if (!clip) return;
    const auto targets = swingTargets(_baseRotations.at(i), swing);
    for (size_t k = 0; k < targets.size(); ++k) {
        TweenVars vars;
        vars.ease(platform::Sine::easeInOut).shortRotation(targets[k]);
        // With step 0.3, the six tweens start at 0, 0.3, 0.6, 0.9, 1.2 and 1.5, and the last one
        // ends at 1.8.
        if (k > 0) vars.delay(step * static_cast<double>(k));
        // The blur goes on with the first tween and is cleared by the last, so it lasts for the
        // whole chain.
        if (blur && k == 0) vars.blurFilter(platform::Value::object({{"blurX", BLUR_MOVING}}));
        if (blur && k + 1 == targets.size()) vars.blurFilter(platform::Value::object({{"blurX", 0}}));
        TweenMax::to(clip, step, vars);
    }
}

}  // namespace verdigrove::level02
