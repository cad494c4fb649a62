/*
 * Runs the strand field as one shared sprite. setChloupky replaces the strands and registers a
 * single enter-frame listener. Each frame, that listener measures every strand's distance from the
 * pointer target and holds or releases the strand. destroy clears the strands and removes the
 * listener.
 */
#include "verdigrove/level01/ChloupkyManager.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level01 {

using core::MouseManager;
using platform::TweenMax;

ChloupkyManager::ChloupkyManager(SingletonLock) : StrandField(false) {}

ChloupkyManager::~ChloupkyManager() = default;

std::shared_ptr<ChloupkyManager> ChloupkyManager::instance() {
    // SingletonLock is private to the class, so only this function can build the instance.
    if (!_instance) _instance = std::make_shared<ChloupkyManager>(SINGLETON_LOCK);
    return _instance;
}

void ChloupkyManager::resetInstance() {
    if (_instance) _instance->destroy();
    _instance = nullptr;
}

void ChloupkyManager::destroy() {
    clearStrands();
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &ChloupkyManager::enterFramehandler));
}

void ChloupkyManager::setChloupky(const std::vector<Strand>& value) {
    // destroy empties the old strands so that value replaces them instead of adding to them; it
    // also removes the listener, which is added again below.
    destroy();
    for (const auto& h : value)
        addStrand(h);
    setMaxDistance(120);
    // The guard keeps a second listener from being registered.
    if (!hasEventListener(platform::Event::ENTER_FRAME)) {
        addEventListener(platform::Event::ENTER_FRAME,
                         platform::listener(this, &ChloupkyManager::enterFramehandler));
    }
}

void ChloupkyManager::enterFramehandler(platform::Event&) {
    // Declared outside the try so the catch can report the index of the strand that failed.
    size_t i = 0;
    try {
        for (; i < hairs.size(); ++i)
            updateStrand(i);
    } catch (const std::exception&) {
        // The strands after a faulty one stand still this frame; the next frame starts over.
        pellvar::utils::Console::getInstance()->write(platform::cat("ch error i:", i));
    }
}

void ChloupkyManager::updateStrand(size_t i) {
    const auto h = hairs[i];
    // Null entries are skipped and keep their previous distance.
    if (!h) return;
    distances[i] = MouseManager::getDistanceFromTarget(h);
    // A strand is held only while the pointer is down and closer than 140; otherwise it is
    // released.
    if (distances[i] < HOLD_DISTANCE && MouseManager::mDown) {
        holdStrand(i, *h);
    } else {
        releaseStrand(i, *h);
    }
}

void ChloupkyManager::returnStrand(size_t i) {
    // Swings the strand back over 1.5 seconds, by the shortest rotation, to the rotation stored
    // for it in hairsIR.
    TweenMax::to(hairs[i], 1.5, platform::TweenVars().shortRotation(hairsIR[i]));
}

}  // namespace verdigrove::level01
