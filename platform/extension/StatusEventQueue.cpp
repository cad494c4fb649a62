/*
 * Carries status events and log lines from any thread of a native extension to the main thread.
 * push and log append to one mutex-guarded deque; attach, called on the main thread, records that
 * thread and the player's current stage and registers drain as a player input source. drain
 * empties the deque in one swap, writes the log lines and posts each event to the player, where
 * deliver looks the context up again and dispatches a StatusEvent only if the context is still
 * live.
 */
#include "platform/extension/StatusEventQueue.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/extension/ExtensionContext.h"
#include "platform/extension/StatusEvent.h"
#include "platform/runtime/Player.h"

namespace platform {

StatusEventQueue& StatusEventQueue::instance() {
    // Never destroyed: sender threads of native services may outlive the program's statics.
    static StatusEventQueue* queue = new StatusEventQueue;
    return *queue;
}

void StatusEventQueue::push(std::uint64_t contextID, std::string code, std::string level) {
    bool onMainThread = false;
    {
        std::lock_guard lock(mutex_);
        items_.push_back(Item{false, contextID, std::move(code), std::move(level)});
        // Only a push made on the main thread after a first attach calls attach again, which picks
        // up a new stage after a player reset.
        onMainThread = attached_ && std::this_thread::get_id() == mainThread_;
    }
    if (onMainThread) attach();
}

void StatusEventQueue::log(std::string line) {
    {
        std::lock_guard lock(mutex_);
        // Before the first attach every thread writes straight to the log; afterwards only the
        // main thread does, and other threads queue the line.
        if (attached_ && std::this_thread::get_id() != mainThread_) {
            items_.push_back(Item{true, 0, std::move(line), {}});
            return;
        }
    }
    Log::write(line);
}

void StatusEventQueue::attach() {
    auto stage = Player::instance().stageShared();
    {
        std::lock_guard lock(mutex_);
        // An attach for the stage already recorded returns here, so the input source is added once
        // per stage.
        if (attached_ && attachedStage_.lock() == stage) return;
        attached_ = true;
        attachedStage_ = stage;
        mainThread_ = std::this_thread::get_id();
    }
    Player::instance().addInputSource([this](std::uint64_t) { drain(); });
}

std::size_t StatusEventQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void StatusEventQueue::drain() {
    std::deque<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock leaves items_ empty for senders while the batch is handled
        // without holding the lock.
        batch.swap(items_);
    }
    for (auto& item : batch) {
        if (item.isLog) {
            Log::write(item.code);
        } else {
            // Log lines are written during the drain itself, events only when the posted task
            // runs.
            Player::instance().post([item = std::move(item)] { deliver(item); });
        }
    }
}

void StatusEventQueue::deliver(const Item& item) {
    // Looked up at delivery: a listener of an earlier event may have disposed the context.
    auto context = ExtensionContext::find(ExtensionContext::handleOf(item.contextID));
    if (!context || context->isDisposed()) return;
    StatusEvent event(StatusEvent::STATUS, false, false, item.code, item.level);
    context->dispatchCaught(event);
}

}  // namespace platform
