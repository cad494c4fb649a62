/*
 * Runs a bird whose clip plays on its own from entry. At "stop" the clip halts and arms its tap;
 * at "end" it loops back to frame 1 and keeps playing. A tap disarms the target, passes a null
 * cursor to the mouse manager, buzzes on the bird's channel and resumes play. The one-argument
 * constructor uses BUZZ_CHANNEL, and the other takes the channel.
 */
#include "verdigrove/level02/entities/Scene18Ptak03.h"

#include <utility>

#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level02::entities {

Scene18Ptak03::Scene18Ptak03(std::string movieName) : Scene18Ptak03(std::move(movieName), BUZZ_CHANNEL) {}

Scene18Ptak03::Scene18Ptak03(std::string movieName, int channel)
    : ForestBird(std::move(movieName), {"button"}), channel_(channel) {}

void Scene18Ptak03::movieSetHandler() {
    // The clip plays at once, and no tap is armed until it first reaches "stop".
    clipRef().play();
    movieFrameExecute = true;
}

void Scene18Ptak03::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("stop")) {
            clipRef().stop();
            armButton("button");
        } else if (atLabel("end")) {
            clipRef().gotoAndPlay(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene18Ptak03::buttonHandler() {
    disarmButton("button");
    core::MouseManager::instance()->displayCursor(nullptr, true);
    buzz(channel_);
    clipRef().play();
}

}  // namespace verdigrove::level02::entities
