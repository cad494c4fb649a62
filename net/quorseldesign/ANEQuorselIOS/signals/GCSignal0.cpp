/*
 * Calls each listener of a signal without payload, in list order, and removes a one-shot listener
 * right after its call.
 */
#include "net/quorseldesign/ANEQuorselIOS/signals/GCSignal0.h"

#include "platform/core/Error.h"

namespace net::quorseldesign::ANEQuorselIOS::signals {

void GCSignal0::dispatch() {
    startDispatch();
    for (auto node = head; node; node = node->next) {
        if (auto* listener = std::get_if<Listener0>(&node->listener)) {
            (*listener)();
        } else {
            throw platform::ArgumentError("Error #1063: Argument count mismatch. Expected 1, got 0.", 1063);
        }
        // remove leaves this node's forward link in place, so the loop still moves on to the node
        // after it.
        if (node->once) remove(node->listener);
    }
    endDispatch();
}

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
