/*
 * Runs the tongue creature's pull in scene 41. A touch on the button starts it; each frame the
 * tentacle is turned and stretched to the finger, the creature's frame and stretch loop follow the
 * length, and the tip is checked against the mouth point. dragBack ends the pull either fastened,
 * as the towed arm, or let go, springing back before the grab returns.
 */
#include "verdigrove/level05/scenes/Level05Scene41.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05::scenes {

using core::MouseManager;
using platform::TweenVars;

namespace {
// Writes one trace line to the shared console.
void scene41Log(const platform::Value& line) {
    pellvar::utils::Console::getInstance()->write(line);
}
}  // namespace

Level05Scene41::Level05Scene41() : Level05MazeScene(SCENE_ID) {}

Level05Scene41::~Level05Scene41() = default;

// Example: a pull 80 long gives frame 30; 30 long gives -20, clamped to 1; 130 long gives 80,
// clamped to 50.
int Level05Scene41::creatureFrame(double distance) {
    return int(std::clamp(std::trunc(distance - 50), 1.0, double(STRETCHED_FRAME)));
}

// Example: 120 / 50 = 2.4, truncated to 2, plus 1 gives loop 3; 260 gives 6, clamped to 5.
int Level05Scene41::stretchSound(double distance) {
    return int(std::clamp(std::trunc(distance / 50) + 1, 1.0, 5.0));
}

int Level05Scene41::tahani() const {
    return sceneRecord(MazeTables::ARM_RECORD)["tahani"].toInt();
}

// ---- Set-up ----

void Level05Scene41::beforeSetUpStep(int step) {
    if (step == 2) scene41Log("prd 1");
    if (step == 4) scene41Log("prd 2");
    if (step == 5) scene41Log("prd 3");
}

// Towed, the scene's eye replaces the tentacle's tip and the creature holds its stretched frame;
// at rest the tentacle is hidden and shrunk to 0.1, its tip scaled by 10 to keep its shape.
void Level05Scene41::towArmStep() {
    auto tahadlo = clip("tahadlo");
    auto tip = clip("tahadlo.oko");
    if (towing()) {
        tip->setVisible(false);
        clip("oko")->setVisible(true);
        clip("jazylka")->gotoAndStop(STRETCHED_FRAME);
        clip("jazylkaAnim")->setVisible(false);
        tahadlo->setVisible(true);
        return;
    }
    tip->setVisible(true);
    clip("oko")->setVisible(false);
    auto idle = clip("jazylkaAnim");
    idle->play();
    idle->setVisible(true);
    tahadlo->setVisible(false);
    clip("jazylka")->stop();
    tahadlo->setScaleY(REST_SCALE);
    tip->setScaleY(1 / REST_SCALE);
}

void Level05Scene41::fEnter() {
    // An arm won, or given away in 40, leaves nothing to grab.
    if (tahani() == 0) aDown("button", &Level05Scene41::dragStartHandler, 1);
}

// ---- The pull ----

void Level05Scene41::dragStartHandler() {
    auto idle = clip("jazylkaAnim");
    idle->gotoAndStop(1);
    idle->setVisible(false);
    auto tahadlo = clip("tahadlo");
    tahadlo->setVisible(true);
    // A tentacle still springing back is taken over where it is.
    platform::TweenMax::killTweensOf(tahadlo);
    listen(platform::Event::ENTER_FRAME, &Level05Scene41::dragMoveHandler);
    aEnd(&Level05Scene41::dragUpHandler);
    // The grab is withdrawn for the pull's length, so a second touch cannot start another pull.
    rDown("button", platform::callback(this, &Level05Scene41::dragStartHandler));
    allowMenu(false);
    setTravelButtonsAllowed(false);
    dragSound = 1;
    lastDragSound = 0;
    sounds()->playSound("40chytneme_chapadlo", PULL_CHANNEL, 0, 0);
}

void Level05Scene41::dragMoveHandler(platform::Event&) {
    scene41Log("dragMoveHandler");
    auto tahadlo = clip("tahadlo");
    const double angle = MouseManager::getRotationFromTarget(tahadlo);
    const double distance = std::max(MouseManager::getDistanceFromTarget(tahadlo), SHORTEST_PULL);
    tahadlo->setRotation(angle - 90);
    // Example: with the 500-unit length at scale 1, a finger 250 away gives scale 0.5 and the
    // tip's counter-scale 2.
    tahadlo->setScaleY(distance / ARM_LENGTH);
    auto tip = clip("tahadlo.oko");
    tip->setScaleY(1 / tahadlo->scaleY());
    scene41Log("dragMoveHandler 2");
    clip("jazylka")->gotoAndStop(creatureFrame(distance));
    scene41Log("dragMoveHandler 3");
    // The tip is carried from the tentacle's space through global coordinates into the scene's
    // movie, the same space as the mouth point.
    okoLocal = movie().globalToLocal(tahadlo->localToGlobal({tip->x(), tip->y()}));
    scene41Log("dragMoveHandler 4");
    pusaLocal = mouthPoint(FASTEN_MOUTH_OFFSET);
    scene41Log("dragMoveHandler 5");
    scene41Log("dragMoveHandler 6");
    stretchLoop(stretchSound(distance), PULL_CHANNEL);
    scene41Log("dragMoveHandler 7");
    const double gap = platform::Point::distance(okoLocal, pusaLocal);
    scene41Log(gap);
    if (gap < FASTEN_DISTANCE) dragBack(true);
}

void Level05Scene41::dragUpHandler() {
    dragBack(false);
}

void Level05Scene41::dragBack(bool chyceni) {
    if (chyceni) {
        // Once this is recorded, fEnter no longer offers the grab, and nothing here offers it
        // again.
        sceneRecord(MazeTables::ARM_RECORD)["tahani"] = MazeTables::TOWED;
        clip("tahadlo.oko")->setVisible(false);
        // The steering places the arm's eye only from the next frame on: until then it takes the
        // tentacle's tip's place, so the frame drawn now does not show it where the movie put it.
        placeEye(okoLocal);
        clip("oko")->setVisible(true);
        sounds()->playSound("41pripevnime_chapadlo", PULL_CHANNEL, 0, 0);
        awardCard("jazylka");
    } else {
        // Only the creature's tween calls back, restoring the grab after the 0.5 s spring-back.
        tweenTo(clip("tahadlo.oko"), SPRING_BACK_TIME, TweenVars().scaleX(1).scaleY(1 / REST_SCALE));
        tweenTo(clip("tahadlo"), SPRING_BACK_TIME, TweenVars().rotation(0).scaleY(REST_SCALE));
        tweenTo(clip("jazylka"), SPRING_BACK_TIME,
                TweenVars().frame(1).onComplete(
                    platform::callback(this, &Level05Scene41::dragBackCompleteHandler)));
        // The stretch loop runs on silently until the channel is next used.
        sounds()->fadeOutMusic(SPRING_BACK_TIME, PULL_CHANNEL, false);
    }
    // Both ends remove the pull's frame and end handlers and allow menu and steering again.
    unlisten(platform::Event::ENTER_FRAME, &Level05Scene41::dragMoveHandler);
    rEnd(&Level05Scene41::dragUpHandler);
    allowMenu(true);
    setTravelButtonsAllowed(true);
}

// A fastened pull never reaches here, so only a let-go pull gets the grab back.
void Level05Scene41::dragBackCompleteHandler() {
    auto idle = clip("jazylkaAnim");
    idle->gotoAndPlay(1);
    idle->setVisible(true);
    clip("tahadlo")->setVisible(false);
    aDown("button", &Level05Scene41::dragStartHandler, 1);
}

// ---- Steering and teardown ----

void Level05Scene41::beforeDispatch() {
    // A steering touch in the same direction changes nothing.
    if (lastTravelIndex == travelIndex) return;
    levelAs()->setPartyFastTraveling(0);
    clip("travel")->gotoAndStop(1);
}

void Level05Scene41::removeOwnListeners() {
    unlisten(platform::Event::ENTER_FRAME, &Level05Scene41::dragMoveHandler);
    rDown("button", platform::callback(this, &Level05Scene41::dragStartHandler));
    rEnd(&Level05Scene41::dragUpHandler);
    allowMenu(true);
}

// Only the tip's and the creature's tweens are ended; paths not found are skipped.
void Level05Scene41::killOwnTweens() {
    for (const char* path : {"tahadlo.oko", "jazylka"})
        if (auto target = findChild(path)) platform::TweenMax::killTweensOf(target);
}

}  // namespace verdigrove::level05::scenes
