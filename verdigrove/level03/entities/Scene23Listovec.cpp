/*
 * Turns scene 23's leaf creature through its three rest positions, one tap per turn. The tap
 * removes itself and plays the timeline with the rustle for the position it leaves. The `stop01`,
 * `stop02` or `gotoStart` row then stops it, stores `listovecState` in scene 23's record and arms
 * the tap again.
 */
#include "verdigrove/level03/entities/Scene23Listovec.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

void Scene23Listovec::enterSceneHandler() {
    setMovie(sceneClip("listovec"));
}

void Scene23Listovec::movieSetHandler() {
    // A stored rest position is restored on entering; state 0, or any other value, stays stopped
    // on the current frame.
    const int state = model()->scenes.at(23)["listovecState"].toInt();
    if (state == 1) {
        clipRef().gotoAndStop(labelFrame("stop01"));
    } else if (state == 2) {
        clipRef().gotoAndStop(labelFrame("stop02"));
    } else {
        clipRef().stop();
    }
    aClick("button", &Scene23Listovec::buttonHandler);
    movieFrameExecute = true;
}

void Scene23Listovec::buttonHandler() {
    rClick("button");
    const int frame = currentFrame();
    clipRef().play();
    const char* rustle = nullptr;
    // The rustle follows the position being left, read before `play` moves the frame: frame 1
    // gives the first, `stop01` the second, `stop02` the third, and any other frame none.
    if (frame == 1) {
        rustle = "23listecek1";
    } else if (frame == labelFrame("stop01")) {
        rustle = "23listecek2";
    } else if (frame == labelFrame("stop02")) {
        rustle = "23listecek3";
    }
    if (rustle) Level03SoundManager::instance()->playSound(rustle, RUSTLE_CHANNEL, 0);
}

void Scene23Listovec::rest(int state) {
    model()->scenes.at(23)["listovecState"] = state;
    aClick("button", &Scene23Listovec::buttonHandler);
}

void Scene23Listovec::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("stop01")) {
            clipRef().stop();
            rest(1);
        } else if (atLabel("stop02")) {
            clipRef().stop();
            rest(2);
        } else if (atLabel("gotoStart")) {
            clipRef().gotoAndStop(1);
            rest(0);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene23Listovec::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button");
    Level03SoundManager::instance()->fadeOutMusic(FADE_OUT, RUSTLE_CHANNEL, true);
}

}  // namespace verdigrove::level03::entities
