/*
 * Drives the sunshade with the chicken under it. movieSetHandler restores the shade from
 * `slunecnik` (0 closed and tappable, 1 open, 2 stopped) and hides the chicken if `kure10` is
 * nonzero. A tap plays the shade, and reactToLabel stops it at each resting label and writes the
 * new state. On every pass, followChicken watches the chicken clip: it counts the chicken once at
 * frame 32 and schedules chickenCarriedOff, and it hides the chicken when the body ends.
 */
#include "verdigrove/level04/entities/Scene15Slunecnik.h"

#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene15.h"

namespace verdigrove::level04::entities {

Scene15Slunecnik::Scene15Slunecnik() = default;
Scene15Slunecnik::~Scene15Slunecnik() = default;

void Scene15Slunecnik::movieSetHandler() {
    const int state = record()["slunecnik"].toInt();
    if (state == CLOSED) {
        clipRef().stop();
        aClick("button", &Scene15Slunecnik::buttonHandler);
    } else if (state == OPEN) {
        clipRef().gotoAndStop(labelFrame("D15-slunecnik"));
    } else {
        clipRef().gotoAndStop(labelFrame("stop"));
    }
    auto kure = clip("kure");
    kure->stop();
    if (chickens()["kure10"].toInt() != 0) kure->setVisible(false);
    movieFrameExecute = true;
}

void Scene15Slunecnik::buttonHandler() {
    rClick("button", &Scene15Slunecnik::buttonHandler);
    // This is read before play(). Only a shade still at frame 1 counts as the first opening, which
    // frees the chicken and shuts the door; later taps only pick a different sound.
    const bool firstOpening = currentFrame() == 1;
    clipRef().play();
    if (firstOpening) {
        clip("kure")->play();
        house()->disallowDvere();
        sounds()->playSound("15destnik", SOUND_CHANNEL, 0, 0);
    } else {
        sounds()->playSound("15destnik2", SOUND_CHANNEL, 0, 0);
    }
}

void Scene15Slunecnik::movieFrameHandler(platform::Event* event) {
    if (frameStep()) reactToLabel();
    followChicken();
    Entity::movieFrameHandler(event);
}

void Scene15Slunecnik::reactToLabel() {
    if (atLabel("D15-slunecnik")) {
        clipRef().stop();
        aClick("button", &Scene15Slunecnik::buttonHandler);
        record()["slunecnik"] = OPEN;
        frameCheck = false;
    } else if (atLabel("stop")) {
        clipRef().stop();
        aClick("button", &Scene15Slunecnik::buttonHandler);
        record()["slunecnik"] = STOPPED;
    } else if (atLabel("gotoD15-slunecnik")) {
        standAt("D15-slunecnik");
    }
}

void Scene15Slunecnik::followChicken() {
    auto kure = clip("kure");
    const int frame = kure->currentFrame();
    // Once per frame shown, also when a jump runs this pass again.
    if (frame != kurePrevFrame && frame == CHICKEN_COUNTED) {
        kure->stop();
        if (auto body = findClip("kure.body")) body->stop();
        level04()->animateObjectives("kure", 25, 2);
        // Marking the chicken GONE is what makes movieSetHandler hide it on later visits.
        chickens()["kure10"] = Level04Model::GONE;
        // The entity's own delayed call: a house left meanwhile gets no cheer.
        delayedCall(CHEER_DELAY, &Scene15Slunecnik::chickenCarriedOff);
    }
    // This runs on every pass, apart from the count: when the body reaches frame 27, the body
    // stops and the whole chicken clip is hidden.
    if (auto body = findClip("kure.body"); body && body->currentFrame() == BODY_GONE) {
        body->stop();
        kure->setVisible(false);
    }
    kurePrevFrame = kure->currentFrame();
}

// Runs CHEER_DELAY (1 second) after the count. It plays the stopped body on towards BODY_GONE,
// plays the chicken-won sound and starts the house's cheer.
void Scene15Slunecnik::chickenCarriedOff() {
    if (auto body = findClip("kure.body")) body->play();
    sounds()->playSound("00ziskame_kure", SOUND_CHANNEL, 0, 0);
    house()->radost();
}

}  // namespace verdigrove::level04::entities
