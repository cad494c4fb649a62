/*
 * Shows scene 23's snail at the frame stored as `snekFrame`, which each drop it catches from the
 * pear creature raises. Past `FULL_FRAME` it plays its departure, awards the card `snekHru`, sets
 * `snekState` to 1 and blocks the travel buttons until `animationEnd`. Later visits find state 1
 * and keep it hidden, with the mask on frame 2.
 */
#include "verdigrove/level03/entities/Scene23Snek.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

platform::Value& Scene23Snek::record() const {
    return model()->scenes.at(23);
}

void Scene23Snek::showMask(int frame) const {
    // The mask's frame 1 goes with the snail present, frame 2 with it gone.
    sceneClip("maskCur")->gotoAndStop(frame);
}

void Scene23Snek::enterSceneHandler() {
    setMovie(sceneClip("snek"));
}

void Scene23Snek::movieSetHandler() {
    if (record()["snekState"].toInt() == 0) {
        // On entry the stored frame is shown with the eye stopped.
        gotoFrameHandler(false);
        showMask(1);
        movieFrameExecute = true;
        return;
    }
    clipRef().stop();
    clipRef().setVisible(false);
    showMask(2);
}

void Scene23Snek::gotoFrameHandler(bool play) {
    pellvar::utils::Console::getInstance()->write("gotoFrameHandler");
    const int frame = record()["snekFrame"].toInt();
    if (frame > FULL_FRAME) {
        playHandler();
        return;
    }
    clipRef().gotoAndStop(frame);
    auto oko = findClip("oko");
    if (!oko) return;
    if (!play) {
        oko->stop();
        return;
    }
    // With `play`, earlier eye tweens are killed; the eye runs to `EYE_OPEN` over as many frames
    // as it has left, then after `EYE_OPEN_FRAMES` tweens to `EYE_CLOSED`.
    platform::TweenMax::killTweensOf(oko);
    tweenTo(oko, EYE_OPEN - oko->currentFrame(), platform::TweenVars().frame(EYE_OPEN).useFrames());
    tweenTo(oko, EYE_OPEN, platform::TweenVars().frame(EYE_CLOSED).delay(EYE_OPEN_FRAMES).useFrames());
}

void Scene23Snek::playHandler() {
    showMask(2);
    clipRef().play();
    sceneAs()->setTravelButtonsAllowed(false);
    // From here `snekState` is 1, so the pear creature's drops are no longer caught.
    record()["snekState"] = 1;
    awardCard("snekHru");
}

void Scene23Snek::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("animationEnd")) {
            record()["snekState"] = 1;
            clipRef().stop();
            sceneAs()->setTravelButtonsAllowed(true);
        } else if (atLabel("prd")) {
            auto sounds = Level03SoundManager::instance();
            sounds->playSound("scene23odjizdi_snek", DEPARTURE_CHANNEL, 0);
            sounds->setVolume(DEPARTURE_CHANNEL, DEPARTURE_VOLUME);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene23Snek::exitSceneHandler() {
    movieFrameExecute = false;
    Level03SoundManager::instance()->fadeOutMusic(FADE_OUT, DEPARTURE_CHANNEL, true);
}

}  // namespace verdigrove::level03::entities
