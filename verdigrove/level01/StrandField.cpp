/*
 * Holds the per-strand state of a field of hair-like clips and moves each strand by the finger's
 * angle and distance. `addStrand` records a strand's initial rotation and its drawn direction, and
 * adds a slot to every parallel array. Each frame the owner calls `holdStrand` or `releaseStrand`
 * for each strand. `holdStrand` measures only every sixth call, then either bends the timeline
 * with distance and nudges the strand home, or turns it toward the finger. `releaseStrand` asks
 * the owner's `returnStrand` for the way back.
 */
#include "verdigrove/level01/StrandField.h"

#include <algorithm>
#include <cmath>

#include "platform/geom/Matrix.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level01 {

using core::MouseManager;
using platform::MovieClip;
using platform::TweenMax;

namespace {

// The runtime takes a jump past either end of a timeline to that end; our clips refuse it.
void goFrame(MovieClip& clip, int frame) {
    // Clamps to frame 1 through the last frame; `max(1, …)` keeps the range valid for a timeline
    // that reports no frames.
    clip.gotoAndStop(std::clamp(frame, 1, std::max(1, clip.totalFrames())));
}

}  // namespace

StrandField::StrandField(bool measuresDistance) : _measuresDistance(measuresDistance) {}

StrandField::~StrandField() = default;

double StrandField::wrap(double degrees) {
    // One correction each way: 270 becomes -90 and -200 becomes 160, but 600 only becomes 240.
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

void StrandField::addStrand(const Strand& h) {
    double skew = -90;
    double flip = 0;
    double rotation = 0;
    if (h) {
        // A strand's timeline never plays by itself; the field sets every frame.
        h->stop();
        rotation = h->rotation();
        // The strand's drawn direction, read from the signs of its transform.
        const auto m = h->matrix();
        if ((m.a < 0 && m.b < 0 && m.c < 0 && m.d > 0) || (m.a < 0 && m.b > 0 && m.c > 0 && m.d > 0) ||
            (m.a > 0 && m.b < 0 && m.c < 0 && m.d < 0)) {
            skew = 90;
            flip = 1;
        } else if (m.a < 0 && m.b < 0 && m.c > 0 && m.d < 0) {
            // The fourth sign pattern is ambiguous, so the strand's rotation settles it: a
            // positive rotation counts as flipped.
            skew = rotation > 0 ? 90 : -90;
            flip = rotation > 0 ? 1 : 0;
        }
    }
    hairs.push_back(h);
    hairsIR.push_back(rotation);
    hairsSkewTypes.push_back(skew);
    hairsFlips.push_back(flip);
    // Every working array gets a zero at the same index, keeping index i aligned with `hairs[i]`.
    for (auto* numbers :
         {&distances, &rotations, &modifiedRotations, &targetRotations, &realIRRotations, &realRotations,
          &absRotations, &limitDistances, &updateCounters, &differenceIRRotations, &differenceRotations}) {
        numbers->push_back(0);
    }
}

void StrandField::clearStrands() {
    for (auto* numbers : {&hairsIR, &hairsSkewTypes, &hairsFlips, &distances, &rotations, &modifiedRotations,
                          &targetRotations, &realIRRotations, &realRotations, &absRotations, &limitDistances,
                          &updateCounters, &differenceIRRotations, &differenceRotations}) {
        numbers->clear();
    }
    hairs.clear();
}

void StrandField::setMaxDistance(int value) {
    maxDistance = value;
    // Three quarters, despite the name: a maximum of 200 gives 150.
    halfMaxDistance = static_cast<int>(maxDistance * 0.75);
}

void StrandField::releaseStrand(size_t i, MovieClip& h) {
    // A return is requested only for a turned strand that has no tween running, so it is never
    // started twice.
    if (h.rotation() != hairsIR[i] && !TweenMax::isTweening(&h)) returnStrand(i);
    if (h.currentFrame() > REST_FRAME) goFrame(h, h.currentFrame() - 2);
    if (h.currentFrame() < REST_FRAME) goFrame(h, h.currentFrame() + 3);
}

void StrandField::holdStrand(size_t i, MovieClip& h) {
    // The counter is set to 5 when measuring, so measuring happens on every sixth call and the
    // five calls in between reuse the values.
    if (updateCounters[i] < 1) {
        measureStrand(i, h);
    } else {
        updateCounters[i] -= 1;
    }
    const int frame = h.currentFrame();
    if (absRotations[i] > 90) {
        // Held at a wide angle: the pose follows the distance, the strand creeps back.
        const int limit = 150 - static_cast<int>(distances[i]);
        const int up = absRotations[i] > 120 ? 3 : 2;
        goFrame(h, frame < limit ? frame + up : frame - 2);
        nudgeStrand(i, h);
    } else {
        // Closer to the rest angle, the pose falls back by 4 frames above frame 50, and by 2
        // frames down to frame 2.
        if (frame > REST_FRAME) {
            goFrame(h, frame - 4);
        } else if (frame > 2) {
            goFrame(h, frame - 2);
        }
        followStrand(i, h);
    }
}

void StrandField::measureStrand(size_t i, MovieClip& h) {
    updateCounters[i] = 5;
    if (TweenMax::isTweening(&h)) TweenMax::killTweensOf(&h);
    if (_measuresDistance) distances[i] = MouseManager::getDistanceFromTarget(hairs[i]);
    rotations[i] = MouseManager::getRotationFromTarget(hairs[i]);
    // The finger angle is shifted by 90 degrees into the strand's frame: 100 degrees becomes 190,
    // which wraps to -170.
    modifiedRotations[i] = wrap(rotations[i] + 90);
    targetRotations[i] = wrap(rotations[i] + hairsSkewTypes[i] + 180);
    realIRRotations[i] = wrap(hairsIR[i] + hairsFlips[i] * 180);
    realRotations[i] = wrap(h.rotation() + hairsFlips[i] * 180);
    differenceIRRotations[i] = modifiedRotations[i] - realIRRotations[i];
    // Taken before any wrap, so a difference past 180 degrees also counts as wide.
    absRotations[i] = std::abs(differenceIRRotations[i]);
    differenceRotations[i] = wrap(modifiedRotations[i] - realRotations[i]);
}

void StrandField::nudgeStrand(size_t i, MovieClip& h) {
    // Two degrees per call toward the initial rotation.
    if (h.rotation() > hairsIR[i]) h.setRotation(h.rotation() - 2);
    if (h.rotation() < hairsIR[i]) h.setRotation(h.rotation() + 2);
}

void StrandField::followStrand(size_t i, MovieClip& h) {
    const double initial = hairsIR[i];
    const double rotation = h.rotation();
    double r;
    if (initial >= 0) {
        // Puts the current rotation on the same side as the initial one. Example: initial 30 and
        // rotation -20 give r = 160 and a deviation of 130.
        r = rotation > 0 ? rotation : rotation + 180;
    } else {
        r = rotation < 0 ? rotation : rotation - 180;
    }
    const int deviation = static_cast<int>(r - initial);
    // A finger right on the root turns the strand at the full rate.
    limitDistances[i] = distances[i] > 0 ? std::min(halfMaxDistance / distances[i], 4.0) : 4.0;
    // A strand within 5 degrees of its target stops, so it does not jitter around it.
    if (std::abs(rotation - targetRotations[i]) <= 5) return;
    if (differenceRotations[i] < 0) {
        // A strand turns no further once it is more than 59 degrees from its initial rotation in
        // the direction it is turning.
        if (!(deviation < -59)) h.setRotation(rotation - limitDistances[i]);
    } else {
        if (!(deviation > 59)) h.setRotation(rotation + limitDistances[i]);
    }
}

}  // namespace verdigrove::level01
