/*
 * Holds the per-frame manager's clip list: setting one tears down the old list, sizes each counter
 * to the new one and hooks the frame pass that destroy unhooks.
 */
#include "verdigrove/core/AnimationManager.h"

namespace verdigrove::core {

AnimationManager::AnimationManager(const void*) {}

void AnimationManager::destroy() {
    _animations = Animations();
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &AnimationManager::enterFramehandler));
}

void AnimationManager::setAnimations(const Animations& value) {
    destroy();
    _animations = value;
    // Each counter gets one entry per clip, so every clip index is valid in all three.
    _allowTweens.assign(value.size(), 0);
    _baseRotations.assign(value.size(), 0);
    _targetDistances.assign(value.size(), 0);
    addEventListener(platform::Event::ENTER_FRAME,
                     platform::listener(this, &AnimationManager::enterFramehandler));
}

}  // namespace verdigrove::core
