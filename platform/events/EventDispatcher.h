#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/events/Event.h"

namespace platform {

using Listener = Function<void(Event&)>;

// `listener(this, &Scene::touchHandler)`: a member listener whose identity is (object, member), so
// passing the same expression again removes it. A handler that takes a derived event type gets the
// event cast to it; an event of another type is the runtime's coercion TypeError.
template <class T, class C, class E>
Listener listener(T* object, void (C::*method)(E&)) {
    static_assert(std::is_base_of_v<Event, E>, "a listener takes an event");
    if constexpr (std::is_same_v<E, Event>) {
        return Listener::bind(object, method);
    } else {
        C* self = object;
        return Listener::adapt(object, method, [self, method](Event& e) {
            auto* derived = dynamic_cast<E*>(&e);
            if (!derived)
                throw TypeError("Error #1034: Type Coercion failed: cannot convert " + e.toString(), 1034);
            (self->*method)(*derived);
        });
    }
}

class EventDispatcher : public Object {
  public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;
    // This object or a parent that an event would reach listens for the type.
    bool willTrigger(const std::string& type) const;

    // Game-originated dispatch: an error raised by a listener stops the dispatch and reaches the
    // caller. Returns false when a cancelable event was prevented.
    bool dispatchEvent(Event& event);
    template <class E>
    bool dispatchEvent(E&& event) requires(!std::is_lvalue_reference_v<E>) {
        return dispatchEvent(static_cast<Event&>(event));
    }

    // Platform-originated dispatch (frames, input, loaders): an error raised by a listener is
    // caught and logged, and the next listener runs.
    bool dispatchCaught(Event& event);

    // Sends a fresh event of the type to every dispatcher listening for it, on or off the display
    // list, in the order they started listening. Used for the frame events.
    static void broadcast(const std::string& type);
    static bool isBroadcastType(const std::string& type);

  protected:
    // The next dispatcher up for capture and bubbling; display objects return their parent.
    virtual EventDispatcher* eventParent() const { return nullptr; }

  private:
    struct Entry {
        Listener listener;
        bool useCapture;
        int priority;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    bool dispatchImpl(Event& event, bool catchErrors);
    void runListeners(Event& event, EventPhase phase, bool catchErrors);
    static void reportListenerError(const Event& event, const std::string& message);

    std::unordered_map<std::string, EntryList> listeners_;
};

}  // namespace platform
