/*
 * Runs a tappable ornament bush with no stored state. The button is armed once the clip is set. A
 * tap disarms it and plays the clip with the shared tap sound. Reaching "gotoStart" rewinds to
 * frame 1 and re-arms it, and exitSceneHandler stops frame handling and disarms.
 */
#include "verdigrove/level05/entities/Scene12Malinovec4.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

Scene12Malinovec4::Scene12Malinovec4() = default;

Scene12Malinovec4::~Scene12Malinovec4() = default;

void Scene12Malinovec4::movieSetHandler() {
    clipRef().stop();
    addButton();
    movieFrameExecute = true;
}

void Scene12Malinovec4::movieFrameHandler(platform::Event* event) {
    // The label test runs only on a frame step. At "gotoStart" the clip is parked back on frame 1,
    // so the next tap starts the run from the beginning.
    if (frameStep() && atLabel("gotoStart")) {
        clipRef().gotoAndStop(1);
        addButton();
    }
    // The base handler runs on every frame, whether or not the label matched.
    core::entities::Entity::movieFrameHandler(event);
}

void Scene12Malinovec4::addButton() {
    aClick("button", &Scene12Malinovec4::buttonHandler, 1);
}

void Scene12Malinovec4::removeButton() {
    rClick("button", &Scene12Malinovec4::buttonHandler, false);
}

void Scene12Malinovec4::exitSceneHandler() {
    movieFrameExecute = false;
    removeButton();
}

void Scene12Malinovec4::buttonHandler() {
    // Removing the button first means taps during the play are ignored until "gotoStart" arms it
    // again.
    removeButton();
    clipRef().play();
    Level05SoundManager::instance()->playSound(CellsBush::TAP_SOUND, TAP_CHANNEL, 0, 0);
}

}  // namespace verdigrove::level05::entities
