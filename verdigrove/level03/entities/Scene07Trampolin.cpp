/*
 * Runs scene 7's trampoline creature: a tap on either target plays its animation and voice, and a
 * drop of the dandelion icon gives the seed. The tap handlers are added by `armTaps` and removed
 * by `disarmTaps` as a pair; the icon's bar tap is added separately and only while the dandelion
 * is held. A successful drop only sets `usedItem`. The frame handler then calls `deliver` once the
 * clip stands at its idle frame, so a delivery never cuts into the animation. Every interaction
 * switches the scene's exits off through `setExitsAllowed` and back on when it ends, and `drag_`
 * holds the icon from drag start until the exit restores it.
 */
#include "verdigrove/level03/entities/Scene07Trampolin.h"

#include <cmath>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

using core::MouseManager;

namespace {

// The bar icon's key and the model's item name are the same string, so `holds` and the objectives
// calls refer to one item.
const char* const TRAMPOLIN_ICON = "pampeliska";
// A scene-level target that stands for the creature too; it is shown, hidden, armed and disarmed
// together with the clip's own "button".
const char* const TRAMPOLIN_SCENE_TARGET = "buttonTrampolin";

}  // namespace

void Scene07Trampolin::enterSceneHandler() {
    setMovie(sceneClip("trampolin"));
}

// The model is read on each call, so the icon's tap and the help bubble follow the current item
// state, not the state at entry.
bool Scene07Trampolin::itemHeld() const {
    return platform::as<Level03Model>(model(), "model")->holds("pampeliska");
}

// Both the creature and its help bubble start stopped, and the frame handler is switched on before
// the taps are armed.
void Scene07Trampolin::movieSetHandler() {
    clipRef().stop();
    clip("help")->stop();
    movieFrameExecute = true;
    armTaps();
    enableButtons();
}

// Both targets lead to the same `buttonHandler`, and the icon's bar tap is added only while the
// dandelion is held.
void Scene07Trampolin::armTaps() {
    if (itemHeld()) aObjectivesClick(TRAMPOLIN_ICON, &Scene07Trampolin::pampeliskaDragStartHandler);
    aOut("button", &Scene07Trampolin::buttonOutHandler);
    aOver("button", &Scene07Trampolin::buttonOverHandler);
    aClick("button", &Scene07Trampolin::buttonHandler);
    sceneAs()->aClick(TRAMPOLIN_SCENE_TARGET, platform::callback(this, &Scene07Trampolin::buttonHandler));
}

// The icon's bar tap is not removed here; each caller removes it on its own. The scene target is
// reached through `_scene.lock()`, so an expired scene leaves nothing to remove.
void Scene07Trampolin::disarmTaps() {
    rOver("button", &Scene07Trampolin::buttonOverHandler);
    rOut("button", &Scene07Trampolin::buttonOutHandler);
    rClick("button", &Scene07Trampolin::buttonHandler);
    if (auto scene = _scene.lock())
        scene->rClick(TRAMPOLIN_SCENE_TARGET, platform::callback(this, &Scene07Trampolin::buttonHandler));
}

void Scene07Trampolin::enableButtons() {
    clip<platform::Sprite>("button")->setVisible(true);
    sceneClip<platform::Sprite>(TRAMPOLIN_SCENE_TARGET)->setVisible(true);
}

void Scene07Trampolin::disableButtons() {
    clip<platform::Sprite>("button")->setVisible(false);
    sceneClip<platform::Sprite>(TRAMPOLIN_SCENE_TARGET)->setVisible(false);
}

void Scene07Trampolin::setExitsAllowed(bool value) {
    if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(value);
}

// The volume is set after `playSound`, so it applies to the sound just started on channel 10.
void Scene07Trampolin::playVoice(const std::string& sound) {
    auto manager = Level03SoundManager::instance();
    manager->playSound(sound, VOICE_CHANNEL, 0, 0);
    manager->setVolume(VOICE_CHANNEL, VOICE_VOLUME);
}

// ---- The creature ----

void Scene07Trampolin::buttonOverHandler() {
    // The exits hide while the finger rests on the creature.
    setExitsAllowed(false);
}

void Scene07Trampolin::buttonOutHandler() {
    // Every release runs the out handlers: an exit's tap, which hid the creature, keeps the exits off.
    if (clip<platform::Sprite>("button")->visible()) setExitsAllowed(true);
}

// Both targets and the icon tap are dropped so that nothing re-enters during the animation. The
// help bubble joins only if the dandelion is held.
void Scene07Trampolin::buttonHandler() {
    disableButtons();
    disarmTaps();
    rObjectivesClick(TRAMPOLIN_ICON, platform::callback(this, &Scene07Trampolin::pampeliskaDragStartHandler));
    setExitsAllowed(false);
    if (itemHeld()) clip("help")->play();
    clipRef().play();
    playVoice("scene07vypravi_ze_chce_seminko");
}

void Scene07Trampolin::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // The clip returns to frame 1 after `LAST_FRAME`; there it stops and the taps come back.
        if (currentFrame() == IDLE_FRAME) {
            clipRef().stop();
            armTaps();
            enableButtons();
            frameCheck = false;
        } else if (currentFrame() == LAST_FRAME) {
            setExitsAllowed(true);
            standAt(IDLE_FRAME);
        }
    }
    // The help bubble is stopped back on frame 1 when it reaches frame 95. This check runs on
    // every call, not only on frame steps.
    if (auto help = findClip("help"); help && help->currentFrame() == HELP_LAST_FRAME) help->gotoAndStop(1);
    // A drop made while the creature is mid-animation waits here until the clip stands at frame 1.
    // `_movie` is null after the exit, so a pending drop is never delivered after leaving the
    // scene. The early return skips the base's frame handling once the scene's launch starts.
    if (usedItem && _movie && currentFrame() == IDLE_FRAME) {
        deliver();
        return;
    }
    Entity::movieFrameHandler(event);
}

void Scene07Trampolin::deliver() {
    // The flag is cleared first, so the delivery runs exactly once.
    usedItem = false;
    disableButtons();
    disarmTaps();
    setExitsAllowed(false);
    // Record 7's "pampeliskaUsed" key becomes true, which ends `holds("pampeliska")`.
    model()->scenes.at(7)["pampeliskaUsed"] = true;
    // The launch's first frame drops this creature (the scene's own reaction), so nothing of it is
    // touched after the jump but the sound.
    sceneAs()->gotoF("trampolin01", true);
    playVoice("scene07klik_seminko");
}

// ---- The dandelion's icon ----

void Scene07Trampolin::pampeliskaDragStartHandler() {
    // The bar tap is removed at once, so a second press cannot start another drag;
    // `iconHomeHandler` adds it back after a miss.
    rObjectivesClick(TRAMPOLIN_ICON, platform::callback(this, &Scene07Trampolin::pampeliskaDragStartHandler));
    auto mouse = MouseManager::instance();
    mouse->aEnd(platform::callback(this, &Scene07Trampolin::pampeliskaUseHandler));
    mouse->aMove(platform::callback(this, &Scene07Trampolin::inventoryMoveHandler));
    auto scene = sceneAs();
    drag_.start(scene->level(), TRAMPOLIN_ICON);
    // The press position is kept for the tap test in `pampeliskaUseHandler`.
    startDragPoint = {MouseManager::mMouseX, MouseManager::mMouseY};
    setExitsAllowed(false);
}

void Scene07Trampolin::inventoryMoveHandler() {
    drag_.follow();
}

void Scene07Trampolin::pampeliskaUseHandler() {
    auto mouse = MouseManager::instance();
    // Both mouse handlers are removed before the drop is judged, whether it hits or misses.
    mouse->rEnd(platform::callback(this, &Scene07Trampolin::pampeliskaUseHandler));
    mouse->rMove(platform::callback(this, &Scene07Trampolin::inventoryMoveHandler));
    if (drag_.drop(findClip<platform::DisplayObject>("button"))) {
        pampeliskaObjectiveHandler();
        return;
    }
    if (auto icon = drag_.icon())
        tweenTo(icon, core::BarItemDrag::HOME_TIME,
                drag_.homeVars().onComplete(platform::callback(this, &Scene07Trampolin::iconHomeHandler)));
    // This is a tap when the release is within 20 in both x and y of the press. For example, a
    // press at (100, 100) and a release at (110, 115) differ by 10 and 15, so the help bubble
    // plays. The icon still flies home as well.
    if (std::abs(MouseManager::mMouseX - startDragPoint.x) < TAP_DISTANCE &&
        std::abs(MouseManager::mMouseY - startDragPoint.y) < TAP_DISTANCE) {
        clip("help")->play();
    }
    if (auto level = sceneAs()->level()) level->inventoryOpen = 2;
}

void Scene07Trampolin::iconHomeHandler() {
    // The icon can be dragged again and the exits return only once the icon is back in the bar.
    aObjectivesClick(TRAMPOLIN_ICON, &Scene07Trampolin::pampeliskaDragStartHandler);
    setExitsAllowed(true);
}

void Scene07Trampolin::pampeliskaObjectiveHandler() {
    // This only marks the drop and plays the icon's leaving animation; the seed is given in
    // `movieFrameHandler`.
    usedItem = true;
    if (auto level = sceneAs()->level()) level->animateObjectives("pampeliska out", 0, 0);
}

void Scene07Trampolin::exitSceneHandler() {
    movieFrameExecute = false;
    auto mouse = MouseManager::instance();
    // These handlers are removed in case the visit ends in the middle of a drag.
    mouse->rEnd(platform::callback(this, &Scene07Trampolin::pampeliskaUseHandler));
    mouse->rMove(platform::callback(this, &Scene07Trampolin::inventoryMoveHandler));
    if (_movie) disarmTaps();
    rObjectivesClick(TRAMPOLIN_ICON, platform::callback(this, &Scene07Trampolin::pampeliskaDragStartHandler));
    // Wherever a drag left the icon, it is back in its place in the bar.
    drag_.restore();
    // Clearing `_movie` last stops `movieFrameHandler` from delivering a pending drop after the
    // exit.
    _movie = nullptr;
}

}  // namespace verdigrove::level03::entities
