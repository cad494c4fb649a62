/*
 * Plays the ghost's final part in scene 17, driven by `scenes[18].duchState`, which the scene 16
 * and 18 ghosts also write. On entry the state picks the starting frame and the forest mix; below
 * 2 the clip is hidden and frame handling stays off. While the ghost idles, tapWindowEdge opens
 * and closes three tap windows on the looping clip. A tap in a window sets state 3 and plays that
 * window's approach, which reaches "ptak04-Dend", where eggsWaiting makes the eggs tappable. An
 * egg tap sets state 5 and plays the hatching. Then fKlic offers the key unless
 * `scenes[17].keyFound` is set, and taking it starts the level's objective animation and a delayed
 * cheer.
 */
#include "verdigrove/level02/entities/Scene17Duch.h"

#include <iterator>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene17.h"

namespace verdigrove::level02::entities {

namespace {

// The three eggs share one handler; a tap on any of them withdraws all three.
constexpr const char* DUCH17_EGG_BUTTONS[] = {"vejce01", "vejce02", "vejce03"};
constexpr double DUCH17_CHEER_DELAY = 1;

// The ghost's progress in scene 17.
enum Duch17State {
    // The numbering continues from the states the other scenes write: 0 and 1 belong to scene 18's
    // ghost, and 2 is written by scene 16's.
    DUCH17_WAITING = 2,
    DUCH17_FLYING = 3,
    DUCH17_EGGS = 4,
    DUCH17_HATCHED = 5,
    DUCH17_GONE = 6
};

}  // namespace

Scene17Duch::Scene17Duch() = default;

int Scene17Duch::state() const {
    return model()->scenes.at(18)["duchState"].toInt();
}

void Scene17Duch::setState(int value) {
    model()->scenes.at(18)["duchState"] = value;
}

void Scene17Duch::enterSceneHandler() {
    setMovie(sceneClip("duch"));
}

void Scene17Duch::movieSetHandler() {
    auto& ghost = clipRef();
    ForestAmbience forest(*Level02SoundManager::instance());
    const int value = state();
    switch (value) {
        case DUCH17_WAITING:
            break;
        case DUCH17_FLYING:
            // A visit entered mid-flight resumes at the final leg "ptak04-D", whichever approach
            // was taken.
            ghost.gotoAndPlay(labelFrame("ptak04-D"));
            break;
        case DUCH17_EGGS:
        case DUCH17_GONE:
            ghost.gotoAndStop(labelFrame("ptak04-Dend"));
            // duchAlpha 0 reaches the figure when eggsWaiting runs at this label, so the figure
            // stays invisible.
            duchAlpha = 0;
            break;
        case DUCH17_HATCHED:
            ghost.gotoAndStop(labelFrame("animationEnd"));
            break;
        default:
            // Not here yet.
            ghost.gotoAndStop(labelFrame("animationEnd"));
            ghost.setVisible(false);
            // The forest mix is applied on this path too, so the sound matches the state even
            // while the ghost is absent.
            forest.apply(ForestAmbience::entryMix(17, value));
            return;
    }
    movieFrameExecute = true;
    forest.apply(ForestAmbience::entryMix(17, value));
}

void Scene17Duch::movieFrameHandler(platform::Event* event) {
    // On a frame that opens or closes a tap window, the label checks below are skipped for that
    // frame.
    if (frameStep() && !tapWindowEdge(currentFrame())) {
        auto sounds = Level02SoundManager::instance();
        if (atLabel("gotoStart")) {
            // "gotoStart" closes the idle loop, so the three windows come round again.
            clipRef().gotoAndPlay(1);
        } else if (atLabel("ptak04-Aend") || atLabel("ptak04-Bend")) {
            // The ends of the A and B approaches are redirected to the shared final leg
            // "ptak04-D".
            clipRef().gotoAndPlay(labelFrame("ptak04-D"));
        } else if (atLabel("ptak04-Dend")) {
            eggsWaiting();
        } else if (atLabel("ptak-bily")) {
            setState(DUCH17_HATCHED);
            fKlic();
        } else if (atLabel("animationEnd")) {
            clipRef().stop();
            fKlic();
        } else if (atLabel("prd1") || atLabel("prd2") || atLabel("prd3")) {
            sounds->playSound("scene17vyprdnuti_vajicka_vazka", 11, 0, 0);
        } else if (atLabel("redkvicak1") || atLabel("redkvicak2") || atLabel("redkvicak3")) {
            sounds->playSound("scene17vylihnuti_z_vajicka_redkvicky", 15, 0, 0);
        } else if (atLabel("klicSound")) {
            sounds->playSound("scene17cinknuti_klice_do_hnizda", 15, 0, 0);
        }
    }
    watchChildren();
    Entity::movieFrameHandler(event);
}

// HANDLERS is indexed in step with TAP_WINDOWS. For example, frame 33 registers buttonBHandler and
// returns true, frame 60 withdraws it, and a frame such as 30 matches no edge and returns false.
bool Scene17Duch::tapWindowEdge(int frame) {
    static constexpr void (Scene17Duch::*HANDLERS[])() = {
        &Scene17Duch::buttonAHandler, &Scene17Duch::buttonBHandler, &Scene17Duch::buttonCHandler};
    for (size_t i = 0; i < std::size(TAP_WINDOWS); ++i) {
        if (frame == TAP_WINDOWS[i].first) {
            aClick("button", HANDLERS[i], 1);
            return true;
        }
        if (frame == TAP_WINDOWS[i].last) {
            rClick("button", HANDLERS[i], false);
            return true;
        }
    }
    return false;
}

void Scene17Duch::watchChildren() {
    if (auto key = findClip("klic"); key && key->currentFrame() == KEY_REST_FRAME) key->stop();
    if (auto figure = findClip("duch")) {
        // In state 6 the figure is hidden and stopped as soon as its own clip is back on frame 1.
        if (figure->currentFrame() == 1 && state() == DUCH17_GONE) {
            figure->setVisible(false);
            figure->stop();
        }
        if (figure->currentFrame() == FIGURE_GONE_FRAME) {
            figure->stop();
            // Only the waiting eggs lose their ghost: a hatched nest never goes back to its eggs.
            if (state() == DUCH17_EGGS) setState(DUCH17_GONE);
        }
    }
}

void Scene17Duch::eggsWaiting() {
    // A ghost already gone stays gone: state 6 is kept, and any other state becomes 4.
    if (state() != DUCH17_GONE) setState(DUCH17_EGGS);
    clipRef().stop();
    if (auto figure = findClip("duch")) figure->setAlpha(duchAlpha);
    // approach blocked travel; it is reopened while the eggs wait for a tap.
    sceneAs()->setTravelButtonsAllowed(true);
    for (const char* egg : DUCH17_EGG_BUTTONS)
        aClick(egg, &Scene17Duch::vejceHandler, 1);
    ForestAmbience(*Level02SoundManager::instance()).apply(ForestAmbience::eggsWaitingMix());
}

void Scene17Duch::approach(const char* label) {
    setState(DUCH17_FLYING);
    sceneAs()->setTravelButtonsAllowed(false);
    // The label comes from TAP_WINDOWS, e.g. "ptak04-B" for a tap in frames 33 … 60.
    clipRef().gotoAndPlay(labelFrame(label));
}

void Scene17Duch::buttonAHandler() {
    rClick("button", &Scene17Duch::buttonAHandler, false);
    approach(TAP_WINDOWS[0].approach);
}

void Scene17Duch::buttonBHandler() {
    rClick("button", &Scene17Duch::buttonBHandler, false);
    approach(TAP_WINDOWS[1].approach);
}

void Scene17Duch::buttonCHandler() {
    rClick("button", &Scene17Duch::buttonCHandler, false);
    approach(TAP_WINDOWS[2].approach);
}

void Scene17Duch::vejceHandler() {
    for (const char* egg : DUCH17_EGG_BUTTONS)
        rClick(egg, &Scene17Duch::vejceHandler, false);
    // The state is set before play, so a visit left during the hatching returns on the hatched
    // frame.
    setState(DUCH17_HATCHED);
    sceneAs()->setTravelButtonsAllowed(false);
    clipRef().play();
}

void Scene17Duch::fKlic() {
    sceneAs()->setTravelButtonsAllowed(true);
    // The key lies in the nest only from its sound on; before that there is nothing to stop.
    auto key = findClip("klic");
    if (key) key->stop();
    // If the key was taken on an earlier visit, it is hidden and no tap is offered, while the card
    // award still runs on each call.
    if (model()->scenes.at(17)["keyFound"].toBoolean()) {
        if (key) key->setVisible(false);
    } else {
        aClick("klicButton", &Scene17Duch::klicButtonHandler, 1);
    }
    awardCard("strasidylko");
    ForestAmbience(*Level02SoundManager::instance()).apply(ForestAmbience::keyOfferedMix());
}

void Scene17Duch::klicButtonHandler() {
    rClick("klicButton", &Scene17Duch::klicButtonHandler, false);
    sceneAs()->setTravelButtonsAllowed(false);
    if (auto key = findClip("klic")) key->play();
    Level02SoundManager::instance()->playSound("ziskaji_klic_tesne_pred_juchu", 13, 0, 0);
    // keyFound is written at the tap, so later visits hide the key even if the visit ends before
    // the cheer.
    model()->scenes.at(17)["keyFound"] = true;
    platform::as<Level02>(sceneAs()->level(), "level")->animateObjectives("key4", 25, 2);
    // The cheer goes through Level02Scene17's juchuHandler one second later.
    delayedCall(DUCH17_CHEER_DELAY, &Scene17Duch::cheer);
}

void Scene17Duch::cheer() {
    sceneAs<scenes::Level02Scene17>()->juchuHandler();
}

void Scene17Duch::removeButtons() {
    rClick("button", &Scene17Duch::buttonAHandler, false);
    rClick("button", &Scene17Duch::buttonBHandler, false);
    rClick("button", &Scene17Duch::buttonCHandler, false);
    for (const char* egg : DUCH17_EGG_BUTTONS)
        rClick(egg, &Scene17Duch::vejceHandler, false);
    rClick("klicButton", &Scene17Duch::klicButtonHandler, false);
}

void Scene17Duch::exitSceneHandler() {
    movieFrameExecute = false;
    // removeButtons withdraws every handler this entity registers, whichever phase the ghost was
    // in.
    removeButtons();
}

}  // namespace verdigrove::level02::entities
