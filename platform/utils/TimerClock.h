#pragma once

#include <memory>
#include <vector>

#include "platform/utils/TickerHook.h"

namespace platform {

class Timer;

// Internal: the running timers, checked once per tick against the player's clock.
class TimerClock {
  public:
    static TimerClock& instance();

    double nowMs() const;
    void add(const std::shared_ptr<Timer>& timer);
    void remove(const Timer* timer);

  private:
    TimerClock();
    void tick();
    void dropAll();

    std::vector<std::shared_ptr<Timer>> running_;
    TickerHook hook_;
};

}  // namespace platform
