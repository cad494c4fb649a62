/*
 * Holds one touch point as an event: its id, whether it is the primary point, and its stage and
 * local coordinates, all fixed by the constructor. Only the related object can change later. A
 * clone copies the shared pointer, so the copy and the original refer to the same related object.
 */
#pragma once

#include <memory>

#include "platform/events/Event.h"

namespace platform {

class InteractiveObject;

class TouchEvent : public Event {
  public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_TAP = "touchTap";

    // Unlike the other parameters, bubbles defaults to true here. Cancelable is not passed, so
    // Event's own default applies.
    TouchEvent(std::string type, bool bubbles = true, int touchPointID = 0, bool isPrimaryTouchPoint = false,
               double stageX = 0, double stageY = 0, double localX = 0, double localY = 0)
        : Event(std::move(type), bubbles),
          touchPointID_(touchPointID),
          primary_(isPrimaryTouchPoint),
          stageX_(stageX),
          stageY_(stageY),
          localX_(localX),
          localY_(localY) {}

    int touchPointID() const { return touchPointID_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    double localX() const { return localX_; }
    double localY() const { return localY_; }
    std::shared_ptr<InteractiveObject> relatedObject() const { return related_; }
    void setRelatedObject(std::shared_ptr<InteractiveObject> o) { related_ = std::move(o); }

    std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

  private:
    int touchPointID_;
    bool primary_;
    double stageX_, stageY_, localX_, localY_;
    // Null until setRelatedObject is called.
    std::shared_ptr<InteractiveObject> related_;
};

}  // namespace platform
