/*
 * Lets the finger drag the seesaw. A press on "button" disables the circus buttons and the menu,
 * stops any swing tween, starts the creak silent and records the press point. Each enter frame
 * maps the finger's sideways distance to a frame and tunes the creak. The release clears the press
 * point, eases back to REST, fades the creak and marks the act for the card. exitSceneHandler
 * undoes the same state if the scene is left mid-drag.
 */
#include "verdigrove/level05/entities/Scene04Houpacka.h"

#include <algorithm>

#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kHoupackaRecord = 4;

}  // namespace

Scene04Houpacka::Scene04Houpacka() = default;

Scene04Houpacka::~Scene04Houpacka() = default;

int Scene04Houpacka::frameFor(double offset) {
    // The cast truncates toward zero and the clamp keeps the tilt within ±SWING, so frames run
    // from 240 to 720; e.g. an offset of −37.6 gives frame 443, and one of 500 gives 720.
    const int whole = std::clamp(static_cast<int>(offset), -SWING, SWING);
    return whole + REST;
}

void Scene04Houpacka::enterSceneHandler() {
    setMovie(sceneClip("houpacka"));
}

void Scene04Houpacka::movieSetHandler() {
    movie()->gotoAndStop(REST);
    aDown("button", &Scene04Houpacka::buttonHandler, 1);
}

void Scene04Houpacka::buttonHandler() {
    sceneAs<scenes::Level05Scene04>()->disableCirkusButtons();
    enterFrameExecute = true;
    // The release is listened for on the mouse manager rather than on the button, and upHandler
    // removes that listener again.
    core::MouseManager::instance()->aEnd(platform::callback(this, &Scene04Houpacka::upHandler));
    dragVolume_ = 0;
    auto sounds = Level05SoundManager::instance();
    sounds->playSound(SOUND, CHANNEL, 1000000, 0);
    sounds->setVolume(CHANNEL, 0);
    startDragPoint = platform::Point(core::MouseManager::mMouseX, core::MouseManager::mMouseY);
    scenes::Level05Scene04::allowMenu(false);
    // Stops a swing still running from the last release so it cannot fight the drag over the
    // frame.
    platform::TweenMax::killTweensOf(movie());
}

void Scene04Houpacka::enterFrameHandler(platform::Event*) {
    // Without a press point there is no drag to follow.
    if (!startDragPoint) return;
    const int frame = frameFor(core::MouseManager::mMouseX - startDragPoint->x);
    movie()->gotoAndStop(frame);
    // An unchanged frame means the seesaw is held still, so the creak loses VOLUME_STEP; any
    // change raises it by the same step, e.g. from 0 to 1 in five moving frames.
    if (frame == lastFrame_) {
        if (dragVolume_ > 0) dragVolume_ -= VOLUME_STEP;
    } else if (dragVolume_ < 1) {
        dragVolume_ += VOLUME_STEP;
    }
    Level05SoundManager::instance()->setVolume(CHANNEL, dragVolume_);
    lastFrame_ = frame;
}

void Scene04Houpacka::upHandler() {
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene04Houpacka::upHandler));
    scenes::Level05Scene04::allowMenu(true);
    startDragPoint.reset();
    // The swing is the entity's own tween: leaving the scene mid-swing ends it.
    tweenTo(movie(), SWING_TIME, platform::TweenVars().frame(REST).ease(platform::Elastic::easeOut));
    Level05SoundManager::instance()->fadeTo(FADE, CHANNEL, 0);
    // Every release counts the act, however short the drag was.
    platform::deref(model(), "model").scenes.at(kHoupackaRecord)["houpackaZouzel"] = 1;
    auto scene = sceneAs<scenes::Level05Scene04>();
    scene->checkZouzele();
    scene->enableCirkusButtons();
}

void Scene04Houpacka::enableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(true);
}

void Scene04Houpacka::disableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
}

// Reverses every hook buttonHandler may have set, since the scene can be left while the seesaw is
// still held.
void Scene04Houpacka::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    rDown("button");
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene04Houpacka::upHandler));
    startDragPoint.reset();
    scenes::Level05Scene04::allowMenu(true);
    platform::TweenMax::killTweensOf(movie());
}

}  // namespace verdigrove::level05::entities
