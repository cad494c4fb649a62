/*
 * Plays the moon clip until "landing". There it stops both the clip and the scene's timeline and
 * arms its tap area "button", while "sputnik" only starts a sound on channel 11. The tap disarms
 * the area, resumes both timelines and plays a sound on channel 12.
 */
#include "verdigrove/level02/entities/Scene25Moon.h"

#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

void Scene25Moon::enterSceneHandler() {
    setMovie(sceneClip("moon.moonClip"));
}

void Scene25Moon::movieSetHandler() {
    clipRef().play();
    movieFrameExecute = true;
}

void Scene25Moon::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("landing")) {
            clipRef().stop();
            sceneAs()->scene()->stop();
            aClick("button", &Scene25Moon::buttonHandler);
        } else if (atLabel("sputnik")) {
            Level02SoundManager::instance()->playSound("scene25pristava", 11);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene25Moon::buttonHandler() {
    rClick("button", &Scene25Moon::buttonHandler);
    clipRef().play();
    sceneAs()->scene()->play();
    Level02SoundManager::instance()->playSound("scene25kosmonaut_a_obliuda", 12);
}

void Scene25Moon::exitSceneHandler() {
    movieFrameExecute = false;
    // Removes the tap area on leaving, in case the landing was never tapped.
    rClick("button", &Scene25Moon::buttonHandler);
}

}  // namespace verdigrove::level02::entities
