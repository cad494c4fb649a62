/*
 * Runs planet 5's chase sound. chase() starts the long loop on channel 15, arms the over and out
 * handlers on "button", and schedules a fade to silence after three seconds. Hovering kills any
 * pending fade and swells the loop to full volume in 0.3 s. Leaving schedules a fade after 1.5 s
 * that then takes 3 s. pendingFade_ holds the one scheduled fade, and each new schedule kills the
 * one before it.
 */
#include "verdigrove/level05/entities/Scene10Planetka5.h"

#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"

namespace verdigrove::level05::entities {

Scene10Planetka5::Scene10Planetka5() : Scene10Planetka(design(5)) {}

Scene10Planetka5::~Scene10Planetka5() = default;

void Scene10Planetka5::chase() {
    clipRef().stop();
    auto sounds = Level05SoundManager::instance();
    sounds->playSound("10cervena_honicka", CHANNEL, CHASE_LOOPS);
    // Entered with the chase reached: silent until a finger comes over the planet.
    if (state() == CHASE) sounds->setVolume(CHANNEL, 0);
    setState(CHASE);
    auto scene = scene10();
    if (scene) scene->checkCard();
    aOver("button", &Scene10Planetka5::overHandler);
    aOut("button", &Scene10Planetka5::outHandler);
    // Kills a fade left by an earlier chase, so only one timer can silence the loop.
    if (pendingFade_) pendingFade_->kill();
    pendingFade_ = delayedCall(FIRST_FADE_DELAY, &Scene10Planetka5::fadeOutHonicka);
    isPlaying = false;
    if (scene) scene->travelCheck();
}

void Scene10Planetka5::fadeOutHonicka() {
    pendingFade_ = nullptr;
    Level05SoundManager::instance()->fadeTo(FADE_TIME, CHANNEL, 0);
}

void Scene10Planetka5::overHandler() {
    // A hovered chase plays at full volume: the fade a leave (or the start) scheduled is dropped.
    if (pendingFade_) pendingFade_->kill();
    pendingFade_ = nullptr;
    Level05SoundManager::instance()->fadeTo(SWELL_TIME, CHANNEL, 1);
}

// Each leave restarts the 1.5 s countdown, so a quick out-and-back hover cancels the fade through
// overHandler.
void Scene10Planetka5::outHandler() {
    if (pendingFade_) pendingFade_->kill();
    pendingFade_ = delayedCall(OUT_DELAY, &Scene10Planetka5::fadeOutHonicka);
}

void Scene10Planetka5::exitSceneHandler() {
    if (movie()) {
        rOver("button", &Scene10Planetka5::overHandler);
        rOut("button", &Scene10Planetka5::outHandler);
    }
    pendingFade_ = nullptr;
    Scene10Planetka::exitSceneHandler();
}

}  // namespace verdigrove::level05::entities
