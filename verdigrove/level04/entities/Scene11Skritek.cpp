/*
 * Drives the chimney gnome. Every touch over it, or tap on it, records the find, checks the card
 * and plays the clip to "stop". Whether it waits there depends on `isClicked`.
 */
#include "verdigrove/level04/entities/Scene11Skritek.h"

namespace verdigrove::level04::entities {

Scene11Skritek::Scene11Skritek() : Scene11Prop("skritek") {}

void Scene11Skritek::movieSetHandler() {
    movieFrameExecute = true;
    clipRef().stop();
    // At set-up a tap goes to buttonHandler, not buttonClickHandler, so the first tap of a visit
    // waits at "stop". Frame 1 later arms the tap with buttonClickHandler.
    aClick("button", &Scene11Skritek::buttonHandler);
    aOver("button", &Scene11Skritek::buttonHandler);
}

void Scene11Skritek::buttonClickHandler() {
    isClicked = true;
    buttonHandler();
}

void Scene11Skritek::buttonHandler() {
    removeButton();
    kitchen("skritek") = 1;
    checkSkritek();
    // The sound depends on whether the clip stands at "stop" when it is touched.
    playSound(currentFrame() == labelFrame("stop") ? "11komin_vykoukne" : "11komin_schova_se", SOUND_CHANNEL);
    clipRef().play();
}

void Scene11Skritek::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atFrame(1)) {
            aClick("button", &Scene11Skritek::buttonClickHandler);
            aOver("button", &Scene11Skritek::buttonHandler);
            clipRef().stop();
            frameCheck = false;
        } else if (atLabel("stop")) {
            // The flag is used once: after this pass a later touch over it waits at "stop" again.
            if (isClicked) {
                // A tap after the first return does not wait hidden.
                isClicked = false;
            } else {
                aOut("button", &Scene11Skritek::buttonHandler);
                clipRef().stop();
            }
        } else if (atLabel("end")) {
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene11Skritek::removeButton() {
    rClick("button", platform::Callback{});
    rOver("button", platform::Callback{});
    rOut("button", platform::Callback{});
}

}  // namespace verdigrove::level04::entities
