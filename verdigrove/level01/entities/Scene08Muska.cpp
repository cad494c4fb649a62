/*
 * Plays the fly in two tapped segments. A tap on the leaf saves the next step at once and plays on
 * from the frame after the current stop. The frame handler stops at frame 90 and registers the
 * leaf again, or stops at frame 252 for good.
 */
#include "verdigrove/level01/entities/Scene08Muska.h"

#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level01::entities {

Scene08Muska::Scene08Muska() = default;

platform::Value& Scene08Muska::record() const {
    return model()->scenes.at(8);
}

void Scene08Muska::enterSceneHandler() {
    setMovie(sceneClip("muska"));
}

void Scene08Muska::movieSetHandler() {
    movieFrameExecute = true;
    auto& fly = clipRef();
    fly.stop();
    const double state = record()["muskaStateId"].toNumber();
    if (state == 0) {
        aClick("listButton", &Scene08Muska::listButtonHandler);
    } else if (state == 1) {
        // The frame differs from the bound frame 1, so the first tick re-arms the leaf.
        fly.gotoAndStop(FIRST_STOP);
    } else if (state == 2) {
        // The last stop: nothing here or in the frame handler registers the leaf again.
        fly.gotoAndStop(LAST_STOP);
    }
}

void Scene08Muska::listButtonHandler() {
    // Removed at once; only reaching FIRST_STOP registers it again.
    rClick("listButton", &Scene08Muska::listButtonHandler);
    auto& fly = clipRef();
    if (fly.currentFrame() == 1) {
        // The step is saved at the tap, so a scene left mid-segment comes back at the stop it was
        // heading to.
        record()["muskaStateId"] = 1;
        fly.gotoAndPlay(2);
    } else if (fly.currentFrame() == FIRST_STOP) {
        record()["muskaStateId"] = 2;
        fly.gotoAndPlay(FIRST_STOP + 1);
    }
}

void Scene08Muska::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto& fly = clipRef();
        if (fly.currentFrame() == FIRST_STOP) {
            fly.stop();
            aClick("listButton", &Scene08Muska::listButtonHandler);
        } else if (fly.currentFrame() == LAST_STOP) {
            fly.stop();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene08Muska::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("listButton", &Scene08Muska::listButtonHandler);
}

}  // namespace verdigrove::level01::entities
