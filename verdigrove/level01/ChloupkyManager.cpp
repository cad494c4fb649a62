#include "verdigrove/level01/ChloupkyManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/geom/Matrix.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level01 {

using core::MouseManager;
using platform::TweenMax;

namespace {

// Towards -180 … 180 by at most one turn each way.
double wrap(double degrees) {
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

// The runtime takes a jump past either end of a timeline to that end; our clips refuse it.
void goFrame(platform::MovieClip& clip, int frame) {
    clip.gotoAndStop(std::clamp(frame, 1, std::max(1, clip.totalFrames())));
}

}  // namespace

ChloupkyManager::ChloupkyManager(SingletonLock) {}

ChloupkyManager::~ChloupkyManager() = default;

std::shared_ptr<ChloupkyManager> ChloupkyManager::instance() {
    if (!_instance) _instance = std::make_shared<ChloupkyManager>(SINGLETON_LOCK);
    return _instance;
}

void ChloupkyManager::resetInstance() {
    if (_instance) _instance->destroy();
    _instance = nullptr;
}

void ChloupkyManager::clearArrays() {
    for (auto* numbers : {&hairsIR, &hairsSkewTypes, &hairsFlips, &distances, &rotations, &modifiedRotations,
                          &targetRotations, &realIRRotations, &realRotations, &absRotations, &limitDistances,
                          &updateCounters, &differenceIRRotations, &differenceRotations}) {
        numbers->clear();
    }
    hairs.clear();
}

void ChloupkyManager::destroy() {
    clearArrays();
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &ChloupkyManager::enterFramehandler));
}

void ChloupkyManager::setChloupky(const std::vector<Strand>& value) {
    destroy();
    for (const auto& h : value) {
        double skew = -90;
        double flip = 0;
        double rotation = 0;
        if (h) {
            h->stop();
            rotation = h->rotation();
            // The strand's drawn direction, read from the signs of its transform.
            const auto m = h->matrix();
            if ((m.a < 0 && m.b < 0 && m.c < 0 && m.d > 0) || (m.a < 0 && m.b > 0 && m.c > 0 && m.d > 0) ||
                (m.a > 0 && m.b < 0 && m.c < 0 && m.d < 0)) {
                skew = 90;
                flip = 1;
            } else if (m.a < 0 && m.b < 0 && m.c > 0 && m.d < 0) {
                skew = rotation > 0 ? 90 : -90;
                flip = rotation > 0 ? 1 : 0;
            }
        }
        hairs.push_back(h);
        hairsIR.push_back(rotation);
        hairsSkewTypes.push_back(skew);
        hairsFlips.push_back(flip);
        for (auto* numbers : {&distances, &rotations, &modifiedRotations, &targetRotations, &realIRRotations,
                              &realRotations, &absRotations, &limitDistances, &updateCounters,
                              &differenceIRRotations, &differenceRotations}) {
            numbers->push_back(0);
        }
    }
    maxDistance = 120;
    halfMaxDistance = static_cast<int>(maxDistance * 0.75);
    if (!hasEventListener(platform::Event::ENTER_FRAME)) {
        addEventListener(platform::Event::ENTER_FRAME,
                         platform::listener(this, &ChloupkyManager::enterFramehandler));
    }
}

void ChloupkyManager::enterFramehandler(platform::Event&) {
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
    if (!h) return;
    distances[i] = MouseManager::getDistanceFromTarget(h);
    if (distances[i] < HOLD_DISTANCE && MouseManager::mDown) {
        hold(i, *h);
    } else {
        release(i, *h);
    }
}

void ChloupkyManager::release(size_t i, platform::MovieClip& h) {
    if (h.rotation() != hairsIR[i] && !TweenMax::isTweening(&h)) {
        TweenMax::to(hairs[i], 1.5, platform::TweenVars().shortRotation(hairsIR[i]));
    }
    if (h.currentFrame() > REST_FRAME) goFrame(h, h.currentFrame() - 2);
    if (h.currentFrame() < REST_FRAME) goFrame(h, h.currentFrame() + 3);
}

void ChloupkyManager::hold(size_t i, platform::MovieClip& h) {
    if (updateCounters[i] < 1) {
        measure(i, h);
    } else {
        updateCounters[i] -= 1;
    }
    const int frame = h.currentFrame();
    if (absRotations[i] > 90) {
        // Held at a wide angle: the pose follows the distance, the strand creeps back.
        const int limit = 150 - static_cast<int>(distances[i]);
        const int up = absRotations[i] > 120 ? 3 : 2;
        goFrame(h, frame < limit ? frame + up : frame - 2);
        nudge(i, h);
    } else {
        if (frame > REST_FRAME) {
            goFrame(h, frame - 4);
        } else if (frame > 2) {
            goFrame(h, frame - 2);
        }
        follow(i, h);
    }
}

void ChloupkyManager::measure(size_t i, platform::MovieClip& h) {
    updateCounters[i] = 5;
    if (TweenMax::isTweening(&h)) TweenMax::killTweensOf(&h);
    rotations[i] = MouseManager::getRotationFromTarget(hairs[i]);
    modifiedRotations[i] = wrap(rotations[i] + 90);
    targetRotations[i] = wrap(rotations[i] + hairsSkewTypes[i] + 180);
    realIRRotations[i] = wrap(hairsIR[i] + hairsFlips[i] * 180);
    realRotations[i] = wrap(h.rotation() + hairsFlips[i] * 180);
    differenceIRRotations[i] = modifiedRotations[i] - realIRRotations[i];
    absRotations[i] = std::abs(differenceIRRotations[i]);
    differenceRotations[i] = wrap(modifiedRotations[i] - realRotations[i]);
}

void ChloupkyManager::nudge(size_t i, platform::MovieClip& h) {
    if (h.rotation() > hairsIR[i]) h.setRotation(h.rotation() - 2);
    if (h.rotation() < hairsIR[i]) h.setRotation(h.rotation() + 2);
}

void ChloupkyManager::follow(size_t i, platform::MovieClip& h) {
    const double initial = hairsIR[i];
    const double rotation = h.rotation();
    double r;
    if (initial >= 0) {
        r = rotation > 0 ? rotation : rotation + 180;
    } else {
        r = rotation < 0 ? rotation : rotation - 180;
    }
    const int deviation = static_cast<int>(r - initial);
    // A finger right on the root turns the strand at the full rate.
    limitDistances[i] = distances[i] > 0 ? std::min(halfMaxDistance / distances[i], 4.0) : 4.0;
    if (std::abs(rotation - targetRotations[i]) <= 5) return;
    if (differenceRotations[i] < 0) {
        if (!(deviation < -59)) h.setRotation(rotation - limitDistances[i]);
    } else {
        if (!(deviation > 59)) h.setRotation(rotation + limitDistances[i]);
    }
}

}  // namespace verdigrove::level01
