/*
 * Runs the lizard. movieSetHandler only arms the tap; the scene stops and shows the clip. Each
 * frame step loops "gotostart" back to "start" and plays the warning on channel 9 at frames 8 and
 * 34. A tap rattles it from "chresteni01". When scene 12's `orchestrion` is 1, a tap instead jumps
 * the scene to "12-hudba02", locks the exits, stops and hides the orchestrion and the lizard, and
 * schedules the chase sound and the orchestrion fade.
 */
#include "verdigrove/level02/entities/Scene12Jesterka.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr int LIZARD_CHANNEL = 9;
constexpr int LIZARD_CHASE_CHANNEL = 12;
constexpr int LIZARD_ORCHESTRION_CHANNEL = 11;
// The idle loop's frames with the warning.
constexpr int LIZARD_WARNING_FRAME_1 = 8;
constexpr int LIZARD_WARNING_FRAME_2 = 34;

}  // namespace

void Scene12Jesterka::enterSceneHandler() {
    setMovie(sceneClip("jesterka"));
}

void Scene12Jesterka::movieSetHandler() {
    // Scene 12 stops and shows the clip itself.
    aClick("button", &Scene12Jesterka::buttonHandler);
    movieFrameExecute = true;
}

void Scene12Jesterka::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("gotostart")) clipRef().gotoAndPlay(labelFrame("start"));
        const int frame = currentFrame();
        // Frame numbers are those of the lizard's own clip, so the warning repeats on every pass
        // through the idle loop.
        if (frame == LIZARD_WARNING_FRAME_1 || frame == LIZARD_WARNING_FRAME_2)
            Level02SoundManager::instance()->playSound("scene13varovani1", LIZARD_CHANNEL, 0, 0);
    }
    Entity::movieFrameHandler(event);
}

void Scene12Jesterka::buttonHandler() {
    auto scene = sceneAs();
    // Only the exact value 1 starts the chase; anything else rattles.
    if (model()->scenes.at(12)["orchestrion"].toNumber() == 1) {
        scene->gotoF("12-hudba02", true);
        scene->setTravelButtonsAllowed(false);
        auto orchestrion = sceneClip("orchestrion");
        orchestrion->stop();
        orchestrion->setVisible(false);
        auto& lizard = clipRef();
        lizard.stop();
        lizard.setVisible(false);
        // The chase sound comes at 3 and the orchestrion fade at 7, in `delayedCall`'s units.
        delayedCall(3, &Scene12Jesterka::chaseSound, true);
        delayedCall(7, &Scene12Jesterka::silenceOrchestrion, true);
    } else {
        clipRef().gotoAndPlay(labelFrame("chresteni01"));
        Level02SoundManager::instance()->playSound("scene13chresteni4", LIZARD_CHANNEL, 0, 0);
    }
}

void Scene12Jesterka::chaseSound() {
    Level02SoundManager::instance()->playSound("orch_jesterka_zahani", LIZARD_CHASE_CHANNEL, 0, 0);
}

void Scene12Jesterka::silenceOrchestrion() {
    // The orchestrion's channel 11 fades to 0 over 0.7.
    Level02SoundManager::instance()->fadeTo(0.7, LIZARD_ORCHESTRION_CHANNEL, 0, 0);
}

void Scene12Jesterka::removeButtons() {
    rClick("button", &Scene12Jesterka::buttonHandler);
}

void Scene12Jesterka::exitSceneHandler() {
    movieFrameExecute = false;
    auto& lizard = clipRef();
    // On leaving, the lizard is stopped and hidden and only the chase channel is faded.
    lizard.stop();
    lizard.setVisible(false);
    removeButtons();
    Level02SoundManager::instance()->fadeOutMusic(0.2, LIZARD_CHASE_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
