/*
 * Moves the gong through four resting places kept under "gong" in record 4. movieSetHandler
 * resumes at the stored place, and a tap removes the tap and plays on with the gong sound. The
 * frame step stops at frame 1 or a "stopN" label, stores that place and gives the tap back. At
 * "gotoStart" it stores 1 and returns to frame 1.
 */
#include "verdigrove/level05/entities/Scene04Gong.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kGongRecord = 4;
constexpr const char* kGongStops[] = {"stop2", "stop3", "stop4"};

}  // namespace

Scene04Gong::Scene04Gong() = default;

Scene04Gong::~Scene04Gong() = default;

platform::Value& Scene04Gong::record() const {
    return platform::deref(model(), "model").scenes.at(kGongRecord);
}

void Scene04Gong::enterSceneHandler() {
    setMovie(sceneClip("gong"));
}

void Scene04Gong::movieSetHandler() {
    const int place = record()["gong"].toInt();
    // Place 1 stops where the clip stands; places 2 … 4 map to kGongStops[place − 2], e.g. 3 gives
    // "stop3". Any other stored value changes neither the frame nor the tap.
    if (place == 1) {
        movie()->stop();
        aClick("button", &Scene04Gong::buttonHandler, 1);
    } else if (place >= 2 && place <= 4) {
        // The frame step meets the resting label on the next frame and gives the tap back there.
        movie()->gotoAndStop(labelFrame(kGongStops[place - 2]));
    }
    movieFrameExecute = true;
}

void Scene04Gong::buttonHandler() {
    rClick("button", &Scene04Gong::buttonHandler, false);
    movie()->play();
    Level05SoundManager::instance()->playSound(SOUND, CHANNEL, 0, 0);
}

void Scene04Gong::rest(int place) {
    movie()->stop();
    aClick("button", &Scene04Gong::buttonHandler, 1);
    // Shared by all four rests: the clip stops, the tap comes back, and the place is written so a
    // later entry resumes there.
    frameCheck = false;
    record()["gong"] = place;
}

void Scene04Gong::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            rest(1);
        } else if (atLabel("stop2")) {
            rest(2);
        } else if (atLabel("stop3")) {
            rest(3);
        } else if (atLabel("stop4")) {
            rest(4);
        } else if (atLabel("gotoStart")) {
            // Stored before the jump to frame 1, so leaving the scene right after still resumes at
            // place 1.
            record()["gong"] = 1;
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene04Gong::enable() {
    // enable and disable show or hide the whole clip; the button versions touch only the tap area
    // and do nothing when the movie has no "button".
    clipRef().setVisible(true);
}

void Scene04Gong::disable() {
    clipRef().setVisible(false);
}

void Scene04Gong::enableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(true);
}

void Scene04Gong::disableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
}

void Scene04Gong::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene04Gong::buttonHandler, false);
}

}  // namespace verdigrove::level05::entities
