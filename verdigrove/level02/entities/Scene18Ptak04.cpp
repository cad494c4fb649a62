/*
 * Runs the "ptak04" clip as a loop with two waits. Playback starts with both buttons hidden. On
 * each frame step, "stop1" and "stop2" stop the clip through pauseAt and arm only their own
 * button, and "end" restarts play at frame 1. A tap clears the buttons, buzzes and resumes play up
 * to the next stop label.
 */
#include "verdigrove/level02/entities/Scene18Ptak04.h"

#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level02::entities {

Scene18Ptak04::Scene18Ptak04() : ForestBird("ptak04", {"button1", "button2"}) {}

void Scene18Ptak04::movieSetHandler() {
    clipRef().play();
    setButtonVisible("button1", false);
    setButtonVisible("button2", false);
    movieFrameExecute = true;
}

void Scene18Ptak04::pauseAt(const char* shown, const char* hidden) {
    clipRef().stop();
    armButton(shown);
    setButtonVisible(shown, true);
    setButtonVisible(hidden, false);
}

void Scene18Ptak04::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("stop1")) {
            pauseAt("button1", "button2");
        } else if (atLabel("stop2")) {
            pauseAt("button2", "button1");
        } else if (atLabel("end")) {
            clipRef().gotoAndPlay(1);
        }
    }
    // Runs on every frame after the label checks, whether or not a step was taken.
    Entity::movieFrameHandler(event);
}

void Scene18Ptak04::buttonHandler() {
    removeButtons();
    core::MouseManager::instance()->displayCursor(nullptr, true);
    setButtonVisible("button1", false);
    setButtonVisible("button2", false);
    buzz(BUZZ_CHANNEL);
    clipRef().play();
}

}  // namespace verdigrove::level02::entities
