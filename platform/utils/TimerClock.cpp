#include "platform/utils/TimerClock.h"

#include <algorithm>

#include "platform/runtime/Player.h"
#include "platform/utils/Timer.h"

namespace platform {

namespace {
// Clock sums of 1/frameRate are not exact; a due time this close counts as reached.
constexpr double kEpsilonMs = 1e-6;
}  // namespace

TimerClock& TimerClock::instance() {
    // Never destroyed: objects may stop timers from their destructors while the program exits.
    static TimerClock* clock = new TimerClock();
    return *clock;
}

TimerClock::TimerClock() : hook_([this] { tick(); }, [this] { dropAll(); }) {}

double TimerClock::nowMs() const {
    return Player::instance().time() * 1000.0;
}

void TimerClock::add(const std::shared_ptr<Timer>& timer) {
    hook_.ensure();
    if (std::find(running_.begin(), running_.end(), timer) == running_.end()) running_.push_back(timer);
}

void TimerClock::remove(const Timer* timer) {
    auto it =
        std::find_if(running_.begin(), running_.end(), [timer](const auto& t) { return t.get() == timer; });
    if (it == running_.end()) return;
    // The last owner may be this list: release outside of it.
    auto hold = std::move(*it);
    running_.erase(it);
}

void TimerClock::tick() {
    const double now = nowMs();
    // Timers started by a handler wait for the next tick.
    auto batch = running_;
    for (auto& timer : batch) {
        if (timer->running_ && now + kEpsilonMs >= timer->dueMs_) timer->fire();
    }
}

void TimerClock::dropAll() {
    auto dropped = std::move(running_);
    running_.clear();
    for (auto& timer : dropped)
        timer->running_ = false;
}

}  // namespace platform
