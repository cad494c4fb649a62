/*
 * Builds events and renders them as text.
 */
#include "platform/events/Event.h"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

// The phase is written as its number, for example eventPhase=2 while at target.
std::string Event::toString() const {
    return "[Event type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(phase_)) + "]";
}

}  // namespace platform
