#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Player;

// Paces the player's ticks to the wall clock for interactive runs; headless runs and tests tick
// the player directly and never wait.
class RealTimeDriver {
  public:
    explicit RealTimeDriver(Player& player) : player_(player) {}
    // Runs until `frames` ticks have run (0: until `keepGoing` returns false).
    void run(uint64_t frames, const std::function<bool()>& keepGoing = {});

  private:
    Player& player_;
};

}  // namespace platform
