/*
 * Keeps level 2's one bush swayer, a SwayManager reached through instance(); the private lock type
 * means only this class can construct it. animate restarts a bush's rest counter and swings it by
 * the finger's swing, clamped to ±maxRotation; for example a swing of 30 with maxRotation 12 gives
 * 12.
 */
#include "verdigrove/level02/BezManager.h"

#include <algorithm>

namespace verdigrove::level02 {

BezManager::BezManager(SingletonLock) : SwayManager(&SINGLETON_LOCK) {}

std::shared_ptr<BezManager> BezManager::instance() {
    if (!_instance) _instance = std::make_shared<BezManager>(SINGLETON_LOCK);
    return _instance;
}

void BezManager::resetInstance() {
    if (_instance) _instance->destroy();
    _instance = nullptr;
}

void BezManager::animate(int index) {
    // at() throws for an index outside the bushes handed over.
    _allowTweens.at(static_cast<size_t>(index)) = PAUSE_FRAMES;
    // While maxRotation is 0, the clamp yields 0, so the bush does not move.
    const int swing = std::clamp(fingerSwing(index, -1), -maxRotation, maxRotation);
    startSwing(index, swing, STEP_SECONDS, false);
}

}  // namespace verdigrove::level02
