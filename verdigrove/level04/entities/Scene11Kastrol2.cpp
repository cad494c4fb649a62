/*
 * Turns a vertical drag on the pot into frames of its clip. The press stores the start point and
 * hooks move and end handlers on the mouse manager. Each move maps the rise to a frame and plays
 * the climb-out sound when the rise crosses CLIMB_OUT. The lift unhooks both handlers and tweens
 * the clip back to frame 1. A rise above TOP_FRAME writes `kastrol2` = 1, and the lift then calls
 * the scene's checkSkritek.
 */
#include "verdigrove/level04/entities/Scene11Kastrol2.h"

#include "pellvar/utils/Console.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"

namespace verdigrove::level04::entities {

using core::MouseManager;

Scene11Kastrol2::Scene11Kastrol2() : Scene11Prop("kastrol02") {}

void Scene11Kastrol2::movieSetHandler() {
    movieFrameExecute = true;
    clipRef().stop();
    aDown("button", &Scene11Kastrol2::buttonHandler);
}

void Scene11Kastrol2::buttonHandler() {
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Scene11Kastrol2::moveHandler));
    mouse->aEnd(platform::callback(this, &Scene11Kastrol2::upHandler));
    startDragPoint = {MouseManager::mMouseX, MouseManager::mMouseY};
    startDragPointSet = true;
    // Stops a sink back that is still running, so it does not keep changing the frame during the
    // new drag.
    platform::TweenMax::killTweensOf(movie());
    pellvar::utils::Console::getInstance()->write(platform::cat("kastrol2 drag from:", startDragPoint.y));
}

void Scene11Kastrol2::moveHandler() {
    if (!startDragPointSet) return;
    // Screen y grows downward, so a finger moving up gives a positive rise. A move down, or no
    // move, shows frame 1.
    int rise = static_cast<int>(startDragPoint.y - MouseManager::mMouseY);
    if (rise < 1) rise = 1;
    bool climbsOut = false;
    if (rise <= TOP_FRAME) {
        clipRef().gotoAndStop(rise);
        // The sound plays only on crossing: a previous rise of 18 followed by 25 plays it, but 25
        // followed by 30 does not.
        climbsOut = rise > CLIMB_OUT && lastDiffY <= CLIMB_OUT;
    } else {
        // The pot keeps the frame of the last rise it showed.
        kitchen("kastrol2") = 1;
        // A jump from 20 or below straight past 60 still counts as climbing out.
        climbsOut = lastDiffY <= CLIMB_OUT;
        rise = TOP_FRAME;
    }
    if (climbsOut) playSound("11nahore_vyleze", SOUND_CHANNEL);
    lastDiffY = rise;
}

void Scene11Kastrol2::upHandler() {
    // Read before the sink tween starts, so it tests the frame the finger left the pot at.
    if (currentFrame() > SLIDE_BACK_ABOVE) playSound("11nahore_zaleze", SOUND_CHANNEL);
    if (kitchenValue("kastrol2") == 1) checkSkritek();
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene11Kastrol2::moveHandler));
    mouse->rEnd(platform::callback(this, &Scene11Kastrol2::upHandler));
    tweenTo(movie(), SINK_TIME, platform::TweenVars().frame(1));
}

void Scene11Kastrol2::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atFrame(1)) {
            // Replaces the registration the pot holds: one touch, one drag.
            aDown("button", &Scene11Kastrol2::buttonHandler);
            clipRef().stop();
            frameCheck = false;
        } else if (atLabel("end")) {
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene11Kastrol2::allowMenu() {
    // rootApplication may be null, and then the menu is left as it is.
    if (auto app = core::LevelLoader::instance()->rootApplication) app->setAllowMenu(true);
}

void Scene11Kastrol2::removeButton() {
    rDown("button", platform::Callback{});
    allowMenu();
}

void Scene11Kastrol2::exitSceneHandler() {
    movieFrameExecute = false;
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene11Kastrol2::moveHandler));
    mouse->rEnd(platform::callback(this, &Scene11Kastrol2::upHandler));
    rDown("button", platform::Callback{});
    allowMenu();
}

}  // namespace verdigrove::level04::entities
