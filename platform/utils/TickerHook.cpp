/*
 * ensure registers a ticker lambda that alone owns a Sentinel. When the player drops that lambda,
 * the Sentinel's destructor runs onPlayerGone and registered() turns false.
 */
#include "platform/utils/TickerHook.h"

#include <utility>

#include "platform/runtime/Player.h"

namespace platform {

TickerHook::TickerHook(std::function<void()> tick, std::function<void()> onPlayerGone)
    : state_(std::make_shared<State>(State{std::move(tick), std::move(onPlayerGone)})) {}

TickerHook::~TickerHook() = default;

TickerHook::Sentinel::~Sentinel() {
    if (auto s = state.lock()) {
        if (s->onPlayerGone) s->onPlayerGone();
    }
}

bool TickerHook::ensure() {
    if (registered()) return false;
    auto sentinel = std::make_shared<Sentinel>();
    sentinel->state = state_;
    sentinel_ = sentinel;
    std::weak_ptr<State> weakState = state_;
    // The lambda holds State weakly, so a destroyed hook stops ticking.
    Player::instance().addTicker([sentinel, weakState] {
        if (auto s = weakState.lock()) s->tick();
    });
    return true;
}

}  // namespace platform
