/*
 * Carries a mouse event's stage and local position, button state and, for over and out, a related
 * object. It bubbles by default and, since only the type and bubble flag reach Event, is never
 * cancelable.
 */
#pragma once

#include <memory>

#include "platform/events/Event.h"

namespace platform {

class InteractiveObject;

class MouseEvent : public Event {
  public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* CLICK = "click";

    // Position and button state are fixed here; afterwards only the related object can be set.
    MouseEvent(std::string type, bool bubbles = true, double stageX = 0, double stageY = 0, double localX = 0,
               double localY = 0, bool buttonDown = false)
        : Event(std::move(type), bubbles),
          stageX_(stageX),
          stageY_(stageY),
          localX_(localX),
          localY_(localY),
          buttonDown_(buttonDown) {}

    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    double localX() const { return localX_; }
    double localY() const { return localY_; }
    bool buttonDown() const { return buttonDown_; }
    // For over/out: the object the pointer came from or goes to.
    std::shared_ptr<InteractiveObject> relatedObject() const { return related_; }
    void setRelatedObject(std::shared_ptr<InteractiveObject> o) { related_ = std::move(o); }

    // The copy keeps positions, button state and the related object, so a re-dispatched mouse
    // event loses none of its data.
    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

  private:
    double stageX_, stageY_, localX_, localY_;
    bool buttonDown_;
    std::shared_ptr<InteractiveObject> related_;
};

}  // namespace platform
