/*
 * Drives the spring prop. A tap removes its own tap, plays the clip and the spring sound. On each
 * frame pass the clip is watched: at "end" the spring is sent back to frame 1, at frame 1 it stops
 * and takes taps again, and on every pass in frames 13 to 20 the tip's position goes to both
 * balloons. This means a balloon is tested on several passes of one jump.
 */
#include "verdigrove/level04/entities/Scene15Pruzina.h"

#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene15Balon.h"
#include "verdigrove/level04/entities/Scene15BalonO.h"
#include "verdigrove/level04/entities/Scene15Vetesnictvi.h"

namespace verdigrove::level04::entities {

Scene15Pruzina::Scene15Pruzina() = default;
Scene15Pruzina::~Scene15Pruzina() = default;

void Scene15Pruzina::movieSetHandler() {
    clipRef().stop();
    aClick("button", &Scene15Pruzina::buttonHandler);
    movieFrameExecute = true;
}

void Scene15Pruzina::buttonHandler() {
    // Removing the tap stops a second tap during the jump from restarting the sound. The frame-1
    // branch below arms it again.
    rClick("button", &Scene15Pruzina::buttonHandler);
    clipRef().play();
    sounds()->playSound("15pruzina", SOUND_CHANNEL, 0, 0);
}

void Scene15Pruzina::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        const int frame = currentFrame();
        if (atLabel("end")) {
            // The branch for frame 1 is what stops the clip and re-arms the tap.
            standAt(1);
        } else if (frame == 1) {
            aClick("button", &Scene15Pruzina::buttonHandler);
            clipRef().stop();
            frameCheck = false;
        } else if (frame >= HEAD_UP_FIRST && frame <= HEAD_UP_LAST) {
            balonCheck();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene15Pruzina::balonCheck() {
    auto vetesnictvi = shop();
    // Once the house has dropped the shop, there is nothing to test against.
    if (!vetesnictvi) return;
    const double x = TIP_X;
    // The head's `y` moves the tip. For example, a head at y = -30 puts the tip at (-40, 95).
    const double y = TIP_Y + clip("telo")->y();
    // Whole units toward zero, as the balloons take them.
    if (vetesnictvi->balon) vetesnictvi->balon->pruzinaCheck(static_cast<int>(x), static_cast<int>(y));
    if (vetesnictvi->balonO) vetesnictvi->balonO->pruzinaCheck(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace verdigrove::level04::entities
