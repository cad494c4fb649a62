#include "platform/runtime/RealTimeDriver.h"

#include <chrono>
#include <thread>

#include "platform/runtime/Player.h"

namespace platform {

void RealTimeDriver::run(uint64_t frames, const std::function<bool()>& keepGoing) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (uint64_t i = 0; frames == 0 || i < frames; ++i) {
        if (keepGoing && !keepGoing()) break;
        player_.tick();
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / player_.frameRate()));
        const auto now = Clock::now();
        // After a stall, start pacing again from now instead of rushing to catch up.
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace platform
