/*
 * Gives timer events a text form that shows their type, bubbles flag and cancelable flag.
 */
#include "platform/utils/TimerEvent.h"

namespace platform {

std::string TimerEvent::toString() const {
    return "[TimerEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + "]";
}

}  // namespace platform
