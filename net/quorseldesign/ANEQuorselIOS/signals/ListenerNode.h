#pragma once

#include <any>
#include <memory>
#include <variant>

#include "platform/core/Function.h"

namespace net::quorseldesign::ANEQuorselIOS::signals {

// A listener of a signal: without arguments, or with the one payload of the dispatch. Listeners
// are the same when they are the same platform::Function (the same method of the same object).
using Listener0 = platform::Function<void()>;
using Listener1 = platform::Function<void(const std::any&)>;
using SignalListener = std::variant<Listener0, Listener1>;

// One entry of a signal's listener list. The list owns its nodes forwards; `previous` does not
// own, so a list never owns itself.
class ListenerNode {
  public:
    std::weak_ptr<ListenerNode> previous;
    std::shared_ptr<ListenerNode> next;
    SignalListener listener;
    bool once = false;
};

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
