/*
 * Runs the scene-14 worm pull. Between the labels "tahaniStart" and "tahaniEnd", a press on
 * "button" flies the feather to the worm. initDrag then swaps the resting "zizala" for the
 * stretchable "tahani" and runs animateZizala each frame, which eases the stretch toward the
 * pointer, places the feather and picks the stretch frame and tension sound. A hold at MAX_STRETCH
 * for HOLD_FRAMES frames runs pullOut, which sets zizalaTaken; an earlier release snaps the worm
 * back in mouseUpHandler. distance, movingDistance, lastDistance, tahaniTime and tahaniSound carry
 * the drag from frame to frame.
 */
#include "verdigrove/level03/entities/Scene14Zizala.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

namespace {

// The worm's own degree factor.
constexpr double WORM_DEGREES = 0.01745;
// "tahani" stands this far above the worm at rest.
constexpr double TAHANI_ABOVE = 7;
// The feather hooks the worm this far below its rest.
constexpr double HOOK_BELOW = 3;
// The worm's and the feather's rotation against the finger's direction.
constexpr int TAHANI_TURN = 137;
constexpr int FEATHER_TURN = 135;
constexpr double FEATHER_OUT_ROTATION = -180;
// Loop counts passed to playSound for the crawl, feather and tension loops.
constexpr int CRAWL_LOOPS = 1000;
constexpr int FEATHER_LOOPS = 100000;
constexpr int TENSION_LOOPS = 100000;

std::shared_ptr<Level03SoundManager> wormSounds() {
    return Level03SoundManager::instance();
}

}  // namespace

// Splits frames into bands STEP_FRAMES wide by integer division: frames 0 to STEP_FRAMES - 1 give
// step 1 and frame 2 * STEP_FRAMES gives step 3, never more than STEPS.
int Scene14Zizala::tensionStep(int frame) {
    return std::min(frame / STEP_FRAMES + 1, STEPS);
}

// Lengths over MAX_STRETCH count as MAX_STRETCH; the product is truncated and held to 1 …
// STRETCH_FRAMES, so a length of 0 or less still gives frame 1.
int Scene14Zizala::stretchFrame(int length) {
    const int frame = static_cast<int>(std::min(length, MAX_STRETCH) * FRAME_PER_UNIT);
    return std::clamp(frame, 1, STRETCH_FRAMES);
}

void Scene14Zizala::enterSceneHandler() {
    setMovie(sceneClip("zizala"));
}

bool Scene14Zizala::taken() const {
    return model()->scenes.at(14)["zizalaTaken"].toBoolean();
}

void Scene14Zizala::setExitsAllowed(bool allowed) const {
    sceneAs()->setTravelButtonsAllowed(allowed);
}

// Exactly one feather shows: the scene's "pirko" while it is at home, and this entity's "pirko"
// while it flies or hooks the worm.
void Scene14Zizala::showSceneFeather(bool shown) const {
    sceneClip("pirko")->setVisible(shown);
    clip("pirko")->setVisible(!shown);
}

void Scene14Zizala::movieSetHandler() {
    // Resets the hold counter so a stretch held on an earlier visit does not count.
    tahaniTime = 0;
    // A taken worm stays hidden, and its frame handler is not enabled, so none of the labels below
    // react.
    if (taken()) {
        clipRef().stop();
        clipRef().setVisible(false);
        return;
    }
    movieFrameExecute = true;
}

void Scene14Zizala::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("gotoStart")) {
            // Loops the crawl animation back to its start.
            clipRef().gotoAndPlay(1);
        } else if (atLabel("tahaniStart")) {
            // A worm pulled out does not come back for the rest of the visit.
            if (!taken()) {
                auto tahani = clip("tahani");
                tahani->stop();
                tahani->setVisible(false);
                clip("pirko")->setVisible(false);
                // A press, not a click, starts the pull; the button is armed only from
                // "tahaniStart" to "tahaniEnd".
                aDown("button", &Scene14Zizala::buttonHandler);
                wormSounds()->playSound("scene14leze_zizala", CRAWL_CHANNEL, CRAWL_LOOPS);
            }
        } else if (atLabel("tahaniEnd")) {
            rDown("button");
            wormSounds()->fadeOutMusic(0.3, CRAWL_CHANNEL, true);
            // Also during a pull: the worm going in takes the feather home.
            tweenTo(clip("pirko"), FLIGHT,
                    platform::TweenVars().x(FEATHER_X).y(FEATHER_Y).onComplete(
                        platform::callback(this, &Scene14Zizala::featherHome)));
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene14Zizala::featherHome() {
    showSceneFeather(true);
}

void Scene14Zizala::buttonHandler() {
    // Without the entity's feather clip the press is ignored and the button stays armed.
    auto pirko = findClip("pirko");
    if (!pirko) return;
    rDown("button");
    setExitsAllowed(false);
    showSceneFeather(false);
    auto rest = clip("zizala");
    // Kills any feather flight still running, such as the one home from "tahaniEnd", before flying
    // to the hook HOOK_BELOW under the resting worm.
    platform::TweenMax::killTweensOf(pirko);
    tweenTo(pirko, FLIGHT,
            platform::TweenVars()
                .x(rest->x())
                .y(rest->y() + HOOK_BELOW)
                .onComplete(platform::callback(this, &Scene14Zizala::initDrag)));
    wormSounds()->playSound("s14pirko_loop", FEATHER_CHANNEL, FEATHER_LOOPS);
    // Zeroing both makes the eased stretch start from nothing on this pull.
    lastDistance = 0;
    movingDistance = 0;
}

void Scene14Zizala::initDrag() {
    pellvar::utils::Console::getInstance()->write("initDrag");
    wormSounds()->fadeOutMusic(0.2, CRAWL_CHANNEL, true);
    auto rest = clip("zizala");
    auto tahani = clip("tahani");
    tahani->setX(rest->x());
    // The stretching worm starts TAHANI_ABOVE above the resting worm, which it replaces on screen.
    tahani->setY(rest->y() - TAHANI_ABOVE);
    rest->setVisible(false);
    tahani->setVisible(true);
    tahani->stop();
    // Called once now so the first frame already shows the stretch before enterFrameHandler takes
    // over.
    animateZizala();
    // A release anywhere ends the pull through mouseUpHandler.
    core::MouseManager::instance()->aEnd(platform::callback(this, &Scene14Zizala::mouseUpHandler));
    enterFrameExecute = true;
}

void Scene14Zizala::enterFrameHandler(platform::Event*) {
    animateZizala();
}

void Scene14Zizala::animateZizala() {
    auto tahani = clip("tahani");
    auto pirko = clip("pirko");
    // Both are truncated to int; rotation is in degrees, and WORM_DEGREES turns it into the
    // radians that cos and sin take below.
    distance = static_cast<int>(core::MouseManager::getDistanceFromTarget(tahani, ANCHOR_X, ANCHOR_Y, false));
    rotation = static_cast<int>(core::MouseManager::getRotationFromTarget(tahani, ANCHOR_X, ANCHOR_Y));
    // Because lastDistance holds the previous movingDistance, each frame closes the fraction EASE
    // of the gap to the pointer's distance: from 0 toward 40 it moves 40 * EASE.
    movingDistance = static_cast<int>(movingDistance + (distance - lastDistance) * EASE);
    // At the cap, tahaniTime counts consecutive frames; any frame under it resets the count, so
    // only a steady hold pulls the worm out.
    if (movingDistance > MAX_STRETCH) {
        ++tahaniTime;
        movingDistance = MAX_STRETCH;
    } else {
        tahaniTime = 0;
    }
    // The feather sits movingDistance from the worm along the pointer's direction.
    pirko->setX(tahani->x() + movingDistance * std::cos(rotation * WORM_DEGREES));
    pirko->setY(tahani->y() + movingDistance * std::sin(rotation * WORM_DEGREES));
    lastDistance = movingDistance;
    // pullOut ends the drag, but the rest of this frame still sets the worm's stretch frame and
    // both rotations.
    if (tahaniTime >= HOLD_FRAMES) pullOut();

    const int frame = stretchFrame(movingDistance);
    tahaniSound = tensionStep(frame);
    // The tension loop restarts only when the step changes, not on every frame.
    if (tahaniSound != lastTahaniSound)
        wormSounds()->playSound(platform::cat("s14_", tahaniSound, "stupen"), TENSION_CHANNEL, TENSION_LOOPS);
    lastTahaniSound = tahaniSound;
    tahani->gotoAndStop(frame);
    tahani->setRotation(rotation - TAHANI_TURN);
    pirko->setRotation(rotation - FEATHER_TURN);
}

void Scene14Zizala::pullOut() {
    // Drag input and per-frame easing stop first, so nothing moves the worm while it turns and
    // comes out.
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene14Zizala::mouseUpHandler));
    enterFrameExecute = false;
    auto tahani = clip("tahani");
    auto pirko = clip("pirko");
    // The worm is placed at the feather's tip, offset by 1 and 5, before both turn.
    tahani->setX(pirko->x() + 1);
    tahani->setY(pirko->y() + 5);
    tweenTo(tahani, TURN, platform::TweenVars().shortRotation(0));
    tweenTo(pirko, TURN, platform::TweenVars().shortRotation(FEATHER_OUT_ROTATION));
    tweenTo(tahani, COMING_OUT,
            platform::TweenVars().frame(OUT_FRAME).onComplete(
                platform::callback(this, &Scene14Zizala::takeZizalaHandler)));
    // Set before the tweens end, so a later movieSetHandler or "tahaniStart" treats the worm as
    // gone.
    model()->scenes.at(14)["zizalaTaken"] = true;
    // The bar's own open state; the level slides it as an open-and-close.
    platform::deref(sceneAs()->level(), "level").animateObjectives("zizala in", BAR_DELAY, BAR_OPEN);
    auto manager = wormSounds();
    manager->playSound("s14pustime", TENSION_CHANNEL, 0);
    manager->fadeOutMusic(0.2, FEATHER_CHANNEL, true);
}

void Scene14Zizala::mouseUpHandler() {
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene14Zizala::mouseUpHandler));
    enterFrameExecute = false;
    auto rest = clip("zizala");
    auto tahani = clip("tahani");
    const double x = rest->x();
    const double y = rest->y() - TAHANI_ABOVE;
    // The worm is put straight back at its start, so the tween below changes in effect only its
    // frame, back to 1.
    tahani->setX(x);
    tahani->setY(y);
    tweenTo(tahani, SNAP_BACK,
            platform::TweenVars().frame(1).x(x).y(y).onComplete(
                platform::callback(this, &Scene14Zizala::wormBack)));
    tweenTo(clip("pirko"), FLIGHT,
            platform::TweenVars()
                .shortRotation(FEATHER_ROTATION)
                .x(FEATHER_X)
                .y(FEATHER_Y)
                .onComplete(platform::callback(this, &Scene14Zizala::featherBackAfterRelease)));
    // Exits return at once on a release; after a take they wait for featherHomeAfterTake.
    setExitsAllowed(true);
    wormSounds()->playSound("s14pustime", TENSION_CHANNEL, 0);
}

void Scene14Zizala::wormBack() {
    clip("zizala")->setVisible(true);
    clip("tahani")->setVisible(false);
    clipRef().play();
}

void Scene14Zizala::featherBackAfterRelease() {
    showSceneFeather(true);
    // The worm can be pressed again only once the feather is home.
    aDown("button", &Scene14Zizala::buttonHandler);
    auto manager = wormSounds();
    manager->playSound("scene14leze_zizala", CRAWL_CHANNEL, CRAWL_LOOPS);
    manager->fadeOutMusic(0.2, FEATHER_CHANNEL, true);
}

void Scene14Zizala::takeZizalaHandler() {
    auto pirko = clip("pirko");
    // Clears pullOut's feather rotation tween before the delayed flight home.
    platform::TweenMax::killTweensOf(pirko);
    tweenTo(pirko, FLIGHT,
            platform::TweenVars()
                .shortRotation(FEATHER_ROTATION)
                .x(FEATHER_X)
                .y(FEATHER_Y)
                .delay(HOME_DELAY)
                .onComplete(platform::callback(this, &Scene14Zizala::featherHomeAfterTake)));
    wormSounds()->playSound("chachacha2", CHEER_CHANNEL, 0);
}

void Scene14Zizala::featherHomeAfterTake() {
    showSceneFeather(true);
    setExitsAllowed(true);
}

void Scene14Zizala::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene14Zizala::mouseUpHandler));
    // The button is disarmed only while a movie is set.
    if (_movie) rDown("button");
    tahaniTime = 0;
    auto manager = wormSounds();
    for (int channel : {CRAWL_CHANNEL, CHEER_CHANNEL})
        manager->fadeOutMusic(0.3, channel, true);
    // The tweens whose ends stopped the pull's loops end with the scene: stop the loops here.
    for (int channel : {TENSION_CHANNEL, FEATHER_CHANNEL})
        manager->fadeOutMusic(0.2, channel, true);
}

}  // namespace verdigrove::level03::entities
