#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

// The runtime's Timer on the player's virtual clock: after each `delay` milliseconds it dispatches
// "timer"; after `repeatCount` of them (0: no limit) it stops and dispatches "timerComplete". Fires at
// frame step 3, at most once per tick. A running timer is kept alive by the platform, as the runtime
// kept it; Player::reset stops every timer. Listener errors are logged and the other listeners run.
// Create timers with std::make_shared.
class Timer : public EventDispatcher {
  public:
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // Takes effect from the next firing; a running timer counts the new delay from now.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    void start();
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

  private:
    friend class TimerClock;

    static void checkDelay(double ms);
    void fire();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    double dueMs_ = 0;
};

}  // namespace platform
