/*
 * Plays the jumping creature once per tap. The clip waits stopped. A tap removes its listener,
 * plays the clip with the wink sound on CHANNEL and reports a click to Level02. "hejbe" plays the
 * eye-move sound. "animationEnd" returns stopped to "animationStart" and re-arms the tap, so taps
 * during the animation are ignored.
 */
#include "verdigrove/level02/entities/Scene13BodlinovecSkakaci.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

Scene13BodlinovecSkakaci::Scene13BodlinovecSkakaci() = default;

void Scene13BodlinovecSkakaci::enterSceneHandler() {
    setMovie(sceneClip("bodlinovecSkakaci"));
}

void Scene13BodlinovecSkakaci::movieSetHandler() {
    aClick("button", &Scene13BodlinovecSkakaci::buttonHandler);
    movie()->stop();
    movieFrameExecute = true;
}

void Scene13BodlinovecSkakaci::buttonHandler() {
    // The listener comes off first, so the animation cannot be restarted before "animationEnd".
    rClick("button", &Scene13BodlinovecSkakaci::buttonHandler);
    movie()->play();
    Level02SoundManager::instance()->playSound("13osten_mrkne_okem", CHANNEL, 0, 0);
    platform::as<Level02>(sceneAs()->level(), "level")->checkClicks();
}

void Scene13BodlinovecSkakaci::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("animationEnd")) {
            movie()->gotoAndStop(labelFrame("animationStart"));
            aClick("button", &Scene13BodlinovecSkakaci::buttonHandler);
        } else if (atLabel("hejbe")) {
            Level02SoundManager::instance()->playSound("13osten_hejbe_okem", CHANNEL, 0, 0);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene13BodlinovecSkakaci::exitSceneHandler() {
    movieFrameExecute = false;
    // Removes the tap listener, since it may still be armed when the scene is left.
    rClick("button", &Scene13BodlinovecSkakaci::buttonHandler);
}

}  // namespace verdigrove::level02::entities
