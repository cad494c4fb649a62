/*
 * Tests how EventDispatcher registers, orders, propagates and releases listeners. Member listeners
 * come from listener(object, &method) and plain ones from Listener lambdas. The tests expect two
 * member listeners to match when both object and method match, and the listener list to be copied
 * when an event arrives. Higher priority runs first, and pointer events pass through capture,
 * target and bubble phases up to the stage. A member listener keeps its object alive unless that
 * object is the dispatcher itself; dispatchEvent lets listener errors escape, while dispatchCaught
 * logs them and goes on.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

// Sprite that appends "tag:type" for plain events and "tag:mouse:type" for mouse events to a
// shared log; log must be set before any event arrives, since both handlers dereference it
// unchecked.
class Recorder : public Sprite {
  public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void onEvent(Event& e) { log->push_back(tag + ":" + e.type()); }
    void onMouse(MouseEvent& e) { log->push_back(tag + ":mouse:" + e.type()); }
};

// Builds a Recorder owned by a shared_ptr, which the lifetime tests below need, and points it at
// the caller's log, which must outlive it.
std::shared_ptr<Recorder> recorder(std::vector<std::string>& log, const std::string& tag) {
    auto r = std::make_shared<Recorder>();
    r->log = &log;
    r->tag = tag;
    return r;
}

}  // namespace

TEST(EventDispatcherTest, MemberListenerIdentitySurvivesBeingPassedAgain) {
    std::vector<std::string> log;
    auto target = std::make_shared<EventDispatcher>();
    auto r = recorder(log, "r");
    target->addEventListener("ping", listener(r.get(), &Recorder::onEvent));
    // A listener built again from the same object and method counts as the one already added, so
    // the event below is logged once.
    target->addEventListener("ping", listener(r.get(), &Recorder::onEvent));  // no-op
    Event ping("ping");
    target->dispatchEvent(ping);
    EXPECT_EQ(log, (std::vector<std::string>{"r:ping"}));

    // Removal matches on the event type too, so removing under pong leaves the ping listener in
    // place.
    target->removeEventListener("pong", listener(r.get(), &Recorder::onEvent));  // absent: no-op
    target->removeEventListener("ping", listener(r.get(), &Recorder::onEvent));
    EXPECT_FALSE(target->hasEventListener("ping"));

    // Another object's member is another listener.
    auto other = recorder(log, "o");
    target->addEventListener("ping", listener(r.get(), &Recorder::onEvent));
    target->removeEventListener("ping", listener(other.get(), &Recorder::onEvent));
    EXPECT_TRUE(target->hasEventListener("ping"));
    target->removeEventListener("ping", listener(r.get(), &Recorder::onEvent));
}

TEST(EventDispatcherTest, ListenerListIsSnapshottedWhenTheEventArrives) {
    auto target = std::make_shared<EventDispatcher>();
    std::vector<std::string> calls;
    Listener second = [&](Event&) { calls.push_back("second"); };
    Listener added = [&](Event&) { calls.push_back("added"); };
    // Changes the list during the first dispatch; the expectations show that dispatch still calls
    // second and not added, because it works from the list as it stood when the event arrived.
    Listener first = [&](Event&) {
        calls.push_back("first");
        target->removeEventListener("go", second);
        target->addEventListener("go", added);
    };
    target->addEventListener("go", first);
    target->addEventListener("go", second);

    Event a("go");
    target->dispatchEvent(a);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    Event b("go");
    // The second dispatch sees the changes: second is gone and added follows first.
    target->dispatchEvent(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcherTest, PrioritiesThenRegistrationOrder) {
    auto target = std::make_shared<EventDispatcher>();
    std::string order;
    target->addEventListener("e", Listener([&](Event&) { order += "a"; }));
    // Priority 5 beats the two listeners added without a priority, which keep registration order
    // between themselves: b, then a, then c.
    target->addEventListener("e", Listener([&](Event&) { order += "b"; }), false, 5);
    target->addEventListener("e", Listener([&](Event&) { order += "c"; }));
    Event e("e");
    target->dispatchEvent(e);
    EXPECT_EQ(order, "bac");
}

TEST(EventDispatcherTest, PointerEventsBubbleToTheStageCustomEventsDoNot) {
    Player::reset();
    std::vector<std::string> log;
    auto parent = recorder(log, "parent");
    auto child = recorder(log, "child");
    Player::instance().stage().addChild(parent);
    parent->addChild(child);
    auto stage = Player::instance().stageShared();
    // Both dispatchers are Recorders, so the static_cast back from EventDispatcher* is valid.
    for (auto* d : std::initializer_list<EventDispatcher*>{child.get(), parent.get()}) {
        auto* r = static_cast<Recorder*>(d);
        d->addEventListener("click", listener(r, &Recorder::onMouse));
        d->addEventListener("custom", listener(r, &Recorder::onEvent));
    }
    stage->addEventListener(
        "click", Listener([&](Event& e) {
            log.push_back("stage:" + e.type() + " target=" + static_cast<DisplayObject*>(e.target())->name());
        }));
    // The true third argument registers a capture listener, which runs on the way down, before the
    // child's own listener.
    parent->addEventListener("click", Listener([&](Event&) { log.push_back("parent:capture"); }), true);

    child->setName("kid");
    // Built with true as its second argument, this click passes the parent's capture listener,
    // then the child, then the parent and stage on the way back up, with e.target() still the
    // child; the custom event, built without it, stops at the child.
    MouseEvent click("click", true);
    child->dispatchEvent(click);
    Event custom("custom");
    child->dispatchEvent(custom);
    EXPECT_EQ(log, (std::vector<std::string>{"parent:capture", "child:mouse:click", "parent:mouse:click",
                                             "stage:click target=kid", "child:custom"}));
}

TEST(EventDispatcherTest, GameDispatchRethrowsPlatformDispatchLogsAndGoesOn) {
    LogCapture log;
    auto target = std::make_shared<EventDispatcher>();
    int after = 0;
    // dispatchEvent lets this error escape, so the second listener never runs; dispatchCaught on a
    // new event logs it as "RangeError: boom" and calls the rest.
    target->addEventListener("e", Listener([](Event&) { throw RangeError("boom"); }));
    target->addEventListener("e", Listener([&](Event&) { ++after; }));
    Event a("e");
    EXPECT_THROW(target->dispatchEvent(a), RangeError);
    EXPECT_EQ(after, 0);
    Event b("e");
    target->dispatchCaught(b);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains("RangeError: boom"));
}

TEST(EventDispatcherTest, DerivedEventHandlerGivenAnotherEventIsATypeError) {
    std::vector<std::string> log;
    auto r = recorder(log, "r");
    auto target = std::make_shared<EventDispatcher>();
    // onMouse takes a MouseEvent, so handing it a plain Event raises TypeError rather than calling
    // it with the wrong type.
    target->addEventListener("click", listener(r.get(), &Recorder::onMouse));
    Event plain("click");
    EXPECT_THROW(target->dispatchEvent(plain), TypeError);
}

TEST(EventDispatcherTest, ListenerKeepsItsObjectAliveButNotAnObjectListeningToItself) {
    auto target = std::make_shared<EventDispatcher>();
    std::vector<std::string> log;
    std::weak_ptr<Recorder> weakListener;
    {
        auto r = recorder(log, "r");
        weakListener = r;
        // Only a raw pointer is passed, yet the listener keeps r alive after its last shared_ptr
        // leaves scope; removing the listener releases it.
        target->addEventListener("e", listener(r.get(), &Recorder::onEvent));
    }
    ASSERT_FALSE(weakListener.expired());
    Event e("e");
    target->dispatchEvent(e);
    EXPECT_EQ(log.size(), 1u);
    // lock() gives a temporary owner that ends with this statement, so once removal drops the
    // listener's hold nothing keeps r alive.
    target->removeEventListener("e", listener(weakListener.lock().get(), &Recorder::onEvent));
    EXPECT_TRUE(weakListener.expired());

    std::weak_ptr<Recorder> weakSelf;
    {
        auto self = recorder(log, "self");
        weakSelf = self;
        // A dispatcher listening to itself is not held alive by that listener, so self dies at the
        // end of the block.
        self->addEventListener(Event::ENTER_FRAME, listener(self.get(), &Recorder::onEvent));
    }
    EXPECT_TRUE(weakSelf.expired());
    EventDispatcher::broadcast(Event::ENTER_FRAME);  // the dead one is skipped
}

TEST(EventDispatcherTest, ListenerBoundDuringConstructionIsSkippedAfterItsObjectDies) {
    struct Early : EventDispatcher {
        int* count;
        std::shared_ptr<EventDispatcher> source;
        Early(std::shared_ptr<EventDispatcher> s, int* c) : count(c), source(std::move(s)) {
            // this is bound while the constructor runs, before any shared_ptr owns the object; the
            // listener must not keep Early alive and must be skipped once Early is destroyed, so
            // count stays at 1.
            source->addEventListener("e", listener(this, &Early::handler));
        }
        void handler(Event&) { ++*count; }
    };
    int count = 0;
    auto source = std::make_shared<EventDispatcher>();
    auto early = std::make_shared<Early>(source, &count);
    Event a("e");
    source->dispatchEvent(a);
    // The test's own source pointer keeps the dispatcher alive after Early, which also held it, is
    // destroyed.
    early.reset();
    Event b("e");
    source->dispatchEvent(b);
    EXPECT_EQ(count, 1);
}
