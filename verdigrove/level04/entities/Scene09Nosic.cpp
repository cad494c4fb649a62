/*
 * Runs the porter of house 9 from his timeline labels and the pumpkin clip's own frames, with
 * house 9's `dyne` record as the shared state. At 0 a press is armed at "clickStart". At 1
 * (TAPPED) the thrown pumpkin lands and the porter stops at "end". At 10 (HELD) he keeps looping
 * with no press offered. watchPumpkin reacts to the pumpkin's landing and vanishing frames. The
 * tap on a landed pumpkin writes HELD, and the end of its fade restarts the porter.
 */
#include "verdigrove/level04/entities/Scene09Nosic.h"

#include "platform/tween/TweenVars.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double NOSIC_STEPS_VOLUME = 0.5;

}  // namespace

platform::Value& Scene09Nosic::dyne() const {
    return model()->scenes.at(HOUSE)["dyne"];
}

void Scene09Nosic::enterSceneHandler() {
    setMovie(sceneClip("nosic"));
}

void Scene09Nosic::movieSetHandler() {
    movieFrameExecute = true;
    auto pumpkin = clip("dyne");
    // A scene entered after the press but before the take resumes with the pumpkin lying there and
    // the porter waiting at "end".
    if (dyne().toInt() == TAPPED) {
        pumpkin->gotoAndStop(PUMPKIN_LANDED);
        clipRef().gotoAndStop(labelFrame("end"));
    } else {
        pumpkin->setVisible(false);
        pumpkin->stop();
        clipRef().play();
    }
}

void Scene09Nosic::movieFrameHandler(platform::Event* event) {
    if (frameStep()) reactToLabel();
    watchPumpkin();
    Entity::movieFrameHandler(event);
}

void Scene09Nosic::reactToLabel() {
    auto sounds = Level04SoundManager::instance();
    if (atLabel("clickStart")) {
        // A press is offered only while the record is 0; at TAPPED or HELD the trip passes
        // unarmed.
        if (dyne().toInt() != 0) return;
        auto area = clip<platform::Sprite>("button");
        auto previous = pressArea_.lock();
        // A different sprite from the last trip has its old press removed, so it cannot fire
        // later. The same sprite is simply registered again below.
        if (previous && previous != area) core::MouseManager::instance()->rDown(previous, {});
        pressArea_ = area;
        aDown("button", &Scene09Nosic::dyneClickHandler, 1);
    } else if (atLabel("dyneVisible")) {
        clip("dyne")->setVisible(true);
    } else if (atLabel("clickEnd")) {
        auto pumpkin = clip("dyne");
        // On a tapped trip the pumpkin plays on to PUMPKIN_LANDED, where watchPumpkin stops it.
        // Otherwise it jumps to its fall at PUMPKIN_FALLS.
        if (dyne().toInt() == TAPPED) {
            pumpkin->play();
            sounds->playSound("09vezmeme_dyni", PUMPKIN_CHANNEL, 0, 0);
        } else {
            gap(pumpkin, PUMPKIN_FALLS);
        }
        sounds->playSound("09hodi_dyne", THROW_CHANNEL, 0, 0);
    } else if (atLabel("end")) {
        // After the take the record is HELD, so every later trip goes to the else branch: back to
        // frame 1 with the pumpkin hidden.
        if (dyne().toInt() == TAPPED) {
            clipRef().stop();
        } else {
            gap(movie(), 1);
            clip("dyne")->setVisible(false);
        }
    } else if (atLabel("nosicSound")) {
        sounds->playSound("09prichod_s_dynema", THROW_CHANNEL, 0, 0);
        sounds->setVolume(THROW_CHANNEL, NOSIC_STEPS_VOLUME);
    }
}

void Scene09Nosic::watchPumpkin() {
    auto pumpkin = findClip("dyne");
    if (!pumpkin) return;
    const int frame = pumpkin->currentFrame();
    // Acts only when the frame changes, so the tap is armed once per landing.
    if (frame == dyneFrame) return;
    dyneFrame = frame;
    if (frame == PUMPKIN_LANDED) {
        pumpkin->stop();
        aClick("dyne", &Scene09Nosic::dyneTakeHandler, 1);
    } else if (frame == PUMPKIN_GONE) {
        // Frame 50 ends the fall. The pumpkin is reset to frame 1 and hidden for the next throw.
        gas(pumpkin, 1);
        pumpkin->setVisible(false);
    }
}

void Scene09Nosic::dyneClickHandler() {
    // One press per trip: the area is unhooked before the record moves to TAPPED.
    rDown("button");
    dyne() = TAPPED;
}

void Scene09Nosic::dyneTakeHandler() {
    rClick("dyne");
    dyne() = HELD;
    sceneAs()->level()->animateObjectives("dyne in", 25, 2);
    Level04SoundManager::instance()->playSound("09ziskame_tykev", PUMPKIN_CHANNEL, 0, 0);
    tweenTo(clip("dyne"), TAKE_FADE,
            platform::TweenVars().alpha(0).onComplete(platform::callback(this, &Scene09Nosic::pumpkinTaken)));
}

void Scene09Nosic::pumpkinTaken() {
    auto pumpkin = findClip("dyne");
    if (!pumpkin) return;
    gas(pumpkin, 1);
    // Alpha goes back to 1 after the fade, so the next throw is not invisible.
    pumpkin->setAlpha(1);
    pumpkin->setVisible(false);
    clipRef().gotoAndPlay(1);
}

void Scene09Nosic::exitSceneHandler() {
    movieFrameExecute = false;
    rDown("button");
    rClick("dyne");
    auto sounds = Level04SoundManager::instance();
    sounds->fadeOutMusic(EXIT_FADE, THROW_CHANNEL, true);
    sounds->fadeOutMusic(EXIT_FADE, PUMPKIN_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
