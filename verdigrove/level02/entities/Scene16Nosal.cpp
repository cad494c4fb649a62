/*
 * Plays the nose creature's animation once per tap. The clip waits on frame 1 with its tap
 * registered. A tap withdraws the tap target, plays the clip and starts its sound on channel 13.
 * The frame handler stops and rearms the tap when the clip is on frame 1. On frame 73 it jumps
 * back to frame 1, awards the card and sets `frameCheck`, which the frame-1 branch clears again.
 */
#include "verdigrove/level02/entities/Scene16Nosal.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr int NOSAL_LAST_FRAME = 73;
constexpr int NOSAL_CHANNEL = 13;

}  // namespace

Scene16Nosal::Scene16Nosal() = default;

void Scene16Nosal::enterSceneHandler() {
    setMovie(sceneClip("nosal"));
}

void Scene16Nosal::movieSetHandler() {
    clipRef().stop();
    aClick("button", &Scene16Nosal::buttonHandler);
    movieFrameExecute = true;
}

void Scene16Nosal::buttonHandler() {
    // Withdrawn before play, so further taps have no effect until the clip is back on frame 1.
    rClick("button", &Scene16Nosal::buttonHandler, false);
    clipRef().play();
    Level02SoundManager::instance()->playSound("16nosal", NOSAL_CHANNEL, 0, 0);
}

void Scene16Nosal::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto& nose = clipRef();
        if (nose.currentFrame() == 1) {
            nose.stop();
            aClick("button", &Scene16Nosal::buttonHandler);
            frameCheck = false;
        } else if (nose.currentFrame() == NOSAL_LAST_FRAME) {
            // Frame 1's row runs inside the jump and once more on the next frame (the tap is
            // registered once).
            nose.gotoAndStop(1);
            awardCard("nosal");
            frameCheck = true;
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene16Nosal::removeButtons() {
    rClick("button", &Scene16Nosal::buttonHandler, false);
}

void Scene16Nosal::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene16Nosal::buttonHandler, false);
    // A short fade cuts the sound if the visit ends mid-animation.
    Level02SoundManager::instance()->fadeOutMusic(0.2, NOSAL_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
