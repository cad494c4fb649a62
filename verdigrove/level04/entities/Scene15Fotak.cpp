/*
 * Plays the shop camera's single picture. `fotak` is set to USED only when the clip reaches "end".
 */
#include "verdigrove/level04/entities/Scene15Fotak.h"

#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

Scene15Fotak::Scene15Fotak() = default;
Scene15Fotak::~Scene15Fotak() = default;

void Scene15Fotak::movieSetHandler() {
    const int state = record()["fotak"].toInt();
    // Any other state arms no tap and leaves the clip as it is.
    if (state == UNUSED) {
        clipRef().stop();
        aClick("button", &Scene15Fotak::buttonHandler);
    } else if (state == USED) {
        clipRef().gotoAndStop(labelFrame("end"));
    }
    movieFrameExecute = true;
}

void Scene15Fotak::buttonHandler() {
    // The tap is removed before the flash plays and is never armed again, so each record allows
    // one picture.
    rClick("button", &Scene15Fotak::buttonHandler);
    clipRef().play();
    sounds()->playSound("15fotak", SOUND_CHANNEL, 0, 0);
}

void Scene15Fotak::movieFrameHandler(platform::Event* event) {
    if (frameStep() && atLabel("end")) {
        clipRef().stop();
        record()["fotak"] = USED;
    }
    Entity::movieFrameHandler(event);
}

}  // namespace verdigrove::level04::entities
