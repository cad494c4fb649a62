/*
 * Runs bird "ptak01" as a ForestBird whose animation plays in two tapped halves. Each tap disarms
 * the target, passes a null cursor to the mouse manager, buzzes on channel 11 and plays the clip.
 * The frame handler stops and rearms at frame 36. At frame 86 it rewinds to frame 1 and rearms.
 */
#include "verdigrove/level02/entities/Scene18Ptak01.h"

#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level02::entities {

Scene18Ptak01::Scene18Ptak01() : ForestBird("ptak01", {"button"}) {}

void Scene18Ptak01::movieSetHandler() {
    clipRef().stop();
    armButton("button");
    movieFrameExecute = true;
}

void Scene18Ptak01::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Both stops rearm the same target, so the second tap resumes from frame 36 and the next
        // one starts the cycle again from frame 1.
        if (currentFrame() == PAUSE_FRAME) {
            clipRef().stop();
            armButton("button");
        } else if (currentFrame() == LAST_FRAME) {
            clipRef().gotoAndStop(1);
            armButton("button");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene18Ptak01::buttonHandler() {
    disarmButton("button");
    core::MouseManager::instance()->displayCursor(nullptr, true);
    buzz(BUZZ_CHANNEL);
    clipRef().play();
}

}  // namespace verdigrove::level02::entities
