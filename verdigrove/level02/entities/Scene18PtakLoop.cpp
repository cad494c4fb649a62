/*
 * Plays a bird clip once per tap and then parks it on frame 1 again. The clip starts stopped with
 * its button armed. A tap disarms the button, plays the clip and buzzes on channel 15. The frame
 * handler then returns the clip to frame 1, re-arms the button and fades the buzz.
 */
#include "verdigrove/level02/entities/Scene18PtakLoop.h"

#include <utility>

#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

Scene18PtakLoop::Scene18PtakLoop(std::string movieName, int animationLength)
    : ForestBird(std::move(movieName), {"button"}), animationLength_(animationLength) {}

void Scene18PtakLoop::movieSetHandler() {
    clipRef().stop();
    armButton("button");
    movieFrameExecute = true;
}

void Scene18PtakLoop::movieFrameHandler(platform::Event* event) {
    // With animationLength 13, the reset fires when a step lands on frame 13.
    if (frameStep() && currentFrame() == animationLength_) {
        clipRef().gotoAndStop(1);
        armButton("button");
        // Silenced, not stopped: the channel stays the bird's until another sound takes it.
        Level02SoundManager::instance()->fadeOutMusic(0.2, BUZZ_CHANNEL, false);
    }
    Entity::movieFrameHandler(event);
}

void Scene18PtakLoop::buttonHandler() {
    disarmButton("button");
    core::MouseManager::instance()->displayCursor(nullptr, true);
    clipRef().play();
    buzz(BUZZ_CHANNEL);
}

}  // namespace verdigrove::level02::entities
