/*
 * Keeps delayed actions in a list and runs them from a ticker added to the player:
 * performAfterDelay stamps each action with its due time on the player's clock and a sequence
 * number, and each tick runDue takes out the due ones and runs them in order. attach ties the run
 * loop to the player's current stage; when the stage changes, the old entries are dropped and a
 * new ticker is added. The shared alive flag lets a ticker left in the player do nothing once this
 * object is gone.
 */
#include "GameCenterIosExtension/standin/VirtualRunLoop.h"

#include <algorithm>
#include <utility>

#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

namespace GameCenterIosExtension {

namespace {
// The clock advances in sums of 1/frameRate; a due time met up to rounding counts as met.
constexpr double kSlack = 1e-9;
}  // namespace

// The flag goes false first, so a later ticker call no longer enters runDue; the ticker is removed
// only when it belongs to the stage that is still current.
VirtualRunLoop::~VirtualRunLoop() {
    *alive_ = false;
    std::lock_guard lock(mutex_);
    if (attached_ && attachedStage_.lock() == platform::Player::instance().stageShared())
        platform::Player::instance().removeTicker(tickerID_);
}

void VirtualRunLoop::performAfterDelay(double seconds, std::function<void()> action) {
    attach();
    // A negative delay counts as zero.
    const double due = platform::Player::instance().time() + std::max(0.0, seconds);
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{due, nextOrder_++, std::move(action)});
}

std::size_t VirtualRunLoop::pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void VirtualRunLoop::attach() {
    auto& player = platform::Player::instance();
    auto stage = player.stageShared();
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(mutex_);
        if (attached_ && attachedStage_.lock() == stage) return;
        attached_ = true;
        attachedStage_ = stage;
        // Entries scheduled against the old stage are swapped out and destroyed when `dropped`
        // leaves scope, after the lock is released.
        dropped.swap(entries_);
    }
    // The ticker may outlive this run loop inside the player; it checks before touching it.
    std::weak_ptr<bool> alive = alive_;
    const int id = player.addTicker([this, alive] {
        if (auto a = alive.lock(); a && *a) runDue();
    });
    std::lock_guard lock(mutex_);
    tickerID_ = id;
}

void VirtualRunLoop::runDue() {
    const double now = platform::Player::instance().time();
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        // stable_partition keeps the entries not yet due at the front in their order; an entry is
        // due when its time is at most now plus the slack, so a due time of 0.1 met by a clock
        // summed to 0.0999999999999 still runs.
        auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                           [now](const Entry& e) { return e.due > now + kSlack; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
        entries_.erase(split, entries_.end());
    }
    // Due entries run after the lock is released, earliest first and ties by scheduling order; an
    // action they schedule waits for a later tick, even with no delay.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& entry : due)
        entry.action();
}

}  // namespace GameCenterIosExtension
