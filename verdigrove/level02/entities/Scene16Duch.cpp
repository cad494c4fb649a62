/*
 * Shows the scene 16 ghost only when `scenes[18].duchState` is 1. In that case it waits stopped,
 * with its tap registered and frame handling on. In any other state its clip is hidden. The tap
 * target starts hidden, and the scene shows or hides it through enableButton and disableButton. A
 * tap sets the state to 2, blocks travel, plays the clip and its sound on channel 5. On frame 41,
 * travel is allowed again, the clip is hidden, frame handling ends and the ghost's forest layer
 * goes.
 */
#include "verdigrove/level02/entities/Scene16Duch.h"

#include "platform/display/Sprite.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

// The ghost's animation in scene 16 ends here.
constexpr int DUCH16_LAST_FRAME = 41;
constexpr int DUCH16_SOUND_CHANNEL = 5;

}  // namespace

Scene16Duch::Scene16Duch() = default;

void Scene16Duch::enterSceneHandler() {
    setMovie(sceneClip("duch"));
}

void Scene16Duch::movieSetHandler() {
    auto& ghost = clipRef();
    ghost.stop();
    // Only state 1 arms the tap and the frame handler; state 0 (not chased yet) and 2 or more
    // (already sent on) leave frame handling off.
    if (model()->scenes.at(18)["duchState"].toInt() == 1) {
        aClick("button", &Scene16Duch::buttonHandler, 1);
        movieFrameExecute = true;
        ForestAmbience(*Level02SoundManager::instance()).ghostAwake();
    } else {
        ghost.setVisible(false);
    }
    // The target is hidden in both branches; it becomes visible only when the scene calls
    // enableButton.
    showButton(false);
}

void Scene16Duch::enableButton() {
    showButton(true);
}

void Scene16Duch::disableButton() {
    showButton(false);
}

void Scene16Duch::showButton(bool visible) {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(visible);
}

void Scene16Duch::removeButtons() {
    rClick("button", &Scene16Duch::buttonHandler, false);
}

void Scene16Duch::buttonHandler() {
    rClick("button", &Scene16Duch::buttonHandler, false);
    // The state is written at the tap rather than at frame 41, so a visit left mid-animation still
    // finds the ghost gone (state 2) on return.
    model()->scenes.at(18)["duchState"] = 2;
    sceneAs()->setTravelButtonsAllowed(false);
    clipRef().play();
    Level02SoundManager::instance()->playSound("17redkvicka_klik", DUCH16_SOUND_CHANNEL, 0, 0);
}

void Scene16Duch::movieFrameHandler(platform::Event* event) {
    if (frameStep() && currentFrame() == DUCH16_LAST_FRAME) {
        sceneAs()->setTravelButtonsAllowed(true);
        auto& ghost = clipRef();
        ghost.stop();
        ghost.setVisible(false);
        movieFrameExecute = false;
        ForestAmbience(*Level02SoundManager::instance()).ghostGone();
    }
    Entity::movieFrameHandler(event);
}

void Scene16Duch::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene16Duch::buttonHandler, false);
    Level02SoundManager::instance()->fadeOutMusic(0.5, DUCH16_SOUND_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
