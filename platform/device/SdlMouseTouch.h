#pragma once

#include <cstdint>

#include "platform/geom/Point.h"

union SDL_Event;

namespace platform {

class TouchInput;

// Turns the left mouse button of one window into one finger of the device: press, drag and release
// are the finger's begin, move and end at that point, scaled from window pixels to the stage. The
// pointer leaving the window while the button is down lifts the finger where it left; it does not
// land again until the next press. Other buttons and a pointer moving with no button down do
// nothing, as a finger off the screen would.
class SdlMouseTouch {
  public:
    // Scripted input uses fingers 1 to 10; the mouse is a finger of its own.
    static constexpr int kTouchPointID = 0;

    SdlMouseTouch(TouchInput& touch, uint32_t windowId, int stageWidth, int stageHeight, double scale);

    // True when the event was the mouse's.
    bool handle(const SDL_Event& event);
    bool down() const { return down_; }

  private:
    Point toStage(int x, int y) const;
    Point onStage(const Point& p) const;
    bool inside(const Point& p) const;
    void lift(const Point& p);

    TouchInput& touch_;
    uint32_t windowId_;
    int stageWidth_;
    int stageHeight_;
    double scale_;
    bool down_ = false;
    Point last_;
};

}  // namespace platform
