/*
 * Starts the ghost's chase in scene 18. At state 0 the stopped clip gets frame handling, and the
 * scene registers or hides the tap through addButton and removeButton. At any other state the clip
 * is hidden and the forest mix drops the ghost. A tap sets state 1, blocks travel and plays the
 * clip. The frame handler starts the sound and the ghost layer at "zvukStart". At "animationEnd"
 * it reopens travel and hides the ghost.
 */
#include "verdigrove/level02/entities/Scene18Duch.h"

#include "platform/display/Sprite.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

Scene18Duch::Scene18Duch() = default;

void Scene18Duch::enterSceneHandler() {
    setMovie(sceneClip("duch"));
}

void Scene18Duch::movieSetHandler() {
    auto& ghost = clipRef();
    ghost.stop();
    // State 0 registers no tap here; that waits for the scene's addButton call.
    if (model()->scenes.at(18)["duchState"].toInt() == 0) {
        movieFrameExecute = true;
        return;
    }
    ghost.setVisible(false);
    ForestAmbience(*Level02SoundManager::instance()).ghostGone();
}

void Scene18Duch::addButton() {
    aClick("button", &Scene18Duch::buttonHandler, 1);
}

void Scene18Duch::removeButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
}

void Scene18Duch::removeButtons() {
    rClick("button", &Scene18Duch::buttonHandler, false);
}

void Scene18Duch::buttonHandler() {
    rClick("button", &Scene18Duch::buttonHandler, false);
    // The state moves to 1 at the tap, so a visit left mid-animation already finds the ghost
    // waiting in scene 16.
    model()->scenes.at(18)["duchState"] = 1;
    sceneAs()->setTravelButtonsAllowed(false);
    clipRef().play();
}

void Scene18Duch::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("animationEnd")) {
            sceneAs()->setTravelButtonsAllowed(true);
            auto& ghost = clipRef();
            ghost.stop();
            ghost.setVisible(false);
            ForestAmbience(*Level02SoundManager::instance()).ghostGone();
        } else if (atLabel("zvukStart")) {
            Level02SoundManager::instance()->playSound("scene17vylihnuti_z_vajicka_redkvicky", 15, 0, 0);
            ForestAmbience(*Level02SoundManager::instance()).ghostAwake();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene18Duch::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene18Duch::buttonHandler, false);
}

}  // namespace verdigrove::level02::entities
