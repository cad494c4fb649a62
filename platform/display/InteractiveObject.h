/*
 * Holds per-object pointer and keyboard switches: mouse, double-click, focus rectangle and tab.
 * Containers consult `mouseEnabled` when choosing the object that takes a pointer. Tabbing starts
 * off here and mouse input starts on.
 */
#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class InteractiveObject : public DisplayObject {
  public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    // Focus rectangles are never drawn here; kept so callers can set it.
    bool focusRect() const { return focusRect_; }
    void setFocusRect(bool v) { focusRect_ = v; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }

    bool isInteractive() const override { return true; }
    std::string className() const override { return "InteractiveObject"; }

  private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool focusRect_ = true;
    bool tabEnabled_ = false;
};

}  // namespace platform
