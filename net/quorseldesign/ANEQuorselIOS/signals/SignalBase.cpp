/*
 * Keeps a signal's listeners in a doubly linked list for ordered dispatch and in a map keyed by
 * bound object for lookup, and every add and remove updates both. While a subclass's dispatch runs
 * between startDispatch and endDispatch, new nodes go to a pending list that endDispatch appends
 * to the main list. Removal unlinks a node from whichever list holds it but keeps its forward
 * link, so a dispatch loop standing on it can continue.
 */
#include "net/quorseldesign/ANEQuorselIOS/signals/SignalBase.h"

#include <algorithm>

namespace net::quorseldesign::ANEQuorselIOS::signals {

namespace {

// Listeners of different arity are never the same; otherwise the Function identities decide.
bool sameListener(const SignalListener& a, const SignalListener& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& fa) {
            using F = std::decay_t<decltype(fa)>;
            return fa.sameAs(std::get<F>(b));
        },
        a);
}

}  // namespace

// Lambdas and free functions have no bound object, so they all share the null bucket and are told
// apart by sameAs.
const void* SignalBase::bucketOf(const SignalListener& listener) {
    return std::visit([](const auto& f) { return f.boundObject(); }, listener);
}

std::shared_ptr<ListenerNode> SignalBase::findNode(const SignalListener& listener) const {
    auto it = nodes.find(bucketOf(listener));
    if (it == nodes.end()) return nullptr;
    for (const auto& node : it->second)
        if (sameListener(node->listener, listener)) return node;
    return nullptr;
}

void SignalBase::forget(const std::shared_ptr<ListenerNode>& node) {
    auto it = nodes.find(bucketOf(node->listener));
    if (it == nodes.end()) return;
    auto& bucket = it->second;
    auto found = std::find(bucket.begin(), bucket.end(), node);
    if (found == bucket.end()) return;
    bucket.erase(found);
    --count_;
    // An emptied bucket is erased so the map keeps no keys for objects without listeners.
    if (bucket.empty()) nodes.erase(it);
}

void SignalBase::addListener(const SignalListener& listener, bool once) {
    // The duplicate check comes first, so addOnce on a registered listener keeps that listener's
    // existing once flag.
    if (findNode(listener)) return;
    auto node = std::make_shared<ListenerNode>();
    node->listener = listener;
    node->once = once;
    nodes[bucketOf(listener)].push_back(node);
    ++count_;
    addNode(node);
}

void SignalBase::add(const SignalListener& listener) {
    addListener(listener, false);
}

void SignalBase::addOnce(const SignalListener& listener) {
    addListener(listener, true);
}

void SignalBase::addNode(const std::shared_ptr<ListenerNode>& node) {
    // References, so the branches below update whichever list, main or pending, is in use.
    auto& first = dispatching ? toAddHead : head;
    auto& last = dispatching ? toAddTail : tail;
    if (first) {
        last->next = node;
        node->previous = last;
        last = node;
    } else {
        first = node;
        last = node;
    }
}

void SignalBase::remove(const SignalListener& listener) {
    auto node = findNode(listener);
    if (!node) return;
    auto previous = node->previous.lock();
    // The node may be an end of either list, so all four ends are checked.
    if (head == node) head = node->next;
    if (tail == node) tail = previous;
    if (toAddHead == node) toAddHead = node->next;
    if (toAddTail == node) toAddTail = previous;
    if (previous) previous->next = node->next;
    if (node->next) node->next->previous = node->previous;
    forget(node);
}

void SignalBase::removeAll() {
    // Unlinking one node at a time keeps a long chain from being destroyed through nested
    // destructor calls; a dispatch in progress stops after its current node.
    while (head) {
        auto node = head;
        head = node->next;
        node->previous.reset();
        node->next.reset();
    }
    nodes.clear();
    count_ = 0;
    tail.reset();
    toAddHead.reset();
    toAddTail.reset();
}

void SignalBase::startDispatch() {
    dispatching = true;
}

void SignalBase::endDispatch() {
    dispatching = false;
    // With no main list, for example when every listener was removed during the dispatch, the
    // pending list becomes the main list.
    if (toAddHead) {
        if (tail) {
            tail->next = toAddHead;
            toAddHead->previous = tail;
            tail = toAddTail;
        } else {
            head = toAddHead;
            tail = toAddTail;
        }
    }
    toAddHead.reset();
    toAddTail.reset();
}

}  // namespace net::quorseldesign::ANEQuorselIOS::signals
