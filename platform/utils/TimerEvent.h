#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

class TimerEvent : public Event {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // The runtime redraws after the handler; our renderer draws every frame anyway.
    void updateAfterEvent() {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
    std::string toString() const override;
};

}  // namespace platform
