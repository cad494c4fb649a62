#pragma once

#include <any>
#include <typeindex>
#include <typeinfo>

#include "net/quorseldesign/ANEQuorselIOS/signals/SignalBase.h"

namespace net::quorseldesign::ANEQuorselIOS::signals {

// A signal with one payload. The payload type given at construction is kept for reference only:
// any payload is passed on unchanged.
class GCSignal1 : public SignalBase {
  public:
    explicit GCSignal1(std::type_index type) : type_(type) {}

    const std::type_index& valueClass() const { return type_; }

    // Calls each listener in order with `object`. A listener's error ends the dispatch and reaches
    // the caller; a listener without arguments is an argument-count error.
    void dispatch(const std::any& object);

  private:
    std::type_index type_;
};

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
