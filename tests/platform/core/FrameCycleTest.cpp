/*
 * Tests the order of one player tick and which objects it reaches. A Probe logs each frame event
 * it hears and each timeline and frame-action hook it is given, tagged with the frame count at
 * that moment. The tests show queued posts delivered before the count advances, frame events sent
 * to dispatchers whether or not they are on the display list, and errors from tickers and
 * listeners logged without ending the tick.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

// Records each frame step it sees with the frame number at that moment.
class Probe : public Sprite {
  public:
    // Holds a reference, so the log must outlive the probe.
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    void listen() {
        for (const char* t : {Event::ENTER_FRAME, Event::FRAME_CONSTRUCTED, Event::EXIT_FRAME})
            addEventListener(t, listener(this, &Probe::step));
    }
    void step(Event& e) { log_.push_back(e.type() + "@" + std::to_string(Player::instance().frameCount())); }
    void advanceTimelines() override {
        log_.push_back("playhead@" + std::to_string(Player::instance().frameCount()));
    }
    void runFrameActions() override {
        log_.push_back("actions@" + std::to_string(Player::instance().frameCount()));
    }

  private:
    std::vector<std::string>& log_;
};

}  // namespace

TEST(FrameCycleTest, OneTickRunsItsStepsInOrder) {
    auto& player = Player::reset();
    std::vector<std::string> log;
    auto probe = std::make_shared<Probe>(log);
    probe->listen();
    player.stage().addChild(probe);
    player.addTicker([&] { log.push_back("ticker@" + std::to_string(player.frameCount())); });
    player.post([&] { log.push_back("async@" + std::to_string(player.frameCount())); });

    player.run(2);
    // The post queued before run is delivered at the start of the first tick, while frameCount is
    // still 0; each tick then advances the count before the playhead moves, and frame actions run
    // between frameConstructed and exitFrame.
    EXPECT_EQ(log, (std::vector<std::string>{"async@0", "playhead@1", "ticker@1", "enterFrame@1",
                                             "frameConstructed@1", "actions@1", "exitFrame@1", "playhead@2",
                                             "ticker@2", "enterFrame@2", "frameConstructed@2", "actions@2",
                                             "exitFrame@2"}));
    // Two frames at 1/25 s each make 0.08 s, which the timer reports as 80 ms.
    EXPECT_DOUBLE_EQ(player.time(), 2.0 / 25);
    EXPECT_EQ(player.timerMs(), 80);
}

TEST(FrameCycleTest, AsyncEventsArriveAtTheNextTickNeverInsideThePost) {
    auto& player = Player::reset();
    std::vector<int> seen;
    player.post([&] {
        seen.push_back(1);
        // Raised while delivering: waits for the tick after.
        player.post([&] { seen.push_back(static_cast<int>(player.frameCount())); });
    });
    EXPECT_TRUE(seen.empty());
    player.tick();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    player.tick();
    // The inner post, queued during the first tick's delivery, ran at the second tick, again
    // before the count moved past 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
}

TEST(FrameCycleTest, FrameEventsReachDispatchersOffTheDisplayList) {
    auto& player = Player::reset();
    std::vector<std::string> log;
    auto offList = std::make_shared<Probe>(log);
    offList->listen();
    auto plain = std::make_shared<EventDispatcher>();
    int plainCount = 0;
    plain->addEventListener(Event::EXIT_FRAME, Listener([&](Event&) { ++plainCount; }));
    player.tick();
    // The probe is off the display list, so it gets the three frame events but no playhead or
    // actions entries.
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame@1", "frameConstructed@1", "exitFrame@1"}));
    EXPECT_EQ(plainCount, 1);
}

TEST(FrameCycleTest, AListenerErrorIsLoggedAndTheTickGoesOn) {
    auto& player = Player::reset();
    LogCapture log;
    auto a = std::make_shared<EventDispatcher>();
    auto b = std::make_shared<EventDispatcher>();
    int bCalls = 0;
    a->addEventListener(Event::ENTER_FRAME, Listener([](Event&) { throw NullReferenceError(); }));
    b->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { ++bCalls; }));
    player.addTicker([] { throw RangeError("ticker failed"); });
    // Across two ticks the throwing listener and ticker are logged each time, and b's listener
    // still runs on both ticks.
    player.run(2);
    EXPECT_EQ(bCalls, 2);
    EXPECT_TRUE(log.contains("Error #1009"));
    EXPECT_TRUE(log.contains("ticker failed"));
}

TEST(FrameCycleTest, TearingDownAListenerFromAnotherListenerIsSafe) {
    auto& player = Player::reset();
    auto victim = std::make_shared<Sprite>();
    int victimCalls = 0;
    auto killer = std::make_shared<EventDispatcher>();
    // killer was registered first and frees victim during the first enterFrame; victim is never
    // called, on that tick or the two after.
    killer->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { victim.reset(); }));
    victim->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { ++victimCalls; }));
    player.run(3);
    EXPECT_EQ(victimCalls, 0);
}
