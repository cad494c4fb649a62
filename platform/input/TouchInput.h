#pragma once

#include <map>
#include <memory>

#include "platform/geom/Point.h"

namespace platform {

class InteractiveObject;
class Player;

// Raw finger input of the device. Calls queue the input; the player delivers it at the start of
// its next tick, between frames, as the device did. Each finger gives touch events (in
// "touchPoint" input mode); the primary finger (the first one down while no other is) also gives
// mouse events, and a "click" when it goes up on the object it went down on. Over/out are sent
// while a finger moves from one object to another; none at begin or end. Every pointer event
// bubbles from its target up to the stage.
class TouchInput {
  public:
    explicit TouchInput(Player& player) : player_(player) {}

    void begin(int touchPointID, double stageX, double stageY);
    void move(int touchPointID, double stageX, double stageY);
    void end(int touchPointID, double stageX, double stageY);

    // True while the finger is down.
    bool isDown(int touchPointID) const { return touches_.count(touchPointID) != 0; }

  private:
    struct Touch {
        bool primary = false;
        std::shared_ptr<InteractiveObject> over;
        std::shared_ptr<InteractiveObject> down;
    };

    void deliverBegin(int id, Point p);
    void deliverMove(int id, Point p);
    void deliverEnd(int id, Point p);
    void send(const std::shared_ptr<InteractiveObject>& target, const char* touchType, const char* mouseType,
              int id, bool primary, const Point& p,
              const std::shared_ptr<InteractiveObject>& related = nullptr);

    Player& player_;
    std::map<int, Touch> touches_;
};

}  // namespace platform
