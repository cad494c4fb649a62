#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "GameCenterIosExtension/services/RunLoopPort.h"

namespace platform {
class Stage;
}

namespace GameCenterIosExtension {

// The main run loop on the player's virtual clock: a delayed action runs in the first tick (after
// the clock advanced) at which its delay has passed, in the order of due time and then of
// scheduling; an action scheduled with no delay runs in the next tick. Actions scheduled before a
// player reset are dropped with the old clock. Schedule from the main thread only, as the player
// itself is not shared between threads.
class VirtualRunLoop : public RunLoopPort {
  public:
    VirtualRunLoop() = default;
    ~VirtualRunLoop() override;

    void performAfterDelay(double seconds, std::function<void()> action) override;
    std::size_t pending() const;

  private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };

    void attach();
    void runDue();

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
    std::weak_ptr<platform::Stage> attachedStage_;
    int tickerID_ = 0;
    bool attached_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameCenterIosExtension
