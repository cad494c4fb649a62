/*
 * Turns stage touch or mouse events into calls of registered handlers and keeps the finger's
 * position and motion. Once the manager is added to the stage, it listens there for touch or mouse
 * events, chosen by the OS string, and for every frame. Each event is routed to one handler, which
 * updates the static finger state and runs passes over the first registry set and then the second.
 * The registries are parallel vectors of targets and shared handler entries. The frame handler
 * derives velocity and direction and redraws the path that the line hit test uses.
 */
#include "verdigrove/core/MouseManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/input/Capabilities.h"
#include "platform/values/Text.h"

namespace verdigrove::core {

using platform::DisplayObject;
using platform::Event;
using platform::MouseEvent;
using platform::TouchEvent;

namespace {

// Every diagnostic line of the manager, including caught handler errors, goes to the console
// singleton.
void mouseLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The runtime's text of a display object's name; the stage has none ("null").
std::string nameOf(const platform::EventDispatcher* target) {
    // A null target and any dispatcher that is not a display object also give "null", so `name`
    // always holds some text.
    if (!target || dynamic_cast<const platform::Stage*>(target)) return "null";
    auto* object = dynamic_cast<const DisplayObject*>(target);
    return object ? object->name() : std::string("null");
}

// Touch is tried before mouse. Any other event throws the runtime-style TypeError 1069, which each
// caller catches and logs.
platform::Point stagePosition(const Event& event) {
    if (auto* touch = dynamic_cast<const TouchEvent*>(&event)) return {touch->stageX(), touch->stageY()};
    if (auto* mouse = dynamic_cast<const MouseEvent*>(&event)) return {mouse->stageX(), mouse->stageY()};
    throw platform::TypeError("Error #1069: Property stageX not found on " + event.toString(), 1069);
}

// Two empty handlers count as equal, and an empty one never equals a set one. This matters for
// rMove, rBegin and rEnd, whose argument decides what is removed.
bool sameHandler(const MouseManager::Handler& a, const MouseManager::Handler& b) {
    if (!a || !b) return !a && !b;
    return a.sameAs(b);
}

// Game units of the game container to stage units, and back.
double stageX(double gameX) {
    // Example: with factor60 2 and dx 40, game x 100 becomes stage x 240. The touch handlers' (240
    // - 40) * factorInv gives 100 back only when factorInv is 1 / factor60.
    return gameX * MouseManager::factor60 + MouseManager::dx;
}
double stageY(double gameY) {
    return gameY * MouseManager::factor60 + MouseManager::dy;
}

// The gate of the hit tests: off while switched off, unless forced or a finger is down.
bool blocked(bool force) {
    // mDown overrides the switch, so a drag that started while enabled keeps hitting after enabled
    // is set false.
    return !MouseManager::enabled && !force && !MouseManager::mDown;
}

}  // namespace

// These multitouch settings are runtime-wide statics. Stage listeners cannot be added yet because
// the stage is only known once the manager is added to it.
MouseManager::MouseManager(SingletonLock) {
    platform::Multitouch::inputMode = platform::Multitouch::TOUCH_POINT;
    platform::Multitouch::mapTouchToMouse = true;
    addEventListener(Event::ADDED_TO_STAGE, platform::listener(this, &MouseManager::addedToStageHandler));
}

std::shared_ptr<MouseManager> MouseManager::instance() {
    // Created on first use; only this function can pass the private lock.
    if (!_instance) _instance = std::make_shared<MouseManager>(SINGLETON_LOCK);
    return _instance;
}

void MouseManager::resetInstance() {
    if (_instance) {
        // Listeners come off before the manager is detached, while the weak stage recorded at
        // registration is still usable. The statics below outlive the instance, so they are reset
        // by hand. cursorNumber and activePoint go with the instance.
        _instance->removeStageListeners();
        if (auto parent = _instance->parent()) parent->removeChild(_instance.get());
    }
    _instance.reset();
    lineHitTest.reset();
    mMouseX = mMouseY = mLastMouseX = mLastMouseY = 0;
    mVelX = mVelY = mVel = 0;
    mRdeg = mRrad = mLastMRdeg = 0;
    mDown = false;
    name.clear();
    mt.reset();
    enabled = true;
    factor = factor60 = factorInv = gw = gh = ratio = 1;
    dx = dy = 0;
}

void MouseManager::removeStageListeners() {
    // If the manager never reached a stage, or the stage is gone, there is nothing to remove.
    auto stage = listenedStage_.lock();
    if (!stage) return;
    const char* const touchTypes[] = {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_OVER,
                                      TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_MOVE};
    const char* const mouseTypes[] = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_OVER,
                                      MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_MOVE};
    // The same event family chosen in addedToStageHandler, taken in the same order, so each
    // removal matches a registration index for index.
    const auto& types = touchEvents_ ? touchTypes : mouseTypes;
    stage->removeEventListener(types[0], platform::listener(this, &MouseManager::touchBeginHandler));
    stage->removeEventListener(types[1], platform::listener(this, &MouseManager::touchEndHandler));
    stage->removeEventListener(types[2], platform::listener(this, &MouseManager::touchOverHandler));
    stage->removeEventListener(types[3], platform::listener(this, &MouseManager::touchOutHandler));
    stage->removeEventListener(types[4], platform::listener(this, &MouseManager::touchMoveHandler));
    stage->removeEventListener(Event::ENTER_FRAME,
                               platform::listener(this, &MouseManager::touchFrameHandler));
    listenedStage_.reset();
}

void MouseManager::addedToStageHandler(Event&) {
    // Removed first, so a later re-add to a stage does not register a second set of stage
    // listeners.
    removeEventListener(Event::ADDED_TO_STAGE, platform::listener(this, &MouseManager::addedToStageHandler));
    const std::string& os = platform::Capabilities::os;
    mouseLog(platform::cat("Capabilities.os:", os));
    auto stage = stageShared();
    // Only an OS string beginning with "iPhone" selects touch events. substr from 0 never throws,
    // and a shorter string simply does not match.
    touchEvents_ = os.substr(0, 6) == "iPhone";
    if (touchEvents_) {
        mouseLog("MM ipad3");
        stage->addEventListener(TouchEvent::TOUCH_BEGIN,
                                platform::listener(this, &MouseManager::touchBeginHandler));
        stage->addEventListener(TouchEvent::TOUCH_END,
                                platform::listener(this, &MouseManager::touchEndHandler));
        stage->addEventListener(TouchEvent::TOUCH_OVER,
                                platform::listener(this, &MouseManager::touchOverHandler));
        stage->addEventListener(TouchEvent::TOUCH_OUT,
                                platform::listener(this, &MouseManager::touchOutHandler));
        stage->addEventListener(TouchEvent::TOUCH_MOVE,
                                platform::listener(this, &MouseManager::touchMoveHandler));
    } else {
        mouseLog("MM PC");
        stage->addEventListener(MouseEvent::MOUSE_DOWN,
                                platform::listener(this, &MouseManager::touchBeginHandler));
        stage->addEventListener(MouseEvent::MOUSE_UP,
                                platform::listener(this, &MouseManager::touchEndHandler));
        stage->addEventListener(MouseEvent::MOUSE_OVER,
                                platform::listener(this, &MouseManager::touchOverHandler));
        stage->addEventListener(MouseEvent::MOUSE_OUT,
                                platform::listener(this, &MouseManager::touchOutHandler));
        stage->addEventListener(MouseEvent::MOUSE_MOVE,
                                platform::listener(this, &MouseManager::touchMoveHandler));
    }
    stage->addEventListener(Event::ENTER_FRAME, platform::listener(this, &MouseManager::touchFrameHandler));
    listenedStage_ = stage;
    // Neither the manager nor its line sprite takes mouse input, so the overlay never becomes the
    // event target in place of the game clips beneath it.
    setMouseChildren(false);
    setMouseEnabled(false);

    // Invisible: it only carries the finger's path for hitLineMouseObject.
    lineHitTest = std::make_shared<platform::Sprite>();
    // The sprite's alpha stays 0, so the opaque line that the frame handler draws later is still
    // never seen.
    lineHitTest->graphics().lineStyle(5, 0xFF0000, 0);
    lineHitTest->setMouseEnabled(false);
    lineHitTest->setMouseChildren(false);
    lineHitTest->setAlpha(0);
    addChild(lineHitTest);
}

// Only the first set is emptied; the second set's registrations survive.
void MouseManager::deleteListeners() {
    mouseLog("MM deleteListeners");
    // Marked first, so a pass still running skips what was registered by the scene being left.
    for (HandlerList* list : {&touchMoveHandlers, &touchBeginHandlers, &touchEndHandlers, &touchClickHandlers,
                              &touchOverHandlers, &touchOutHandlers}) {
        for (auto& entry : *list)
            entry->removed = true;
        *list = HandlerList();
    }
    touchTargets = TargetList();
    touchOverTargets = TargetList();
    touchOutTargets = TargetList();
}

void MouseManager::displayCursor(Event*, bool) {}

void MouseManager::hideCursor(Event&, double) {}

// ---- Registries ----

void MouseManager::addPair(TargetList& targets, HandlerList& handlers, const Target& target, Handler handler,
                           bool closeChildren) {
    // Targets and handlers are appended together, so index i of one list always pairs with index i
    // of the other. Duplicates are not checked, so the same pair registered twice fires twice per
    // tap.
    DisplayObject& object = platform::deref(target, "registration target");
    // Touches anywhere on the clip must be reported as the clip itself, not one of its children.
    if (closeChildren) {
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object))
            container->setMouseChildren(false);
    }
    targets.push_back(target);
    handlers.push_back(std::make_shared<HandlerEntry>(HandlerEntry{std::move(handler)}));
}

// Every pair of the target goes, whatever its handler. The index advances only past kept entries,
// so neighbours that both match are both removed.
void MouseManager::removePairs(TargetList& targets, HandlerList& handlers, const Target& target) {
    for (size_t j = 0; j < targets.size();) {
        if (targets[j] == target) {
            handlers[j]->removed = true;
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(j));
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            ++j;
        }
    }
}

void MouseManager::addHandler(HandlerList& handlers, Handler handler) {
    handlers.push_back(std::make_shared<HandlerEntry>(HandlerEntry{std::move(handler)}));
}

// Removes every entry equal to the handler, not just the first.
void MouseManager::removeHandlers(HandlerList& handlers, const Handler& handler) {
    for (size_t j = 0; j < handlers.size();) {
        if (sameHandler(handlers[j]->fn, handler)) {
            handlers[j]->removed = true;
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            ++j;
        }
    }
}

// The new handler is written into the shared entry. A pass that copied the list and has not yet
// reached the entry calls the replacement.
bool MouseManager::replaceIn(const HandlerList& handlers, const Handler& handler,
                             const std::function<bool(size_t)>& at) {
    bool found = false;
    for (size_t j = 0; j < handlers.size(); ++j) {
        if (!at(j) || !sameHandler(handlers[j]->fn, handler)) continue;
        handlers[j]->fn = handler;
        found = true;
    }
    return found;
}

bool MouseManager::replacePair(const TargetList& targets, const HandlerList& handlers, const Target& target,
                               const Handler& handler) {
    // A null target answers false without scanning.
    return target && replaceIn(handlers, handler, [&](size_t j) { return targets[j] == target; });
}

bool MouseManager::replaceClick(const Target& target, const Handler& handler) {
    return replacePair(touchTargets, touchClickHandlers, target, handler);
}
bool MouseManager::replaceOver(const Target& target, const Handler& handler) {
    return replacePair(touchOverTargets, touchOverHandlers, target, handler);
}
bool MouseManager::replaceOut(const Target& target, const Handler& handler) {
    return replacePair(touchOutTargets, touchOutHandlers, target, handler);
}
bool MouseManager::replaceEnd(const Handler& handler) {
    // End handlers have no targets, so every index qualifies.
    return replaceIn(touchEndHandlers, handler, [](size_t) { return true; });
}

// The icon id is not used. Click, over and out registrations all close the clip's children.
void MouseManager::aClick(const Target& target, Handler handler, int) {
    addPair(touchTargets, touchClickHandlers, target, std::move(handler), true);
}
// The handler argument is ignored; all of the target's click pairs are removed.
void MouseManager::rClick(const Target& target, const Handler&) {
    removePairs(touchTargets, touchClickHandlers, target);
}
// Down shares the click registry, so rClick also removes what aDown added, and both fire on touch
// begin.
void MouseManager::aDown(const Target& target, Handler handler, int touchOverIconId) {
    aClick(target, std::move(handler), touchOverIconId);
}
void MouseManager::rDown(const Target& target, const Handler& handler) {
    rClick(target, handler);
}
void MouseManager::aOver(const Target& target, Handler handler) {
    addPair(touchOverTargets, touchOverHandlers, target, std::move(handler), true);
}
void MouseManager::rOver(const Target& target, const Handler&) {
    removePairs(touchOverTargets, touchOverHandlers, target);
}
void MouseManager::aOut(const Target& target, Handler handler) {
    addPair(touchOutTargets, touchOutHandlers, target, std::move(handler), true);
}
void MouseManager::rOut(const Target& target, const Handler&) {
    removePairs(touchOutTargets, touchOutHandlers, target);
}
// Nothing is registered; up handlers are never called.
void MouseManager::aUp(const Target&, const Handler&) {
    mouseLog("MM aUP BLANK!!!!");
}
void MouseManager::rUp(const Target&, const Handler&) {
    mouseLog("MM rUP BLANK!!!!");
}
void MouseManager::aMove(Handler handler) {
    addHandler(touchMoveHandlers, std::move(handler));
}
void MouseManager::rMove(const Handler& handler) {
    removeHandlers(touchMoveHandlers, handler);
}
void MouseManager::aBegin(Handler handler) {
    addHandler(touchBeginHandlers, std::move(handler));
}
void MouseManager::rBegin(const Handler& handler) {
    removeHandlers(touchBeginHandlers, handler);
}
void MouseManager::aEnd(Handler handler) {
    addHandler(touchEndHandlers, std::move(handler));
}
void MouseManager::rEnd(const Handler& handler) {
    removeHandlers(touchEndHandlers, handler);
}

// The same registry logic as the first set, on the lists that deleteListeners leaves alone.
void MouseManager::aClick2(const Target& target, Handler handler, int) {
    addPair(touchTargets2, touchClickHandlers2, target, std::move(handler), true);
}
void MouseManager::rClick2(const Target& target, const Handler&) {
    removePairs(touchTargets2, touchClickHandlers2, target);
}
void MouseManager::aDown2(const Target& target, Handler handler, int touchOverIconId) {
    aClick2(target, std::move(handler), touchOverIconId);
}
void MouseManager::rDown2(const Target& target, const Handler& handler) {
    rClick2(target, handler);
}
void MouseManager::aOver2(const Target& target, Handler handler) {
    addPair(touchOverTargets2, touchOverHandlers2, target, std::move(handler), true);
}
void MouseManager::rOver2(const Target& target, const Handler&) {
    removePairs(touchOverTargets2, touchOverHandlers2, target);
}
void MouseManager::aOut2(const Target& target, Handler handler) {
    addPair(touchOutTargets2, touchOutHandlers2, target, std::move(handler), true);
}
void MouseManager::rOut2(const Target& target, const Handler&) {
    removePairs(touchOutTargets2, touchOutHandlers2, target);
}
void MouseManager::aUp2(const Target&, const Handler&) {
    mouseLog("MM aUP BLANK!!!!");
}
void MouseManager::rUp2(const Target&, const Handler&) {
    mouseLog("MM rUP BLANK!!!!");
}
void MouseManager::aMove2(Handler handler) {
    addHandler(touchMoveHandlers2, std::move(handler));
}
void MouseManager::rMove2(const Handler& handler) {
    removeHandlers(touchMoveHandlers2, handler);
}
void MouseManager::aBegin2(Handler handler) {
    addHandler(touchBeginHandlers2, std::move(handler));
}
void MouseManager::rBegin2(const Handler& handler) {
    removeHandlers(touchBeginHandlers2, handler);
}
void MouseManager::aEnd2(Handler handler) {
    addHandler(touchEndHandlers2, std::move(handler));
}
void MouseManager::rEnd2(const Handler& handler) {
    removeHandlers(touchEndHandlers2, handler);
}

// ---- Dispatch ----

void MouseManager::call(const HandlerEntry& entry) {
    // Calling none fails like the runtime does; the touch handler around it reports it.
    if (!entry.fn) throw platform::NullReferenceError("touch handler");
    entry.fn();
}

// An exception from a handler leaves this pass. The touch handler that catches it then skips every
// later list of the same event.
void MouseManager::runHandlers(const HandlerList& handlers, bool logApply) {
    // A copy: handlers may change the list; what they remove is marked and skipped.
    const HandlerList pass = handlers;
    for (size_t i = 0; i < pass.size(); ++i) {
        if (pass[i]->removed) continue;
        if (logApply) mouseLog(platform::cat("apply:", name, " / ", static_cast<int>(i)));
        call(*pass[i]);
    }
}

void MouseManager::runTargets(const TargetList& targets, const HandlerList& handlers,
                              const platform::EventDispatcher* touched, const char* logPrefix) {
    // Both lists are copied together so indices keep pairing even if a handler edits the registry.
    const TargetList passTargets = targets;
    const HandlerList passHandlers = handlers;
    for (size_t i = 0; i < passTargets.size(); ++i) {
        // Compared by address with the event's innermost target. Because addPair turns off the
        // clip's mouseChildren, that target is the clip itself.
        if (static_cast<const platform::EventDispatcher*>(passTargets[i].get()) != touched) continue;
        if (passHandlers[i]->removed) continue;
        if (logPrefix) mouseLog(platform::cat(logPrefix, name));
        // mt is set before each call and stays set after the pass, until the next targeted call.
        mt = passTargets[i];
        call(*passHandlers[i]);
    }
}

// Mouse events carry no point id and are always followed.
bool MouseManager::followedPoint(const Event& event) const {
    auto* touch = dynamic_cast<const TouchEvent*>(&event);
    return !touch || touch->touchPointID() == activePoint;
}

void MouseManager::touchBeginHandler(Event& event) {
    try {
        // With MAX_CURSOR_NUMBER 1, a second finger while one is down is ignored entirely, and
        // cursorNumber goes from 0 to 1.
        if (cursorNumber >= MAX_CURSOR_NUMBER) return;
        ++cursorNumber;
        auto* touch = dynamic_cast<const TouchEvent*>(&event);
        // Mouse presses follow point 0.
        activePoint = touch ? touch->touchPointID() : 0;
        mDown = true;
        // The position is set before any handler runs. Setting the last position to the same value
        // makes the next frame's velocity come only from real movement.
        updateMouse(event);
        name = nameOf(event.target());
        mouseLog(platform::cat("MouseManager.name:", name));
        // Order: first-set begin handlers, then first-set taps on the touched clip, then the same
        // two lists of the second set.
        runHandlers(touchBeginHandlers);
        runTargets(touchTargets, touchClickHandlers, event.target());
        runHandlers(touchBeginHandlers2, true);
        runTargets(touchTargets2, touchClickHandlers2, event.target());
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 1:", platform::errorMessage(e)));
    }
}

void MouseManager::touchEndHandler(Event&) {
    try {
        // Only an end while a finger is counted runs handlers. It does not check the point id, so
        // any end releases the finger.
        if (cursorNumber == MAX_CURSOR_NUMBER) {
            mVel = mVelY = mVelX = 0;
            --cursorNumber;
            activePoint = 0;
            runHandlers(touchEndHandlers);
            // Out handlers run as a plain list: every out handler of the set fires, whatever its
            // target, and mt is not updated.
            runHandlers(touchOutHandlers);
            runHandlers(touchEndHandlers2);
            runHandlers(touchOutHandlers2);
        }
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 1:", platform::errorMessage(e)));
    }
    // Whatever a handler did, the finger is up.
    mDown = false;
}

void MouseManager::touchMoveHandler(Event& event) {
    try {
        // The last position is left alone here, so the frame handler can measure the move.
        if (cursorNumber != MAX_CURSOR_NUMBER) return;
        if (!followedPoint(event)) return;
        const platform::Point p = stagePosition(event);
        mMouseX = (p.x - dx) * factorInv;
        mMouseY = (p.y - dy) * factorInv;
        runHandlers(touchMoveHandlers);
        runHandlers(touchMoveHandlers2);
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 1:", platform::errorMessage(e)));
    }
}

void MouseManager::touchOverHandler(Event& event) {
    try {
        // Logged for every over event, even one from an unfollowed point.
        mouseLog(platform::cat("touchOverHandler name:", nameOf(event.target())));
        if (!followedPoint(event)) return;
        name = nameOf(event.target());
        runTargets(touchOverTargets, touchOverHandlers, event.target());
        runTargets(touchOverTargets2, touchOverHandlers2, event.target(), "over apply:");
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 1:", platform::errorMessage(e)));
    }
}

void MouseManager::touchOutHandler(Event& event) {
    try {
        if (!followedPoint(event)) return;
        name = nameOf(event.target());
        runTargets(touchOutTargets, touchOutHandlers, event.target());
        runTargets(touchOutTargets2, touchOutHandlers2, event.target());
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 2:", platform::errorMessage(e)));
    }
}

// ---- Finger position and motion ----

void MouseManager::updateMouse(Event& event) {
    // On a failed read the old position stays, and touchBeginHandler goes on to its handlers.
    try {
        const platform::Point p = stagePosition(event);
        mMouseX = (p.x - dx) * factorInv;
        mMouseY = (p.y - dy) * factorInv;
        mLastMouseX = mMouseX;
        mLastMouseY = mMouseY;
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 1:", platform::errorMessage(e)));
    }
}

void MouseManager::touchFrameHandler(Event&) {
    try {
        // Motion per frame in game units. Example: from (100, 100) to (103, 104) gives mVelX 3,
        // mVelY 4 and mVel 5.
        mVelX = mMouseX - mLastMouseX;
        mVelY = mMouseY - mLastMouseY;
        mVel = std::sqrt(mVelX * mVelX + mVelY * mVelY);

        platform::Graphics& g = platform::deref(lineHitTest, "lineHitTest").graphics();
        g.clear();
        g.lineStyle(1, 0xFF0000, 1);
        g.moveTo(mMouseX, mMouseY);
        // At least one unit long, so a resting finger still has a path to meet.
        g.lineTo(mLastMouseX + 1, mLastMouseY);

        // With no motion, the previous direction is kept.
        if (mVel != 0) {
            // The runtime's rounded constants, kept: scenes compare against these exact values.
            mLastMRdeg = std::atan2(mMouseY - mLastMouseY, mMouseX - mLastMouseX) * 57.2958;
            if (mLastMRdeg - mRdeg > 180) {
                mLastMRdeg -= 360;
            } else if (mRdeg - mLastMRdeg > 180) {
                mLastMRdeg += 360;
            }
            mRdeg = mLastMRdeg;
            mRrad = mRdeg * 0.01745;
        }
        mLastMouseX = mMouseX;
        mLastMouseY = mMouseY;
    } catch (const std::exception& e) {
        mouseLog(platform::cat("E 1:", platform::errorMessage(e)));
    }
}

// ---- Hit tests ----

bool MouseManager::hitMouse(const Target& target, int offsetX, int offsetY, bool force) {
    // The game-unit point is scaled to stage units and tested against the clip's shape, not its
    // box.
    if (blocked(force)) return false;
    return platform::deref(target, "hitMouse target")
        .hitTestPoint(stageX(mMouseX + offsetX), stageY(mMouseY + offsetY), true);
}

// Tested against the bounding box, not the shape.
bool MouseManager::hitMouseObject(const Target& target, int offsetX, int offsetY, bool force) {
    if (blocked(force)) return false;
    // Game units plus the stage offset, unscaled: scenes were tuned against this point.
    return platform::deref(target, "hitMouseObject target")
        .hitTestPoint(mMouseX + offsetX + dx, mMouseY + offsetY + dy, false);
}

// Not held open by mDown, and by default force is true, so only an explicit false applies the
// switch. A null target answers false.
bool MouseManager::hitTestPoint2(const Target& target, int x, int y, bool testPoint, bool force) {
    if (!enabled && !force) return false;
    if (!target) return false;
    return target->hitTestPoint(stageX(x), stageY(y), testPoint);
}

bool MouseManager::hitLineMouseObject(const Target& target, int, int, bool force) {
    if (blocked(force)) return false;
    const DisplayObject& object = platform::deref(target, "hitLineMouseObject target");
    return object.hitTestObject(platform::deref(lineHitTest, "lineHitTest"));
}

// Not gated. The result is in degrees between -180 and 180, with 0 pointing along +x. Example:
// finger 10 right and 10 below the target gives 45.
double MouseManager::getRotationFromTarget(const Target& target, int offsetX, int offsetY) {
    const DisplayObject& object = platform::deref(target, "getRotationFromTarget target");
    return std::atan2(mMouseY - object.y() - offsetY, mMouseX - object.x() - offsetX) * 57.2958;
}

// Example: object at (100, 50), no offset, finger at (103, 54) gives 5. While blocked, 10000
// stands for "far away".
double MouseManager::getDistanceFromTarget(const Target& target, int offsetX, int offsetY, bool force) {
    if (blocked(force)) return 10000;
    const DisplayObject& object = platform::deref(target, "getDistanceFromTarget target");
    const double ddx = offsetX + object.x() - mMouseX;
    const double ddy = offsetY + object.y() - mMouseY;
    return std::sqrt(ddx * ddx + ddy * ddy);
}

std::vector<MouseManager::Target> MouseManager::getMouseObjects(
    const std::shared_ptr<platform::DisplayObjectContainer>& target) {
    // The game-unit position as it is, unconverted: callers rely on this point.
    return platform::deref(target, "getMouseObjects target").getObjectsUnderPoint({mMouseX, mMouseY});
}

// Read from the object's own mouse coordinates, not from the manager's statics, so no scale values
// apply.
platform::Point MouseManager::hitMousePointOffset(const Target& target) {
    const DisplayObject& object = platform::deref(target, "hitMousePointOffset target");
    return {object.mouseX(), object.mouseY()};
}

}  // namespace verdigrove::core
