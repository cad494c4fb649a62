/*
 * Runs the flower prop, which opens on each tap and closes again. States 0 and 1 go through the
 * shared "button" restore, and any other state leaves the clip as set. A tap plays the clip from
 * "button" with the opening sound. At "zatazeni" the closing sound plays, and at "end" the clip
 * goes back to "button" to wait for the next tap.
 */
#include "verdigrove/level04/entities/Scene04Plodnice.h"

#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double PLODNICE_FADE = 0.3;

}  // namespace

void Scene04Plodnice::movieSetHandler() {
    movieFrameExecute = true;
    // The result is ignored, since this flower has no state other than 0 and 1.
    playOrStandAtButton();
}

void Scene04Plodnice::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("button")) {
            // Reached once inside the jump from "end" and once more by `frameCheck`.
            armAtButton(&Scene04Plodnice::buttonHandler);
            frameCheck = false;
        } else if (atLabel("zatazeni")) {
            Level04SoundManager::instance()->playSound("04zatazeni_kytka", SOUND_CHANNEL, 0, 0);
        } else if (atLabel("end")) {
            standAt("button");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene04Plodnice::buttonHandler() {
    rClick("button", platform::Callback{}, false);
    clipRef().play();
    Level04SoundManager::instance()->playSound("04vykvete_kytka", SOUND_CHANNEL, 0, 0);
}

void Scene04Plodnice::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    auto sounds = Level04SoundManager::instance();
    sounds->fadeOutMusic(PLODNICE_FADE, SPARE_CHANNEL, true);
    // Both of the flower's channels are faded, the spare one as well as its own.
    sounds->fadeOutMusic(PLODNICE_FADE, SOUND_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
