/*
 * Sets up the pollen clips "p1" … "p19" once the entity's movie is set. Each clip found is made
 * unclickable, started on a random frame at alpha 0, and tweened to full alpha after a random
 * delay. Leaving the scene tweens every found clip back to alpha 0, and clip names the movie lacks
 * are skipped.
 */
#include "verdigrove/level06/entities/Scene03Pyl.h"

#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::entities {

namespace {

// The pollen's animation frames a clip may start on (2 … 191).
constexpr double kPylFrameSpan = 190;
constexpr int kPylFirstFrame = 2;

}  // namespace

Scene03Pyl::Scene03Pyl() : _states() {}

void Scene03Pyl::movieSetHandler() {
    initPyl();
}

void Scene03Pyl::enterSceneHandler() {}

void Scene03Pyl::initPyl() {
    auto own = movie();
    // With no movie, nothing is set up and the clips keep their own state.
    if (!own) return;
    own->setMouseChildren(false);
    own->setMouseEnabled(false);
    for (int n = 1; n <= POLLEN_CLIPS; ++n) {
        auto pollen = findClip(platform::cat("p", n));
        if (!pollen) continue;
        const double frameDraw = platform::Random::random();
        // A draw of 0.5 gives int(0.5 × 190 + 2) = 97 as the start frame.
        pollen->gotoAndPlay(int(frameDraw * kPylFrameSpan + kPylFirstFrame));
        pollen->setAlpha(0);
        pollen->setMouseChildren(false);
        pollen->setMouseEnabled(false);
        const double delayDraw = platform::Random::random();
        // A delay draw of 0.5 waits 0.5 × 0.3 + 0.3 = 0.45 before the 0.3 fade.
        tweenTo(pollen, FADE_TIME, platform::TweenVars().alpha(1).delay(delayDraw * FADE_TIME + FADE_TIME));
    }
}

void Scene03Pyl::exitSceneHandler() {
    if (!movie()) return;
    for (int n = 1; n <= POLLEN_CLIPS; ++n) {
        if (auto pollen = findClip(platform::cat("p", n)))
            tweenTo(pollen, FADE_TIME, platform::TweenVars().alpha(0));
    }
}

}  // namespace verdigrove::level06::entities
