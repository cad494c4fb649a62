/*
 * Runs one rocket prop. The right rocket ("rachejtle") and the left one are told apart only by
 * `name`. Each tap plays the clip and schedules the bang as a delayed call: 1.2 on the right, 0.7
 * on the left. At "end" the clip starts again at frame 1 and plays round to "button", which stops
 * it and arms the tap again.
 */
#include "verdigrove/level04/entities/Scene04Rachejtle.h"

#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double RACHEJTLE_FADE = 0.3;

}  // namespace

void Scene04Rachejtle::movieSetHandler() {
    movieFrameExecute = true;
    playOrStandAtButton();
}

void Scene04Rachejtle::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("button")) {
            armAtButton(&Scene04Rachejtle::buttonHandler);
        } else if (atLabel("end")) {
            // Running from frame 1 passes "button" again, where armAtButton stops the clip and
            // arms the next tap.
            clipRef().gotoAndPlay(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene04Rachejtle::buttonHandler() {
    rClick("button", platform::Callback{}, false);
    clipRef().play();
    // The handle is kept so that leaving the house can cancel a bang that is still pending.
    rSoundDelay = delayedCall(right() ? RIGHT_DELAY : LEFT_DELAY, &Scene04Rachejtle::bang);
}

void Scene04Rachejtle::bang() {
    // The handle is cleared before the sound, so exitSceneHandler never kills a call that has
    // already run.
    rSoundDelay = nullptr;
    if (right()) {
        Level04SoundManager::instance()->playSound("04ohnostroj_vpravo", RIGHT_CHANNEL, 0, 0);
    } else {
        Level04SoundManager::instance()->playSound("04ohnostroj_vlevo", LEFT_CHANNEL, 0, 0);
    }
}

void Scene04Rachejtle::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    // A bang still pending would otherwise play after the house is left.
    if (rSoundDelay) {
        rSoundDelay->kill();
        rSoundDelay = nullptr;
    }
    auto sounds = Level04SoundManager::instance();
    sounds->fadeOutMusic(RACHEJTLE_FADE, RIGHT_CHANNEL, true);
    sounds->fadeOutMusic(RACHEJTLE_FADE, LEFT_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
