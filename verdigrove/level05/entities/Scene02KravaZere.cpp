/*
 * Drives an eating cow through its tap cycle. movieSetHandler either parks the clip at "stop" (key
 * AT_POSE) or stops it where it stands and offers the tap. Each tap removes the tap and plays on
 * with the cow's sound. The frame step gives the tap back at frame 1 or "stop", storing
 * BACK_AT_START or AT_POSE, and sends "gotoStart" back to frame 1.
 */
#include "verdigrove/level05/entities/Scene02KravaZere.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

Scene02KravaZere::Scene02KravaZere(int number, const Voice& voice) : Scene02Krava(number), voice_(voice) {}

Scene02KravaZere::~Scene02KravaZere() = default;

void Scene02KravaZere::movieSetHandler() {
    // Any key other than AT_POSE starts with the clip stopped where it stands and the tap offered.
    if (value().toNumber() == AT_POSE) {
        // The pose's reaction (the tap, the check) runs on the first frame step.
        standAt("stop");
    } else {
        _movie->stop();
        aClick("button", &Scene02KravaZere::buttonHandler, 1);
    }
    movieFrameExecute = true;
}

void Scene02KravaZere::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            _movie->stop();
            aClick("button", &Scene02KravaZere::buttonHandler, 1);
            frameCheck = false;
            value() = BACK_AT_START;
        } else if (atLabel("stop")) {
            _movie->stop();
            aClick("button", &Scene02KravaZere::buttonHandler, 1);
            value() = AT_POSE;
            checkCard();
        } else if (atLabel("gotoStart")) {
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene02KravaZere::buttonHandler() {
    // The tap stays removed until the clip stops at frame 1 or "stop", so tapping during the
    // eating cannot restart the play or the sound.
    rClick("button", &Scene02KravaZere::buttonHandler, false);
    _movie->play();
    sounds()->playSound(voice_.sound, voice_.channel, 0, 0);
}

void Scene02KravaZere::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene02KravaZere::buttonHandler, false);
}

}  // namespace verdigrove::level05::entities
