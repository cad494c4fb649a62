/*
 * The sleeping cow loops from frame 1 to "gotoStart". A tap only sets `buttonClicked` and removes
 * the button. The frame handler acts on it only while `buttonCheck` is on, a window opened by
 * "buttonCheckOn" and closed by "buttonCheckOff". It then jumps to "Krava-spac" with the fall
 * sound. At "end" the cow goes back to sleep, the tap is re-armed, the record key is set to 1 and
 * the herd check runs.
 */
#include "verdigrove/level05/entities/Scene02Krava8.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

Scene02Krava8::Scene02Krava8() : Scene02Krava(8) {}

Scene02Krava8::~Scene02Krava8() = default;

void Scene02Krava8::movieSetHandler() {
    _movie->play();
    aClick("button", &Scene02Krava8::buttonHandler, 1);
    movieFrameExecute = true;
}

void Scene02Krava8::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // The waiting tap is taken before the labels: from the frame after the window opens up to
        // the frame that closes it.
        if (buttonCheck && buttonClicked) {
            // Both flags are cleared before the jump. Any label on this same frame is not handled
            // this step.
            buttonCheck = false;
            buttonClicked = false;
            _movie->gotoAndPlay("Krava-spac");
            sounds()->playSound("02rozhybeme_spadne", CHANNEL, 0, 0);
        } else if (atLabel("gotoStart")) {
            _movie->gotoAndPlay(1);
        } else if (atLabel("buttonCheckOff")) {
            buttonCheck = false;
        } else if (atLabel("buttonCheckOn")) {
            buttonCheck = true;
        } else if (atLabel("smotaSound")) {
            sounds()->playSound("02zezdola_vybehne_smota", CHANNEL, 0, 0);
        } else if (atLabel("end")) {
            _movie->gotoAndPlay(1);
            // This is the only place the tap is re-armed after a shake, so each tap leads to at
            // most one fall.
            aClick("button", &Scene02Krava8::buttonHandler, 1);
            value() = 1;
            checkCard();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene02Krava8::buttonHandler() {
    // A tap made outside the window stays stored in `buttonClicked` until the window opens.
    rClick("button", &Scene02Krava8::buttonHandler, false);
    buttonClicked = true;
}

void Scene02Krava8::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene02Krava8::buttonHandler, false);
}

}  // namespace verdigrove::level05::entities
