/*
 * Runs one inflatable head. The design's clip is bound on scene entry, and its state in record 3
 * picks the starting frame. Taps play the clip on while its two tap areas are removed. The frame
 * step stores INFLATED at "stop" and LET_DOWN at "gotoStart", and gives the taps back wherever the
 * clip stops. Both heads share record 3, so each one reads the other's key for the card.
 */
#include "verdigrove/level05/entities/Scene03Hlavoun.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kHlavounRecord = 3;

}  // namespace

Scene03Hlavoun::Scene03Hlavoun(const Design& design) : design_(design) {}

Scene03Hlavoun::~Scene03Hlavoun() = default;

platform::Value& Scene03Hlavoun::record() const {
    return platform::deref(model(), "model").scenes.at(kHlavounRecord);
}

void Scene03Hlavoun::enterSceneHandler() {
    setMovie(sceneClip(design_.clip));
}

void Scene03Hlavoun::movieSetHandler() {
    const int state = record()[design_.clip].toInt();
    // NEVER and LET_DOWN both leave the head resting where it stands; any other stored value is
    // treated as held inflated.
    if (state == NEVER || state == LET_DOWN) {
        movie()->stop();
        addButtons();
    } else {
        // Held inflated: the frame step meets "stop" on the next frame and gives the taps back there.
        movie()->gotoAndStop(labelFrame("stop"));
    }
    movieFrameExecute = true;
}

void Scene03Hlavoun::addButtons() {
    aClick("button1", &Scene03Hlavoun::buttonHandler, 1);
    aClick("button2", &Scene03Hlavoun::buttonHandler, 1);
}

void Scene03Hlavoun::removeButtons() {
    rClick("button1", &Scene03Hlavoun::buttonHandler, false);
    rClick("button2", &Scene03Hlavoun::buttonHandler, false);
}

void Scene03Hlavoun::buttonHandler() {
    removeButtons();
    movie()->play();
    Level05SoundManager::instance()->playSound(design_.sound, design_.channel, 0, 0);
}

void Scene03Hlavoun::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == REST) {
            movie()->stop();
            addButtons();
            frameCheck = false;
        } else if (atLabel("stop")) {
            movie()->stop();
            addButtons();
            frameCheck = false;
            record()[design_.clip] = INFLATED;
            // The other head's key above NEVER means it was blown up at least once, whether it is
            // held inflated or let down now.
            if (record()[design_.otherKey].toNumber() > NEVER) awardCard("hlavoun");
        } else if (atLabel("gotoStart")) {
            standAt(REST);
            // Stored as LET_DOWN rather than NEVER, so a later entry starts at rest with the taps
            // offered, and the other head still counts this one for the card.
            record()[design_.clip] = LET_DOWN;
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene03Hlavoun::exitSceneHandler() {
    movieFrameExecute = false;
    // Skipped when no clip was ever set, since then there are no tap areas to remove.
    if (movie()) removeButtons();
}

}  // namespace verdigrove::level05::entities
