/*
 * Maps left-button mouse events of one window to begin, move and end calls for a single touch
 * point. handle filters by window id, scales window pixels to stage units and tracks whether the
 * finger is down and where it last was, so end is only sent after a begin and a begin is only sent
 * while no touch is active.
 */
#include "platform/device/SdlMouseTouch.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/TouchInput.h"

namespace platform {

SdlMouseTouch::SdlMouseTouch(TouchInput& touch, uint32_t windowId, int stageWidth, int stageHeight,
                             double scale)
    : touch_(touch), windowId_(windowId), stageWidth_(stageWidth), stageHeight_(stageHeight), scale_(scale) {}

Point SdlMouseTouch::toStage(int x, int y) const {
    // Window pixels divided by the scale: at scale 2, window point (100, 40) is stage point (50,
    // 20).
    return Point(x / scale_, y / scale_);
}

Point SdlMouseTouch::onStage(const Point& p) const {
    // A finger leaving the screen lifts at the edge it crossed.
    return Point(std::clamp(p.x, 0.0, static_cast<double>(stageWidth_ - 1)),
                 std::clamp(p.y, 0.0, static_cast<double>(stageHeight_ - 1)));
}

bool SdlMouseTouch::inside(const Point& p) const {
    return p.x >= 0 && p.y >= 0 && p.x < stageWidth_ && p.y < stageHeight_;
}

void SdlMouseTouch::lift(const Point& p) {
    down_ = false;
    touch_.end(kTouchPointID, p.x, p.y);
}

bool SdlMouseTouch::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.windowID != windowId_ || event.button.button != SDL_BUTTON_LEFT) return false;
            last_ = toStage(event.button.x, event.button.y);
            // A press outside the stage, or while already down, is claimed but starts no touch.
            if (down_ || !inside(last_)) return true;
            down_ = true;
            touch_.begin(kTouchPointID, last_.x, last_.y);
            return true;
        case SDL_MOUSEMOTION: {
            if (event.motion.windowID != windowId_) return false;
            if (!down_) return true;
            const Point p = toStage(event.motion.x, event.motion.y);
            if (!inside(p)) {
                // Dragging off the stage ends the touch at the clamped edge point; further motion
                // is ignored until a new press.
                lift(onStage(p));
                return true;
            }
            last_ = p;
            touch_.move(kTouchPointID, p.x, p.y);
            return true;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.windowID != windowId_ || event.button.button != SDL_BUTTON_LEFT) return false;
            if (down_) lift(onStage(toStage(event.button.x, event.button.y)));
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != windowId_ || event.window.event != SDL_WINDOWEVENT_LEAVE)
                return false;
            // A leave event carries no position, so the touch ends at the last point recorded.
            if (down_) lift(last_);
            return true;
        default:
            return false;
    }
}

}  // namespace platform
