/*
 * Formats the event with its type, flags, phase as a number, text and error id.
 */
#include "platform/loading/IOErrorEvent.h"

namespace platform {

std::string IOErrorEvent::toString() const {
    return "[IOErrorEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + " text=\"" + text_ +
           "\" errorID=" + std::to_string(errorID_) + "]";
}

}  // namespace platform
