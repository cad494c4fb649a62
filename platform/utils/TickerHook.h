#pragma once

#include <functional>
#include <memory>

namespace platform {

// Keeps one per-tick function registered (frame step 3) with whichever player is current. When the
// player it was registered with goes away (Player::reset), `onPlayerGone` runs so the owner can drop
// work that belonged to the old clock; the next `ensure()` registers with the new player.
class TickerHook {
  public:
    TickerHook(std::function<void()> tick, std::function<void()> onPlayerGone);
    ~TickerHook();
    TickerHook(const TickerHook&) = delete;
    TickerHook& operator=(const TickerHook&) = delete;

    // Registers with Player::instance() unless already registered with a living player. Returns true
    // when it registered just now.
    bool ensure();
    bool registered() const { return !sentinel_.expired(); }

  private:
    struct State {
        std::function<void()> tick;
        std::function<void()> onPlayerGone;
    };
    // Lives inside the player's ticker list; its end tells us the player is gone.
    struct Sentinel {
        std::weak_ptr<State> state;
        ~Sentinel();
    };

    std::shared_ptr<State> state_;
    std::weak_ptr<Sentinel> sentinel_;
};

}  // namespace platform
