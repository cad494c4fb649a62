/*
 * Exercises GCSignal0 and GCSignal1. Listeners run in the order added and only once each, and
 * once-listeners drop out after one dispatch. A removal made during a dispatch takes effect at
 * once, while an add waits until the dispatch ends. Probe supplies listeners bound to its member
 * functions, records each call in the fixture's calls vector, and can run an onA or onB callback
 * from inside a dispatch to change the signal. The payload test checks that GCSignal1 passes any
 * value through untouched, and that a listener taking no argument fails with the runtime's
 * argument error.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/quorseldesign/ANEQuorselIOS/signals/GCSignal0.h"
#include "net/quorseldesign/ANEQuorselIOS/signals/GCSignal1.h"
#include "platform/core/Error.h"
#include "platform/core/Object.h"

using namespace net::quorseldesign::ANEQuorselIOS::signals;

namespace {

// Listeners are member functions, so naming the same one again is the same listener.
class Probe : public platform::Object {
  public:
    // The fixture sets this before any dispatch, and every listener writes through it.
    std::vector<std::string>* calls = nullptr;
    // Callbacks run after the call is recorded, so any change they make to the signal is seen by
    // the rest of the same dispatch.
    std::function<void(Probe&)> onA, onB;

    void a() {
        calls->push_back("A");
        if (onA) onA(*this);
    }
    void b() {
        calls->push_back("B");
        if (onB) onB(*this);
    }
    void c() { calls->push_back("C"); }
    void d() { calls->push_back("D"); }
    // std::any_cast throws std::bad_any_cast unless the payload holds a std::string.
    void payload(const std::any& value) { calls->push_back(std::any_cast<std::string>(value)); }

    // Each call builds a new Listener0, yet add and remove treat it as the one already registered
    // for the same member.
    Listener0 A() { return Listener0::bind(this, &Probe::a); }
    Listener0 B() { return Listener0::bind(this, &Probe::b); }
    Listener0 C() { return Listener0::bind(this, &Probe::c); }
    Listener0 D() { return Listener0::bind(this, &Probe::d); }
};

class SignalsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        probe = std::make_shared<Probe>();
        probe->calls = &calls;
    }
    void TearDown() override {
        // The signal holds the probe through its listeners; let go of it.
        signal.removeAll();
        // The callbacks capture the fixture and test locals by reference; clearing them keeps none
        // of these alive past the test.
        probe->onA = nullptr;
        probe->onB = nullptr;
    }

    std::vector<std::string> calls;
    std::shared_ptr<Probe> probe;
    GCSignal0 signal;
};

TEST_F(SignalsTest, ListenersRunInTheOrderAddedAndOnlyOnceEach) {
    signal.dispatch();  // no listeners: nothing
    signal.add(probe->A());
    signal.add(probe->B());
    // A second add of a listener that is already registered is ignored, so the count below stays
    // 3.
    signal.add(probe->A());  // already there
    signal.add(probe->C());
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(signal.numListeners(), 3u);
    signal.remove(probe->B());
    signal.remove(probe->D());  // not there: nothing
    calls.clear();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(SignalsTest, OnceListenersRunOnceAndKeepAnEarlierRegistration) {
    signal.addOnce(probe->A());
    signal.add(probe->B());
    // addOnce does not turn an existing permanent listener into a once-listener, so B runs on both
    // dispatches and is the only listener left.
    signal.addOnce(probe->B());  // stays a permanent listener
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST_F(SignalsTest, RemovingDuringADispatch) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> onA;
        std::vector<std::string> first, second;
    };
    // Each case's onA runs inside the first dispatch. "first" lists the calls made by that
    // dispatch and "second" the calls made by the next one. A listener removed before its turn is
    // skipped at once. A listener added during the dispatch, even one just removed, joins only at
    // the end, after the others.
    const std::vector<Case> cases = {
        {"A removes itself", [this](Probe& p) { signal.remove(p.A()); }, {"A", "B", "C"}, {"B", "C"}},
        {"A removes B", [this](Probe& p) { signal.remove(p.B()); }, {"A", "C"}, {"A", "C"}},
        {"A removes and re-adds itself",
         [this](Probe& p) {
             signal.remove(p.A());
             signal.add(p.A());
         },
         {"A", "B", "C"},
         {"B", "C", "A"}},
        {"A adds D", [this](Probe& p) { signal.add(p.D()); }, {"A", "B", "C"}, {"A", "B", "C", "D"}},
        {"A removes all",
         [this](Probe& p) {
             signal.removeAll();
             signal.add(p.C());
         },
         {"A"},
         {"C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from A, B and C, with no change left pending.
        signal.removeAll();
        calls.clear();
        signal.add(probe->A());
        signal.add(probe->B());
        signal.add(probe->C());
        probe->onA = c.onA;
        signal.dispatch();
        EXPECT_EQ(calls, c.first);
        probe->onA = nullptr;
        calls.clear();
        signal.dispatch();
        EXPECT_EQ(calls, c.second);
    }
}

TEST_F(SignalsTest, TheSignInRetryPatternRemovesAndAddsInsideTheDispatch) {
    GCSignal0 other;
    // B is the failure handler: it drops both listeners and adds them again for a second attempt.
    probe->onB = [&](Probe& p) {
        signal.remove(p.A());
        signal.remove(p.B());
        other.remove(p.C());
        signal.add(p.A());
        signal.add(p.B());
        other.add(p.C());
    };
    signal.add(probe->A());
    signal.add(probe->B());
    other.add(probe->C());
    signal.dispatch();
    // The re-added A and B are not called again within the dispatch that added them.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    calls.clear();
    probe->onB = nullptr;
    signal.dispatch();
    // The removes and re-adds leave exactly one registration of each, so nothing runs twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    other.removeAll();
}

TEST_F(SignalsTest, AListenerErrorEndsTheDispatchAndLaterAddsWait) {
    probe->onA = [](Probe&) { throw platform::Error("boom"); };
    signal.addOnce(probe->A());
    signal.add(probe->B());
    EXPECT_THROW(signal.dispatch(), platform::Error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));  // B not called, A not removed
    // The throw ended the dispatch before the once-listener A could be removed at its end, so both
    // listeners remain.
    EXPECT_EQ(signal.numListeners(), 2u);
    signal.add(probe->C());  // the failed dispatch never ended: C waits for the next one's end
    probe->onA = nullptr;
    calls.clear();
    signal.dispatch();
    // C is still pending during this dispatch. At its end, the once-listener A is removed and C
    // joins.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    calls.clear();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C"}));
}

TEST_F(SignalsTest, PayloadSignalsPassAnyValueUnchanged) {
    // The value class is only recorded: the dispatches below pass a std::string although it names
    // std::vector<int>.
    GCSignal1 payloads(typeid(std::vector<int>));
    payloads.add(Listener1::bind(probe.get(), &Probe::payload));
    payloads.dispatch(std::string("first"));
    payloads.dispatch(std::string("second"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(payloads.valueClass(), std::type_index(typeid(std::vector<int>)));

    payloads.add(probe->A());  // takes no argument: the runtime's argument-count error
    // The error comes out of dispatch itself.
    EXPECT_THROW(payloads.dispatch(std::string("x")), platform::ArgumentError);
    payloads.removeAll();

    int seen = 0;
    GCSignal1 numbers(typeid(int));
    Listener1 lambda = [&seen](const std::any& v) { seen += std::any_cast<int>(v); };
    numbers.add(lambda);
    // Adding the same Listener1 object twice registers it once, so the dispatch adds 2 only once.
    numbers.add(lambda);  // the same lambda object
    numbers.dispatch(2);
    EXPECT_EQ(seen, 2);
    numbers.remove(lambda);
    EXPECT_EQ(numbers.numListeners(), 0u);
}

}  // namespace
