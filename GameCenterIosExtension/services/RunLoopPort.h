#pragma once

#include <functional>

namespace GameCenterIosExtension {

// The main thread's run loop.
class RunLoopPort {
  public:
    virtual ~RunLoopPort() = default;

    // Runs `action` on the main thread once `seconds` have passed (a zero delay: on the next turn).
    virtual void performAfterDelay(double seconds, std::function<void()> action) = 0;
};

}  // namespace GameCenterIosExtension
