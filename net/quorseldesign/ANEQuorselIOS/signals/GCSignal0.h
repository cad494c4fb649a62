#pragma once

#include "net/quorseldesign/ANEQuorselIOS/signals/SignalBase.h"

namespace net::quorseldesign::ANEQuorselIOS::signals {

// A signal without payload.
class GCSignal0 : public SignalBase {
  public:
    GCSignal0() = default;

    // Calls each listener in order with no argument. A listener's error ends the dispatch and
    // reaches the caller; a listener that takes an argument is an argument-count error.
    void dispatch();
};

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
