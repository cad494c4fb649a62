/*
 * Drives the storyteller of scene 1 from its timeline, with scene 1's kastanState holding its
 * progress in the level model. movieSetHandler puts the clip back where the saved state says.
 * movieFrameHandler reacts to frame labels as the clip plays: it stops at "button" to wait for a
 * tap, reopens travel, plays the voices and switches the music, and at "animationEnd" hides the
 * clip and saves state 3. A tap unregisters itself, saves state 2, closes travel and lets the
 * story play on.
 */
#include "verdigrove/level02/entities/Scene01Kastan.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr int VOICE_CHANNEL = 8;
constexpr int LEAVE_CHANNEL = 9;

}  // namespace

Scene01Kastan::Scene01Kastan() = default;

platform::Value& Scene01Kastan::state() const {
    return platform::deref(model(), "model").scenes.at(1);
}

void Scene01Kastan::setSceneTravelButtonsAllowed(bool value) const {
    sceneAs<core::LevelScene>()->setTravelButtonsAllowed(value);
}

void Scene01Kastan::enterSceneHandler() {
    setMovie(sceneClip("kastan"));
}

void Scene01Kastan::movieSetHandler() {
    auto& m = clipRef();
    // Restores the clip when a movie is set. State 1 stops on the tap frame, and state 2 plays on
    // from just past it. State 3 shows the hidden end frame without turning frame handling on. Any
    // other value changes nothing.
    switch (state()["kastanState"].toInt()) {
        case 0:
            movieFrameExecute = true;
            break;
        case 1:
            m.gotoAndStop(labelFrame("button"));
            movieFrameExecute = true;
            break;
        case 2:
            m.gotoAndPlay(labelFrame("button") + 1);
            movieFrameExecute = true;
            break;
        case 3:
            m.gotoAndStop(labelFrame("animationEnd"));
            m.setVisible(false);
            break;
        default:
            break;
    }
}

void Scene01Kastan::movieFrameHandler(platform::Event* event) {
    // Labels are only acted on when frameStep lets this frame through.
    if (frameStep()) {
        auto sounds = Level02SoundManager::instance();
        if (atLabel("button")) {
            clipRef().stop();
            aClick("button", &Scene01Kastan::buttonHandler, 1);
        } else if (atLabel("allowTravel")) {
            setSceneTravelButtonsAllowed(true);
        } else if (atLabel("animationEnd")) {
            setSceneTravelButtonsAllowed(true);
            clipRef().stop();
            clipRef().setVisible(false);
            movieFrameExecute = false;
            // Saving 3 here makes every later visit go straight to the hidden end frame.
            state()["kastanState"] = 3;
            sounds->loopMusic(false, false);
        } else if (atLabel("prichazi")) {
            sounds->playSound("scene01pribiha", VOICE_CHANNEL);
            sounds->setVolume(VOICE_CHANNEL, 2);
            // The waiting state is saved on arrival, so a re-entry stops on the tap frame.
            state()["kastanState"] = 1;
        } else if (atLabel("vypraviSound")) {
            sounds->loopMusic(false, true);
            sounds->playSound("scene01vypravi", VOICE_CHANNEL);
            sounds->setVolume(VOICE_CHANNEL, 2);
        } else if (atLabel("odchazi")) {
            sounds->playSound("scene01odchazi", LEAVE_CHANNEL);
            sounds->setVolume(VOICE_CHANNEL, 2);
            sounds->fadeOutMusic(2, VOICE_CHANNEL, true);
        }
    }
    // The base handler runs on every frame, whether or not a label was handled.
    Entity::movieFrameHandler(event);
}

void Scene01Kastan::buttonHandler() {
    // The tap is unregistered first so that a second tap cannot restart the story. Travel stays
    // off until the clip reaches "allowTravel".
    rClick("button", &Scene01Kastan::buttonHandler, false);
    state()["kastanState"] = 2;
    setSceneTravelButtonsAllowed(false);
    clipRef().play();
}

void Scene01Kastan::setButtonVisible(bool value) const {
    if (auto button = findClip<platform::Sprite>("button")) button->setVisible(value);
}

void Scene01Kastan::enableButton() {
    setButtonVisible(true);
}

void Scene01Kastan::disableButton() {
    setButtonVisible(false);
}

void Scene01Kastan::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene01Kastan::buttonHandler, false);
    auto sounds = Level02SoundManager::instance();
    // Both voice channels fade out quickly so that no line carries on into the next scene.
    sounds->fadeOutMusic(0.3, VOICE_CHANNEL, true);
    sounds->fadeOutMusic(0.3, LEAVE_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
