/*
 * Turns finger input into display events. `begin`, `move` and `end` only post a delivery to the
 * player. The deliver methods keep `touches_` as the set of fingers that are down, hit-test the
 * stage, and pass each event to `send`, which chooses between touch and mouse events by Multitouch
 * mode. The posted tasks hold `this`, so this object must still exist when the player runs them.
 */
#include "platform/input/TouchInput.h"

#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/input/Capabilities.h"
#include "platform/runtime/Player.h"

namespace platform {

void TouchInput::begin(int id, double x, double y) {
    player_.post([this, id, p = Point(x, y)] { deliverBegin(id, p); });
}

void TouchInput::move(int id, double x, double y) {
    player_.post([this, id, p = Point(x, y)] { deliverMove(id, p); });
}

void TouchInput::end(int id, double x, double y) {
    player_.post([this, id, p = Point(x, y)] { deliverEnd(id, p); });
}

void TouchInput::send(const std::shared_ptr<InteractiveObject>& target, const char* touchType,
                      const char* mouseType, int id, bool primary, const Point& p,
                      const std::shared_ptr<InteractiveObject>& related) {
    if (!target) return;
    const Point local = target->globalToLocal(p);
    // Touch events go out only in touchPoint mode.
    if (touchType && Multitouch::inputMode == Multitouch::TOUCH_POINT) {
        TouchEvent e(touchType, true, id, primary, p.x, p.y, local.x, local.y);
        e.setRelatedObject(related);
        target->dispatchCaught(e);
    }
    // Mouse events go out in any other mode, or in touchPoint mode when mapTouchToMouse is set,
    // and only for the primary finger.
    const bool mapped = Multitouch::inputMode != Multitouch::TOUCH_POINT || Multitouch::mapTouchToMouse;
    if (mouseType && primary && mapped) {
        // Only mouseUp reports the button as released. Over, out, move and click during a press
        // report it down.
        const bool buttonDown = std::string(mouseType) != MouseEvent::MOUSE_UP;
        MouseEvent e(mouseType, true, p.x, p.y, local.x, local.y, buttonDown);
        e.setRelatedObject(related);
        target->dispatchCaught(e);
    }
}

void TouchInput::deliverBegin(int id, Point p) {
    if (touches_.count(id)) deliverEnd(id, p);  // a lost end: close the old touch first
    Touch t;
    // A finger is primary only if no other finger is down. A second finger never becomes primary,
    // even after the first one lifts.
    t.primary = touches_.empty();
    if (t.primary) player_.setPointer(p);
    auto target = player_.stage().hitTarget(p);
    t.over = target;
    t.down = target;
    touches_[id] = t;
    send(target, TouchEvent::TOUCH_BEGIN, MouseEvent::MOUSE_DOWN, id, t.primary, p);
}

void TouchInput::deliverMove(int id, Point p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const bool primary = it->second.primary;
    if (primary) player_.setPointer(p);
    auto target = player_.stage().hitTarget(p);
    auto old = it->second.over;
    if (target != old) {
        it->second.over = target;
        // Out goes to the old object before over goes to the new one, and each names the other as
        // related. A null side is skipped inside `send`.
        send(old, TouchEvent::TOUCH_OUT, MouseEvent::MOUSE_OUT, id, primary, p, target);
        send(target, TouchEvent::TOUCH_OVER, MouseEvent::MOUSE_OVER, id, primary, p, old);
    }
    send(target, TouchEvent::TOUCH_MOVE, MouseEvent::MOUSE_MOVE, id, primary, p);
}

void TouchInput::deliverEnd(int id, Point p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch t = it->second;
    // The touch is erased before dispatch, so handlers already see `isDown` as false.
    touches_.erase(it);
    if (t.primary) player_.setPointer(p);
    auto target = player_.stage().hitTarget(p);
    send(target, TouchEvent::TOUCH_END, MouseEvent::MOUSE_UP, id, t.primary, p);
    // The tap or click fires only when the finger lifts on the same object it went down on.
    if (target == t.down) send(target, TouchEvent::TOUCH_TAP, MouseEvent::CLICK, id, t.primary, p);
}

}  // namespace platform
