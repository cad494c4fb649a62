/*
 * Drives the picker clip `sberac`. It waits stopped with taps armed on `button` and `diraButton`.
 * A tap plays the clip, drops both listeners so it cannot be restarted mid-play, and plays the
 * bite sound on channel 10. The frame step then acts on labels: "sberac02" stops and re-arms,
 * "rosteList" plays the leaf sound on channel 11, and "gotosberac01" loops back to "sberac01".
 */
#include "verdigrove/level02/entities/Scene06Sberac.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

Scene06Sberac::Scene06Sberac() = default;

void Scene06Sberac::enterSceneHandler() {
    setMovie(sceneClip("sberac"));
}

void Scene06Sberac::movieSetHandler() {
    clipRef().stop();
    addButtons();
    movieFrameExecute = true;
}

void Scene06Sberac::addButtons() {
    aClick("button", &Scene06Sberac::buttonHandler);
    aClick("diraButton", &Scene06Sberac::buttonHandler);
}

void Scene06Sberac::removeButtons() {
    rClick("button", &Scene06Sberac::buttonHandler);
    rClick("diraButton", &Scene06Sberac::buttonHandler);
}

void Scene06Sberac::buttonHandler() {
    clipRef().play();
    removeButtons();
    Level02SoundManager::instance()->playSound("06leze_ukousne", 10, 0, 0);
}

void Scene06Sberac::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("sberac02")) {
            clipRef().stop();
            addButtons();
            awardCard("sberac");
        } else if (atLabel("rosteList")) {
            Level02SoundManager::instance()->playSound("06novy_list", 11, 0, 0);
        } else if (atLabel("gotosberac01")) {
            clipRef().gotoAndPlay(labelFrame("sberac01"));
        }
    }
    // This runs outside the frame-step gate, on every call, so the leaf clip is stopped as soon as
    // it reaches LEAF_FRAME.
    if (auto leaf = findClip("list"); leaf && leaf->currentFrame() == LEAF_FRAME) leaf->stop();
    Entity::movieFrameHandler(event);
}

void Scene06Sberac::exitSceneHandler() {
    movieFrameExecute = false;
    removeButtons();
    auto sounds = Level02SoundManager::instance();
    // Both channels this entity plays on, 10 and 11, are faded out on leaving.
    sounds->fadeOutMusic(0.2, 10, true);
    sounds->fadeOutMusic(0.2, 11, true);
}

}  // namespace verdigrove::level02::entities
