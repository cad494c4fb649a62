/*
 * Keeps each dispatcher's listeners per type, ordered by priority, and delivers events along a
 * capture, target and bubble path built from eventParent(). Listeners for the three frame types
 * also register their dispatcher in a process-wide list per type, which broadcast() walks to reach
 * every listening object without any path. dispatchEvent lets listener errors escape, while
 * dispatchCaught and broadcast log them and go on. An event that already has a target is never
 * reused: dispatching it again sends a reset clone.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace platform {

namespace {

// This is one registration in a frame-event list. Entries whose token object is null are skipped
// or pruned before the raw dispatcher pointer is used.
struct BroadcastEntry {
    std::shared_ptr<ObjectToken> token;
    EventDispatcher* dispatcher;
};

constexpr std::array<const char*, 3> kBroadcastTypes = {Event::ENTER_FRAME, Event::FRAME_CONSTRUCTED,
                                                        Event::EXIT_FRAME};

// Only called for the three broadcast types (isBroadcastType).
std::vector<BroadcastEntry>& broadcastList(const std::string& type) {
    // There is one list per broadcast type, in kBroadcastTypes order; the loop stops one short, so
    // the last list answers for the last type.
    static std::array<std::vector<BroadcastEntry>, kBroadcastTypes.size()> lists;
    for (size_t i = 0; i + 1 < kBroadcastTypes.size(); ++i)
        if (type == kBroadcastTypes[i]) return lists[i];
    return lists.back();
}

}  // namespace

EventDispatcher::~EventDispatcher() = default;

bool EventDispatcher::isBroadcastType(const std::string& type) {
    return std::any_of(kBroadcastTypes.begin(), kBroadcastTypes.end(),
                       [&](const char* t) { return type == t; });
}

void EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                       int priority, bool useWeakReference) {
    if (!listener) throw TypeError("Error #2007: Parameter listener must be non-null.", 2007);
    auto& list = listeners_[type];
    // A listener with the same capture flag is added only once. A second add is ignored and keeps
    // the first priority.
    for (auto& entry : list) {
        if (entry->useCapture == useCapture && entry->listener.sameAs(listener)) return;
    }
    // A listener bound to this very dispatcher must not keep it alive, or it would own itself.
    if (useWeakReference || listener.boundObject() == static_cast<const Object*>(this)) {
        listener = listener.weakened();
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), useCapture, priority});
    // The new entry goes before the first lower priority, so higher priorities run first and equal
    // ones run in the order added. For example, with 5, 0, 0 a new 0 goes last.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    list.insert(pos, std::move(entry));

    if (isBroadcastType(type)) {
        auto& targets = broadcastList(type);
        // Entries whose object is gone do not count, so a live dispatcher is registered at most
        // once per type.
        bool known = std::any_of(targets.begin(), targets.end(), [this](const BroadcastEntry& b) {
            return b.token->object && b.dispatcher == this;
        });
        if (!known) targets.push_back({lifetimeToken(), this});
    }
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener,
                                          bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& e) {
                                  return e->useCapture == useCapture && e->listener.sameAs(listener);
                              }),
               list.end());
    // The map entry and the broadcast registration go only when the type's last listener is
    // removed, whatever its capture flag.
    if (list.empty()) {
        listeners_.erase(it);
        if (isBroadcastType(type)) {
            auto& targets = broadcastList(type);
            targets.erase(std::remove_if(targets.begin(), targets.end(),
                                         [this](const BroadcastEntry& b) { return b.dispatcher == this; }),
                          targets.end());
        }
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent()) {
        if (d->hasEventListener(type)) return true;
    }
    return false;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    return dispatchImpl(event, false);
}

bool EventDispatcher::dispatchCaught(Event& event) {
    return dispatchImpl(event, true);
}

bool EventDispatcher::dispatchImpl(Event& event, bool catchErrors) {
    // The caller's event is left untouched, and the result is the clone's.
    if (event.target_ != nullptr) {
        auto copy = event.clone();
        copy->target_ = nullptr;
        copy->targetHold_.reset();
        copy->phase_ = EventPhase::None;
        copy->stopped_ = copy->stoppedImmediate_ = copy->prevented_ = false;
        return dispatchImpl(*copy, catchErrors);
    }
    // Hold every object on the path: a listener may remove or drop any of them.
    std::vector<std::shared_ptr<Object>> holds;
    std::vector<EventDispatcher*> ancestors;
    // The path is fixed before any listener runs, so moving objects during dispatch does not
    // change who hears this event.
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        ancestors.push_back(p);
        holds.push_back(p->sharedSelf());
    }
    auto self = sharedSelf();
    event.target_ = this;
    event.targetHold_ = std::dynamic_pointer_cast<EventDispatcher>(self);

    // Capture runs from the root down to the parent. stopPropagation ends the walk once the
    // current node's listeners have all run.
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.stopped_; ++it) {
        (*it)->runListeners(event, EventPhase::Capturing, catchErrors);
    }
    if (!event.stopped_) runListeners(event, EventPhase::AtTarget, catchErrors);
    if (event.bubbles_) {
        for (auto* p : ancestors) {
            if (event.stopped_) break;
            p->runListeners(event, EventPhase::Bubbling, catchErrors);
        }
    }
    // target_ and targetHold_ stay set afterwards, so the target remains readable and a second
    // dispatch of this event clones it.
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    return !event.prevented_;
}

void EventDispatcher::runListeners(Event& event, EventPhase phase, bool catchErrors) {
    auto it = listeners_.find(event.type_);
    if (it == listeners_.end()) return;
    // The list is fixed when the event reaches this node: a listener added now is called from the
    // next event on, one removed now is still called for this one.
    const EntryList snapshot = it->second;
    const bool capture = phase == EventPhase::Capturing;
    event.currentTarget_ = this;
    event.phase_ = phase;
    for (const auto& entry : snapshot) {
        // Capture listeners hear only the capturing phase; the others hear the at-target and
        // bubbling phases.
        if (entry->useCapture != capture) continue;
        if (!catchErrors) {
            entry->listener(event);
        } else {
            try {
                entry->listener(event);
            } catch (const std::exception& e) {
                reportListenerError(event, errorMessage(e));
            }
        }
        // stopImmediatePropagation also skips this node's remaining listeners.
        if (event.stoppedImmediate_) break;
        event.currentTarget_ = this;
        event.phase_ = phase;
    }
}

void EventDispatcher::reportListenerError(const Event& event, const std::string& message) {
    Log::write("Uncaught error in \"" + event.type() + "\" listener: " + message);
}

void EventDispatcher::broadcast(const std::string& type) {
    auto& targets = broadcastList(type);
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [](const BroadcastEntry& b) { return b.token->object == nullptr; }),
                  targets.end());
    // Working from a snapshot means a dispatcher that registers during the frame is first called
    // on the next one.
    const auto snapshot = targets;
    // The frame events have no capture or bubble phase: each object hears its own, at target.
    Event event(type);
    for (const auto& b : snapshot) {
        // An object dropped by an earlier listener in this frame is skipped.
        if (b.token->object == nullptr) continue;
        // The hold keeps the dispatcher alive while its own listeners run.
        auto hold = b.dispatcher->sharedSelf();
        // A dispatcher whose listeners were removed during this frame is skipped.
        if (!b.dispatcher->hasEventListener(type)) continue;
        event.target_ = b.dispatcher;
        event.targetHold_ = std::dynamic_pointer_cast<EventDispatcher>(hold);
        // One Event object serves every target, so its stop and prevent flags are reset for each.
        event.stopped_ = event.stoppedImmediate_ = event.prevented_ = false;
        b.dispatcher->runListeners(event, EventPhase::AtTarget, true);
        event.currentTarget_ = nullptr;
        event.phase_ = EventPhase::None;
    }
}

}  // namespace platform
