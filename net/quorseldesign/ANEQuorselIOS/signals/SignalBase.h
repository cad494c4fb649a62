#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "net/quorseldesign/ANEQuorselIOS/signals/ListenerNode.h"

namespace net::quorseldesign::ANEQuorselIOS::signals {

// An ordered list of listeners. Listeners added while a dispatch runs wait in a second list and
// join the first when the dispatch ends; removals act at once, and a removed node keeps its link
// forwards so that a dispatch standing on it goes on with the node after it.
class SignalBase {
  public:
    SignalBase() = default;
    virtual ~SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    // Does nothing for a listener that is registered already.
    void add(const SignalListener& listener);
    // Called once, then removed; a listener registered already keeps its registration.
    void addOnce(const SignalListener& listener);
    // Does nothing for a listener that is not registered.
    void remove(const SignalListener& listener);
    void removeAll();

    // Listeners registered, active or waiting.
    std::size_t numListeners() const { return count_; }

  protected:
    void startDispatch();
    void endDispatch();
    void addNode(const std::shared_ptr<ListenerNode>& node);

    std::shared_ptr<ListenerNode> head;
    std::shared_ptr<ListenerNode> tail;

  private:
    void addListener(const SignalListener& listener, bool once);
    std::shared_ptr<ListenerNode> findNode(const SignalListener& listener) const;
    void forget(const std::shared_ptr<ListenerNode>& node);
    static const void* bucketOf(const SignalListener& listener);

    // Every registered listener's node, found through the object its listener is bound to, so
    // that no lookup walks the list.
    std::unordered_map<const void*, std::vector<std::shared_ptr<ListenerNode>>> nodes;
    std::size_t count_ = 0;
    std::shared_ptr<ListenerNode> toAddHead;
    std::shared_ptr<ListenerNode> toAddTail;
    bool dispatching = false;
};

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
