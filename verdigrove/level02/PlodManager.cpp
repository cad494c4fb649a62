/*
 * Keeps one shared PlodManager, made on the first `instance` call and dropped by `resetInstance`,
 * and turns a finger's swing into a clamped fruit jiggle.
 */
#include "verdigrove/level02/PlodManager.h"

#include <algorithm>

namespace verdigrove::level02 {

PlodManager::PlodManager(SingletonLock) : SwayManager(&SINGLETON_LOCK) {}

std::shared_ptr<PlodManager> PlodManager::instance() {
    if (!_instance) _instance = std::make_shared<PlodManager>(SINGLETON_LOCK);
    return _instance;
}

void PlodManager::resetInstance() {
    if (_instance) _instance->destroy();
    _instance = nullptr;
}

void PlodManager::animate(int index) {
    // `at` throws on an index outside `_allowTweens`.
    _allowTweens.at(static_cast<size_t>(index)) = PAUSE_FRAMES;
    // A swing of 35 becomes 20, and one of -50 becomes -20.
    const int swing = std::clamp(fingerSwing(index, -2), -MAX_ROTATION, MAX_ROTATION);
    startSwing(index, swing, STEP_SECONDS, true);
}

}  // namespace verdigrove::level02
