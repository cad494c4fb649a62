/*
 * Runs a nest as a ForestBird with one tap target. The clip waits stopped on frame 1 with the tap
 * armed. A tap disarms it, passes a null cursor to the mouse manager and plays the clip. The frame
 * handler plays the hatch sound at "vylihnuti" and schedules a buzz. It plays the puff at
 * "vyprdnuti". At frame animationLength it rewinds to frame 1 and rearms the tap.
 */
#include "verdigrove/level02/entities/Scene18Hnizdo.h"

#include <utility>

#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

Scene18Hnizdo::Scene18Hnizdo(std::string movieName, int animationLength)
    : ForestBird(std::move(movieName), {"button"}), animationLength_(animationLength) {}

void Scene18Hnizdo::movieSetHandler() {
    clipRef().stop();
    armButton("button");
    movieFrameExecute = true;
}

void Scene18Hnizdo::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto sounds = Level02SoundManager::instance();
        if (atLabel("vylihnuti")) {
            sounds->playSound("scene17vylihnuti_z_vajicka_vazka", SOUND_CHANNEL, 0, 0);
            // randomBuzz() runs now, so the buzz's name is chosen at the hatch and bound into the
            // callback; the buzz plays 0.5 s later on channel 14.
            delayedCall(BUZZ_DELAY, platform::callback(this, &Scene18Hnizdo::playBuzz, randomBuzz()));
        } else if (atLabel("vyprdnuti")) {
            sounds->playSound("scene17vyprdnuti_vajicka_vazka", SOUND_CHANNEL, 0, 0);
        } else if (currentFrame() == animationLength_) {
            clipRef().gotoAndStop(1);
            armButton("button");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene18Hnizdo::playBuzz(const std::string& name) {
    Level02SoundManager::instance()->playSound(name, SOUND_CHANNEL, 0, 0);
}

void Scene18Hnizdo::buttonHandler() {
    disarmButton("button");
    core::MouseManager::instance()->displayCursor(nullptr, true);
    clipRef().play();
}

}  // namespace verdigrove::level02::entities
