/*
 * Runs a timer on the player's virtual clock. start registers the timer's shared owner with the
 * TimerClock singleton and sets the first due time, while stop and reset remove it. On each tick
 * where the due time is reached, the clock calls fire, which counts the firing, moves the due time
 * on and dispatches "timer". Once a positive repeat count is reached, fire stops the timer and
 * dispatches "timerComplete". TimerClock reads running_ and dueMs_ directly as a friend.
 */
#include "platform/utils/Timer.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/utils/TimerClock.h"
#include "platform/utils/TimerEvent.h"

namespace platform {

Timer::Timer(double delay, int repeatCount) : delay_(delay), repeatCount_(repeatCount) {
    checkDelay(delay);
}

Timer::~Timer() = default;

void Timer::checkDelay(double ms) {
    // Written as !(ms >= 0) so that NaN, for which every comparison is false, is refused along
    // with negatives.
    if (!(ms >= 0) || !std::isfinite(ms)) {
        throw RangeError("Error #2066: The Timer delay specified is out of range.", 2066);
    }
}

void Timer::setDelay(double ms) {
    checkDelay(ms);
    delay_ = ms;
    if (running_) dueMs_ = TimerClock::instance().nowMs() + delay_;
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count;
    if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
    if (running_) return;
    auto self = sharedAs<Timer>();
    if (!self) throw Error("a Timer must be owned by a shared_ptr to run");
    running_ = true;
    dueMs_ = TimerClock::instance().nowMs() + delay_;
    TimerClock::instance().add(self);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    TimerClock::instance().remove(this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::fire() {
    auto hold = sharedSelf();
    ++currentCount_;
    // The next due time follows the schedule, not the tick, so the period does not drift.
    dueMs_ += delay_;
    TimerEvent timer(TimerEvent::TIMER);
    dispatchCaught(timer);
    // running_ is checked so that a listener that stopped the timer during "timer" gets no
    // "timerComplete". With repeatCount 3, the third firing completes; with 0 the timer never
    // completes.
    if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        stop();
        TimerEvent complete(TimerEvent::TIMER_COMPLETE);
        dispatchCaught(complete);
    }
}

}  // namespace platform
