/*
 * Restores and runs the large bonsai prop, whose growth the lantern's second flight depends on.
 * When the prop is set, state 0 plays the first run and state 1 stands at "button"; any other
 * state, such as GROWN, jumps straight to "end". One tap at "button" plays the growth to "end",
 * where the clip stops.
 */
#include "verdigrove/level04/entities/Scene04Bonzai.h"

#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double BONZAI_FADE = 0.3;

}  // namespace

void Scene04Bonzai::movieSetHandler() {
    movieFrameExecute = true;
    // playOrStandAtButton returns false only for states other than 0 and 1, so a grown bonsai is
    // shown stopped at "end".
    if (!playOrStandAtButton()) clipRef().gotoAndStop(labelFrame("end"));
}

void Scene04Bonzai::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("button")) {
            armAtButton(&Scene04Bonzai::buttonHandler);
        } else if (atLabel("end")) {
            clipRef().stop();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene04Bonzai::buttonHandler() {
    rClick("button", platform::Callback{}, false);
    clipRef().play();
    // GROWN is recorded at the tap rather than at "end", so a house left during the growth shows
    // the tree fully grown on return.
    state() = GROWN;
    Level04SoundManager::instance()->playSound("04vyroste_s_horama", SOUND_CHANNEL, 0, 0);
}

void Scene04Bonzai::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    Level04SoundManager::instance()->fadeOutMusic(BONZAI_FADE, SOUND_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
