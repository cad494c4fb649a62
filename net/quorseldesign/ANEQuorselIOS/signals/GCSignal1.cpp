/*
 * Calls each listener of a one-payload signal with the same payload, in list order, and removes a
 * one-shot listener right after its call.
 */
#include "net/quorseldesign/ANEQuorselIOS/signals/GCSignal1.h"

#include "platform/core/Error.h"

namespace net::quorseldesign::ANEQuorselIOS::signals {

void GCSignal1::dispatch(const std::any& object) {
    // Listeners added from inside a listener wait in the pending list until endDispatch, so this
    // dispatch never calls them.
    startDispatch();
    for (auto node = head; node; node = node->next) {
        if (auto* listener = std::get_if<Listener1>(&node->listener)) {
            (*listener)(object);
        } else {
            throw platform::ArgumentError("Error #1063: Argument count mismatch. Expected 0, got 1.", 1063);
        }
        if (node->once) remove(node->listener);
    }
    endDispatch();
}

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
