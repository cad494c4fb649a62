/*
 * Drives scene 4's snail shell clip "ulitaBonus". When hovered, the shell wobbles by the pointer's
 * speed and direction, then settles back at its initial rotation. A tap does one of two things.
 * Before the second feather is found, the tap is handed to the scene's `shellBlowHandler`. After
 * it, each tap plays the next labelled stage with its sound, and the frame handler stops at each
 * stage and restores the button. Progress is saved in record 4's "ulita" (0, 1 or 2), so
 * re-entering resumes at the saved stage. The final stage re-enables travel and awards the "ulita"
 * card.
 */
#include "verdigrove/level01/entities/Scene04Ulita.h"

#include <algorithm>
#include <cmath>

#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level01/Level01SoundManager.h"
#include "verdigrove/level01/scenes/Level01Scene04.h"

namespace verdigrove::level01::entities {

using core::MouseManager;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// The creature's sounds play on this channel.
constexpr int CHANNEL = 7;

int truncated(double value) {
    // Goes through `Value::toInt`, so every amplitude step drops its fraction the same way.
    return platform::Value(value).toInt();
}

}  // namespace

Scene04Ulita::Scene04Ulita() = default;

platform::Value& Scene04Ulita::state() const {
    return platform::deref(model(), "model").scenes.at(4);
}

void Scene04Ulita::setSceneTravelButtonsAllowed(bool value) const {
    sceneAs<core::LevelScene>()->setTravelButtonsAllowed(value);
}

void Scene04Ulita::enterSceneHandler() {
    setMovie(sceneClip("ulitaBonus"));
}

void Scene04Ulita::movieSetHandler() {
    movieFrameExecute = true;
    // Read once when the clip is set, so every wobble settles at the shell's original angle.
    shellInitialRotation = clip("shell")->rotation();
    aClick("button", &Scene04Ulita::buttonHandler, 1);
    const int progress = state()["ulita"].toInt();
    // Progress 1 resumes at the first stage, and 2 at the finished end. At 0 the shell wobbles on
    // hover and the clip waits stopped.
    if (progress == 1) {
        clipRef().gotoAndStop(labelFrame("ulitovec-akce01"));
    } else if (progress == 2) {
        clipRef().gotoAndStop(labelFrame("ulitovec-akce03end"));
    } else {
        aOver("button", &Scene04Ulita::shellOverHandler, true);
        clipRef().stop();
    }
}

int Scene04Ulita::wobbleAmplitude(double velocity, double degrees, double rotation) {
    // 0.01745, not pi / 180: the wobble was tuned with it.
    int amplitude = truncated(2 * velocity * std::cos((degrees - rotation + 180) * 0.01745));
    amplitude = truncated(std::max(amplitude, -MAX_AMPLITUDE));
    return truncated(std::min(amplitude, MAX_AMPLITUDE));
}

void Scene04Ulita::shellOverHandler() {
    auto shell = findClip("shell");
    // A running tween means a wobble is already in progress, so a new hover is ignored until it
    // ends.
    if (!shell || TweenMax::isTweening(shell)) return;
    const double r0 = shell->rotation();
    const int a = wobbleAmplitude(MouseManager::mVel, MouseManager::mRdeg, r0);
    // The shell swings out and settles back where it lay.
    tweenTo(shell, 0.15, TweenVars().shortRotation(r0 + a));
    tweenTo(shell, 0.15, TweenVars().shortRotation(r0 - a * 0.5).delay(0.15));
    tweenTo(shell, 0.15, TweenVars().shortRotation(r0 + a * 0.25).delay(0.3));
    tweenTo(shell, 0.15, TweenVars().shortRotation(r0 - a / 6.0).delay(0.45));
    tweenTo(shell, 0.15, TweenVars().shortRotation(r0 + a * 0.125).delay(0.6));
    // The last step returns to `shellInitialRotation` rather than r0, so a shell hovered while
    // tilted still comes to rest where it started.
    tweenTo(shell, 0.15, TweenVars().shortRotation(shellInitialRotation).delay(0.85));
}

void Scene04Ulita::buttonHandler() {
    // The button is removed on every tap, so a second tap cannot restart a stage; the frame
    // handler adds it back at the next stopping label.
    rClick("button", &Scene04Ulita::buttonHandler, false);
    auto shell = findClip("shell");
    if (!platform::deref(model(), "model").scenes.at(6)["pirko02Found"].toBoolean()) {
        // The shell is snapped back to rest before the scene takes over.
        TweenMax::killTweensOf(shell);
        platform::deref(shell, "shell").setRotation(shellInitialRotation);
        sceneAs<scenes::Level01Scene04>()->shellBlowHandler();
        return;
    }
    auto sounds = Level01SoundManager::instance();
    if (atLabel("ulitovec-ready")) {
        TweenMax::killTweensOf(shell);
        // Once the creature comes out, hovering no longer wobbles the shell.
        rOver("button", &Scene04Ulita::shellOverHandler);
        sounds->playSound("ulita_vystrceni_nozicek", CHANNEL);
    } else if (atLabel("ulitovec-akce01") || atLabel("ulitovec-akce02")) {
        sounds->playSound("ulita_pohne", CHANNEL);
    } else if (atLabel("ulitovec-akce03")) {
        sounds->playSound("ulita_odejde", CHANNEL);
        // Travel stays blocked while the creature leaves, until the end label turns it back on.
        setSceneTravelButtonsAllowed(false);
    }
    clipRef().play();
}

void Scene04Ulita::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Each stage label is a stopping point where the button returns. Only the first stage and
        // the end label save progress.
        if (atLabel("ulitovec-akce01")) {
            aClick("button", &Scene04Ulita::buttonHandler, 1);
            clipRef().stop();
            state()["ulita"] = 1;
        } else if (atLabel("ulitovec-akce02") || atLabel("ulitovec-akce03")) {
            aClick("button", &Scene04Ulita::buttonHandler, 1);
            clipRef().stop();
        } else if (atLabel("ulitovec-akce03end")) {
            clipRef().stop();
            state()["ulita"] = 2;
            auto scene = sceneAs<core::LevelScene>();
            scene->setTravelButtonsAllowed(true);
            awardCard("ulita");
        }
    }
    // The base handler runs on every frame, whether or not a label was reached.
    Entity::movieFrameHandler(event);
}

void Scene04Ulita::addButton() {
    aClick("button", &Scene04Ulita::buttonHandler, 1);
}

void Scene04Ulita::enableButton() {
    clip<platform::Sprite>("button")->setVisible(true);
}

void Scene04Ulita::disableButton() {
    clip<platform::Sprite>("button")->setVisible(false);
}

void Scene04Ulita::exitSceneHandler() {
    // Frame handling and both listeners stop before leaving, and the creature's channel fades out
    // over 0.2.
    movieFrameExecute = false;
    rClick("button", &Scene04Ulita::buttonHandler, false);
    rOver("button", &Scene04Ulita::shellOverHandler);
    Level01SoundManager::instance()->fadeOutMusic(0.2, CHANNEL, true);
}

}  // namespace verdigrove::level01::entities
