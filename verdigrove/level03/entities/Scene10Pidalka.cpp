/*
 * Runs scene 10's creature: a tap removes its own handler, plays the clip and awards the card
 * "pidalka"; the frame handler re-arms the tap once the clip is back at rest on frame 1.
 */
#include "verdigrove/level03/entities/Scene10Pidalka.h"

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03::entities {

void Scene10Pidalka::enterSceneHandler() {
    setMovie(sceneClip("pidalka"));
}

void Scene10Pidalka::movieSetHandler() {
    movieFrameExecute = true;
    clipRef().stop();
    aClick("button", &Scene10Pidalka::buttonHandler, 1);
}

void Scene10Pidalka::buttonHandler() {
    rClick("button", &Scene10Pidalka::buttonHandler);
    clipRef().play();
    awardCard("pidalka");
}

void Scene10Pidalka::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // At "animationEnd" the clip is sent to frame 1; a later frame step there stops it and
        // arms the tap again.
        if (atLabel("animationEnd")) {
            standAt(1);
        } else if (currentFrame() == 1) {
            clipRef().stop();
            aClick("button", &Scene10Pidalka::buttonHandler, 1);
            frameCheck = false;
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene10Pidalka::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene10Pidalka::buttonHandler);
}

}  // namespace verdigrove::level03::entities
