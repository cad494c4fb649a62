/*
 * The running pair waits stopped on frame 1 with both taps armed. A tap on either one disarms
 * both, plays the run and its sound. Frame steps then add the run sound at "rozbehne". At
 * "gotoStart" they return to frame 1, set the record key to 1 and ask for the herd check. Arriving
 * on frame 1 stops the clip and arms the taps again.
 */
#include "verdigrove/level05/entities/Scene02Krava4.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

Scene02Krava4::Scene02Krava4() : Scene02Krava(4) {}

Scene02Krava4::~Scene02Krava4() = default;

void Scene02Krava4::armButtons() {
    aClick("button1", &Scene02Krava4::buttonHandler, 1);
    aClick("button2", &Scene02Krava4::buttonHandler, 1);
}

void Scene02Krava4::disarmButtons() {
    // Both buttons share one handler, so both must be removed for a tap to start only one run.
    rClick("button1", &Scene02Krava4::buttonHandler, false);
    rClick("button2", &Scene02Krava4::buttonHandler, false);
}

void Scene02Krava4::movieSetHandler() {
    _movie->stop();
    armButtons();
    movieFrameExecute = true;
}

void Scene02Krava4::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            _movie->stop();
            armButtons();
            frameCheck = false;
        } else if (atLabel("rozbehne")) {
            sounds()->playSound("02rozbehnou_proti_sobe", CHANNEL, 0, 0);
        } else if (atLabel("gotoStart")) {
            standAt(1);
            // Written as 1 on every run, so the key never goes past 1 and never drops back to 0.
            value() = 1;
            checkCard();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene02Krava4::buttonHandler() {
    disarmButtons();
    _movie->play();
    sounds()->playSound("02zere2", CHANNEL, 0, 0);
}

void Scene02Krava4::exitSceneHandler() {
    movieFrameExecute = false;
    disarmButtons();
}

}  // namespace verdigrove::level05::entities
