/*
 * Records what a scene starts (tweens, Tweener tickets, event listeners and end actions) so that
 * one call to `end` undoes all of it. Each start call goes straight to the tween kit or the
 * dispatcher and then stores the handle it got back. `track` and `addTween` prune finished entries
 * before appending, so the lists hold mostly live work. `end` moves all four lists out before
 * acting on them, then kills tweens, removes tickets, removes listeners and finally runs the end
 * actions. Listener records hold their dispatcher weakly, so a dispatcher that is already
 * destroyed is passed over at `end`.
 */
#include "verdigrove/core/SceneSchedule.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/tween/TweenerVars.h"
#include "platform/values/Text.h"

namespace verdigrove::core {

SceneSchedule::~SceneSchedule() = default;

void SceneSchedule::prune() {
    // Finished tweens are dropped as new ones come, so a long-lived scene's list stays short.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<platform::Tween>& t) { return !t || !t->alive(); }),
                  tweens_.end());
    // Tickets are plain values, so the only way to find a finished one is to ask Tweener whether
    // it is still running.
    tickets_.erase(
        std::remove_if(tickets_.begin(), tickets_.end(),
                       [](platform::Tweener::Ticket t) { return !platform::Tweener::isRunning(t); }),
        tickets_.end());
}

// Returns the tween it was given so the call can wrap a creation in place, as the kit wrappers
// below do.
std::shared_ptr<platform::Tween> SceneSchedule::track(std::shared_ptr<platform::Tween> tween) {
    // A null tween is handed back without being recorded, so the list never gains a null entry
    // from here.
    if (!tween) return tween;
    // Pruning before the push keeps the list at the live tweens plus the one being added.
    prune();
    tweens_.push_back(tween);
    return tween;
}

void SceneSchedule::release(const std::shared_ptr<platform::Tween>& tween) {
    // std::remove drops every copy of the pointer, so a tween tracked twice is fully forgotten.
    // The tween itself is not stopped.
    tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), tween), tweens_.end());
}

std::shared_ptr<platform::Tween> SceneSchedule::delayedCall(double delay, platform::Callback function,
                                                            bool useFrames) {
    // The kit makes the delayed call and `track` records it. A null result from the kit is passed
    // back unrecorded.
    return track(platform::TweenMax::delayedCall(delay, std::move(function), useFrames));
}

std::shared_ptr<platform::Tween> SceneSchedule::to(std::shared_ptr<platform::Object> target, double duration,
                                                   const platform::TweenVars& vars) {
    return track(platform::TweenMax::to(std::move(target), duration, vars));
}

std::shared_ptr<platform::Tween> SceneSchedule::from(std::shared_ptr<platform::Object> target,
                                                     double duration, const platform::TweenVars& vars) {
    return track(platform::TweenMax::from(std::move(target), duration, vars));
}

platform::Tweener::Ticket SceneSchedule::addTween(std::shared_ptr<platform::Object> target,
                                                  const platform::TweenerVars& vars) {
    // Unlike `track`, the ticket is pushed even if its tween has already finished. The next prune
    // drops it.
    const auto ticket = platform::Tweener::startTween(std::move(target), vars);
    prune();
    tickets_.push_back(ticket);
    return ticket;
}

void SceneSchedule::listen(const std::shared_ptr<platform::EventDispatcher>& dispatcher,
                           const std::string& type, platform::Listener listener, bool useCapture,
                           int priority) {
    // A null dispatcher throws here, while `unlisten` returns quietly on one.
    if (!dispatcher) throw platform::NullReferenceError("listen on no dispatcher");
    // Registered before the record is made, so a throw from addEventListener leaves no record
    // behind. Removal passes only type, listener and capture flag, so the priority is not kept.
    dispatcher->addEventListener(type, listener, useCapture, priority);
    // Kept weakly: the record is only for removal and must not keep the owner alive.
    listeners_.push_back({dispatcher, type, listener.weakened(), useCapture});
}

void SceneSchedule::unlisten(const std::shared_ptr<platform::EventDispatcher>& dispatcher,
                             const std::string& type, const platform::Listener& listener, bool useCapture) {
    // With no dispatcher there is nothing to remove and nothing is forgotten.
    if (!dispatcher) return;
    dispatcher->removeEventListener(type, listener, useCapture);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const ListenerRecord& r) {
                                        // A record matches on live dispatcher, type, capture flag
                                        // and `sameAs` on the listener, and every matching record
                                        // is dropped. A record whose dispatcher has expired locks
                                        // to null and never matches a live dispatcher.
                                        return r.dispatcher.lock() == dispatcher && r.type == type &&
                                               r.useCapture == useCapture && r.listener.sameAs(listener);
                                    }),
                     listeners_.end());
}

void SceneSchedule::onEnd(std::function<void()> action) {
    // An empty std::function is dropped here, so `end` never calls an empty action.
    if (action) endActions_.push_back(std::move(action));
}

void SceneSchedule::end() {
    // Taken out first: a kill or an end action may schedule again, which then belongs to a new round.
    auto tweens = std::move(tweens_);
    auto tickets = std::move(tickets_);
    auto listeners = std::move(listeners_);
    auto actions = std::move(endActions_);
    // A moved-from vector is valid but unspecified, so clearing makes the members certainly empty
    // before any callback can add to them.
    tweens_.clear();
    tickets_.clear();
    listeners_.clear();
    endActions_.clear();
    for (auto& tween : tweens) {
        // Only tweens still alive are killed. Null and finished entries are passed over.
        if (tween && tween->alive()) tween->kill();
    }
    for (auto ticket : tickets)
        platform::Tweener::removeTween(ticket);
    for (auto& record : listeners) {
        // Dispatchers already destroyed are skipped, because their listeners went with them.
        if (auto dispatcher = record.dispatcher.lock()) {
            dispatcher->removeEventListener(record.type, record.listener, record.useCapture);
        }
    }
    for (auto& action : actions) {
        try {
            // Actions run last, after tweens and listeners are gone, in the order `onEnd` added
            // them. A std::exception from one action is logged and the next action still runs.
            action();
        } catch (const std::exception& e) {
            pellvar::utils::Console::getInstance()->write(
                platform::cat("scene teardown error:", platform::errorMessage(e)));
        }
    }
}

int SceneSchedule::pendingTweens() const {
    // Counts only live tweens and running tickets, so finished entries not yet pruned do not
    // inflate it. For example, three tracked tweens with one done, plus two running tickets, give
    // 4.
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::shared_ptr<platform::Tween>& t) { return t && t->alive(); }) +
        std::count_if(tickets_.begin(), tickets_.end(),
                      [](platform::Tweener::Ticket t) { return platform::Tweener::isRunning(t); }));
}

}  // namespace verdigrove::core
