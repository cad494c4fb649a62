/*
 * Walks the pumpkin creature through stages 0 … 8, kept in scene 11's `tykveState`. Stages 1-6 are
 * the labels "state01" … "state06". There the frame step rests the clip, saves the stage and arms
 * that stage's tap targets. A tap plays on to the next label, locks the exits and counts as a
 * desert click. Stage 7 is saved at "tyk05" and stage 8 at "animationEnd", where the card is
 * awarded. On entry the clip jumps to the saved stage.
 */
#include "verdigrove/level02/entities/Scene11Tykve.h"

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr int TYKVE_CHANNEL = 9;
constexpr int TYKVE_BEE_CHANNEL = 10;
// The growth sounds start 300 ms in.
constexpr int TYKVE_GROWTH_START = 300;
// The sound of a tap on "button" by the stage it is taken at (1 … 3; none at 0).
const char* const TYKVE_STAGE_SOUNDS[] = {"scene11klik2vypraveni", "scene11klik3_prvni_vyskok",
                                          "scene11klik4_rozpadnese"};

}  // namespace

platform::Value& Scene11Tykve::record() const {
    return model()->scenes.at(11);
}

void Scene11Tykve::enterSceneHandler() {
    setMovie(sceneClip("tykvovec"));
}

void Scene11Tykve::movieSetHandler() {
    auto& pumpkin = clipRef();
    const auto& state = record()["tykveState"];
    // A saved stage that is no whole number 0 … 8 leaves the clip as it is.
    const double stage = state.isNumber() ? state.toNumber() : -1;
    if (stage == 0) {
        pumpkin.stop();
        aClick("button", &Scene11Tykve::buttonHandler, 1);
    } else if (stage >= 1 && stage <= 6 && stage == static_cast<int>(stage)) {
        // The first frame step finds the stage's label and arms its targets.
        pumpkin.gotoAndStop(labelFrame(platform::cat("state0", static_cast<int>(stage))));
    } else if (stage == 7) {
        // The bumblebee comes again from just before its second sound.
        pumpkin.gotoAndPlay(labelFrame("priletSound2") - 1);
    } else if (stage == 8) {
        pumpkin.gotoAndStop(labelFrame("animationEnd"));
    }
    movieFrameExecute = true;
}

void Scene11Tykve::buttonHandler() {
    auto& pumpkin = clipRef();
    pumpkin.play();
    rClick("button", &Scene11Tykve::buttonHandler, false);
    sceneAs()->setTravelButtonsAllowed(false);
    const int frame = currentFrame();
    // The sound depends on where the tap was taken: at "state02" it plays
    // "scene11klik3_prvni_vyskok". A tap off those three labels, as at stage 0, plays none.
    for (int stage = 1; stage <= 3; ++stage) {
        if (frame == labelFrame(platform::cat("state0", stage))) {
            Level02SoundManager::instance()->playSound(TYKVE_STAGE_SOUNDS[stage - 1], TYKVE_CHANNEL, 0, 0);
            break;
        }
    }
    desertClick();
}

void Scene11Tykve::tykveButton1Handler() {
    // Both side targets go at once, so choosing one side at stage 4 disables the other.
    rClick("tykveButton1", &Scene11Tykve::tykveButton1Handler, false);
    rClick("tykveButton2", &Scene11Tykve::tykveButton2Handler, false);
    grow("tyk01", "scene11vyroste_vlevo");
}

void Scene11Tykve::tykveButton2Handler() {
    rClick("tykveButton1", &Scene11Tykve::tykveButton1Handler, false);
    rClick("tykveButton2", &Scene11Tykve::tykveButton2Handler, false);
    grow("tyk02", "scene11vyroste_vpravo");
}

void Scene11Tykve::tykveButton3Handler() {
    rClick("tykveButton3", &Scene11Tykve::tykveButton3Handler, false);
    grow("tyk03", "scene11vyroste_vpravo");
}

void Scene11Tykve::tykveButton4Handler() {
    rClick("tykveButton4", &Scene11Tykve::tykveButton4Handler, false);
    grow("tyk04", "scene11vyroste_vlevo");
}

void Scene11Tykve::grow(const std::string& label, const std::string& sound) {
    sceneAs()->setTravelButtonsAllowed(false);
    clipRef().gotoAndPlay(labelFrame(label));
    // The growth sound starts 300 ms into the sound, on the pumpkin's channel 9.
    Level02SoundManager::instance()->playSound(sound, TYKVE_CHANNEL, 0, TYKVE_GROWTH_START);
    desertClick();
}

void Scene11Tykve::desertClick() {
    platform::as<Level02>(sceneAs()->level(), "level")->checkClicks(true);
}

void Scene11Tykve::rest(int state) {
    record()["tykveState"] = state;
    clipRef().stop();
    // Stages 1-3 re-arm `button`, 4 arms both side targets, 5 the third target and 6 the fourth.
    if (state <= 3) {
        aClick("button", &Scene11Tykve::buttonHandler, 1);
    } else if (state == 4) {
        aClick("tykveButton1", &Scene11Tykve::tykveButton1Handler, 1);
        aClick("tykveButton2", &Scene11Tykve::tykveButton2Handler, 1);
    } else if (state == 5) {
        aClick("tykveButton3", &Scene11Tykve::tykveButton3Handler, 1);
    } else {
        aClick("tykveButton4", &Scene11Tykve::tykveButton4Handler, 1);
    }
    sceneAs()->setTravelButtonsAllowed(true);
}

void Scene11Tykve::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto sounds = Level02SoundManager::instance();
        int stage = 0;
        // The loop stops at the first matching "state0" label; 0 means the clip is on none of
        // them.
        for (int s = 1; s <= 6 && stage == 0; ++s) {
            if (atLabel(platform::cat("state0", s))) stage = s;
        }
        if (stage != 0) {
            rest(stage);
        } else if (atLabel("tyk05")) {
            // Stage 7 is saved here so a later visit resumes at the bumblebee (see
            // movieSetHandler).
            record()["tykveState"] = 7;
        } else if (atLabel("priletSound1") || atLabel("priletSound2")) {
            sounds->playSound("scene11prileti_cmelak", TYKVE_BEE_CHANNEL, 0, 0);
        } else if (atLabel("klik1Sound")) {
            sounds->playSound("scene11klik1", TYKVE_CHANNEL, 0, 0);
        } else if (atLabel("gototyk05")) {
            clipRef().gotoAndPlay(labelFrame("tyk05"));
        } else if (atLabel("animationEnd")) {
            clipRef().stop();
            record()["tykveState"] = 8;
            sceneAs()->setTravelButtonsAllowed(true);
            awardCard("tykvovec");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene11Tykve::removeButtons() {
    rClick("button", &Scene11Tykve::buttonHandler, false);
    rClick("tykveButton1", &Scene11Tykve::tykveButton1Handler, false);
    rClick("tykveButton2", &Scene11Tykve::tykveButton2Handler, false);
    rClick("tykveButton3", &Scene11Tykve::tykveButton3Handler, false);
    rClick("tykveButton4", &Scene11Tykve::tykveButton4Handler, false);
}

void Scene11Tykve::exitSceneHandler() {
    movieFrameExecute = false;
    removeButtons();
    auto sounds = Level02SoundManager::instance();
    // Both channels this entity plays on, 9 and 10, fade out over 0.5 s.
    sounds->fadeOutMusic(0.5, TYKVE_CHANNEL, true);
    sounds->fadeOutMusic(0.5, TYKVE_BEE_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
