/*
 * Tests the Timer and Random helpers against the fixture's reset player. A Timer fires TIMER
 * events at the first tick at or past each multiple of its delay and stops with TIMER_COMPLETE
 * after its repeat count. A throwing listener is logged without stopping the other listeners, and
 * Player::reset stops the timer and zeroes the clock. Seeding Random with the same value repeats
 * the sequence, and the values fall in [0, 1).
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/utils/Random.h"
#include "platform/utils/Timer.h"
#include "platform/utils/TimerEvent.h"
#include "platform/utils/getTimer.h"

using namespace platform;
using platform::test::TweenTest;

TEST_F(TweenTest, ATimerFiresOnThePlayerClockAndCompletesAfterItsCount) {
    // A delay of 100 ms and a repeat count of 3.
    auto timer = std::make_shared<Timer>(100, 3);
    std::vector<std::string> events;
    auto note = [&](Event& e) {
        // Each entry holds the event type, the frame and the count, so order and timing are
        // checked in one comparison.
        events.push_back(e.type() + "@" + std::to_string(player().frameCount()) + "#" +
                         std::to_string(timer->currentCount()));
    };
    timer->addEventListener(TimerEvent::TIMER, Listener(note));
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, Listener(note));
    timer->start();
    EXPECT_TRUE(timer->running());
    // The ticks fall at 40 ms steps, so the dues at 100, 200 and 300 ms fire at 120, 200 and 320
    // ms.
    run(10);
    // 100 ms is 2.5 ticks at 25 frames per second: due at 100, 200, 300 ms.
    EXPECT_EQ(events, (std::vector<std::string>{"timer@3#1", "timer@5#2", "timer@8#3", "timerComplete@8#3"}));
    EXPECT_FALSE(timer->running());

    // A restart counts on; reset sets the count back.
    timer->setRepeatCount(0);
    // The count goes on from 3 and passes it, which shows a repeat count of 0 does not stop the
    // timer at 3.
    timer->start();
    run(3);
    EXPECT_EQ(timer->currentCount(), 4);
    timer->stop();
    run(10);
    // Stopped, the timer keeps its count through ten more ticks.
    EXPECT_EQ(timer->currentCount(), 4);
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    // A negative delay is rejected with RangeError.
    EXPECT_THROW(timer->setDelay(-1), RangeError);
}

TEST_F(TweenTest, AnIdleTimerFiresEveryThreeSecondsAndSurvivesAThrowingListener) {
    LogCapture log;
    // With no repeat count given, 150 ticks cover 6000 ms, so the ticks land at 3000 and 6000.
    auto timer = std::make_shared<Timer>(3000);
    std::vector<int> ticks;
    // The first listener throws on every tick; the second still records the time, and the error
    // reaches the log.
    timer->addEventListener(TimerEvent::TIMER,
                            Listener([](Event&) { throw std::runtime_error("idle failed"); }));
    timer->addEventListener(TimerEvent::TIMER, Listener([&](Event&) { ticks.push_back(getTimer()); }));
    timer->start();
    run(150);
    EXPECT_EQ(ticks, (std::vector<int>{3000, 6000}));
    EXPECT_TRUE(log.contains("idle failed"));
    // Player::reset stops it.
    Player::reset();
    EXPECT_FALSE(timer->running());
    // Player::reset also sets the getTimer clock back to 0.
    EXPECT_EQ(getTimer(), 0);
}

TEST_F(TweenTest, AFixedSeedRepeatsTheRandomSequence) {
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 100; ++i)
            v.push_back(Random::random());
        return v;
    };
    // Reseeding with the same value must give the same 100 draws; a different seed must give
    // another sequence.
    Random::seed(42);
    const auto first = draw();
    Random::seed(42);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(Random::currentSeed(), 42u);
    Random::seed(43);
    EXPECT_NE(draw(), first);
    for (double r : first) {
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
    }
    // Roughly uniform: int(r * 3) hits each of 0, 1, 2.
    Random::seed(7);
    // Since r is in [0, 1), int(r * 3) is always 0, 1 or 2, and each bucket must be within 120 of
    // 1000.
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i)
        ++counts[static_cast<int>(Random::random() * 3)];
    for (int c : counts)
        EXPECT_NEAR(c, 1000, 120);
}
