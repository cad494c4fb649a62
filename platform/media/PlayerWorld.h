#pragma once

#include <memory>

namespace platform {

class Stage;

// Notices that Player::reset replaced the player (and with it the clock, the queue and the
// tickers) since the last look, so a service can drop the old world's state and hook in again.
class PlayerWorld {
  public:
    // True the first time and whenever the running player is not the one seen last; remembers it.
    bool changed();
    // True when the running player is the one seen last; remembers nothing.
    bool current() const;

  private:
    std::weak_ptr<Stage> stage_;
    bool seen_ = false;
};

}  // namespace platform
