/*
 * Exercises the static Tweener facade through the TweenTest fixture, whose run(n) advances n
 * frames at 25 frames a second, so run(25) is one second. Tweens are added per target with
 * TweenerVars, either as name/value pairs or as chained setters. They are checked through property
 * values, tween counts, callbacks and removal. A later tween takes the properties it shares with
 * an earlier one on the same target, and named transitions are looked up with a logged fallback.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/Expo.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Quart.h"
#include "platform/tween/Tweener.h"

using namespace platform;
using platform::test::Recorder;
using platform::test::TweenTest;

TEST_F(TweenTest, StaggeredTweensOfOneTargetPlayOneAfterAnother) {
    auto head = std::make_shared<Sprite>();
    auto foot = std::make_shared<Sprite>();
    // A bob: down in 1 s, back up in 1 s after a 1 s delay; another target at the same time.
    Tweener::addTween(head, TweenerVars{{"y", 100}, {"time", 1}, {"transition", "linear"}});
    // This delayed tween shares y with the first but does not replace it: the count of 2 below
    // shows both are kept, and this one starts once the first has ended.
    Tweener::addTween(head, TweenerVars{{"y", 0}, {"time", 1}, {"delay", 1}, {"transition", "linear"}});
    Tweener::addTween(foot, TweenerVars{{"x", 50}, {"time", 2}, {"transition", "linear"}});
    EXPECT_EQ(Tweener::getTweenCount(head.get()), 2);
    run(25);  // 1 s
    EXPECT_NEAR(head->y(), 100, 1e-9);
    EXPECT_NEAR(foot->x(), 25, 1e-9);
    // 12 frames into the return leg is 0.48 s of 1 s, so linear y is 100 - 100 × 0.48 = 52.
    run(12);
    EXPECT_NEAR(head->y(), 52, 1e-9);
    EXPECT_TRUE(Tweener::isTweening(head));
    // 13 more frames bring both legs to 2 s, and foot's single 2 s tween ends on the same frame.
    run(13);
    EXPECT_NEAR(head->y(), 0, 1e-9);
    EXPECT_NEAR(foot->x(), 50, 1e-9);
    EXPECT_FALSE(Tweener::isTweening(head));
    EXPECT_FALSE(Tweener::isTweening(foot));
}

TEST_F(TweenTest, ATweenerTweenOfNoTimeEndsInsideTheCallUnlessDelayed) {
    std::vector<std::string> calls;
    auto note = [&](const char* what) { return Callback([&calls, what] { calls.push_back(what); }); };
    // With no time given, the tween finishes inside addTween: x is set at once, and onStart then
    // onComplete fire before the call returns.
    Tweener::addTween(sprite, TweenerVars().x(40).onStart(note("start")).onComplete(note("complete")));
    EXPECT_EQ(sprite->x(), 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(Tweener::isTweening(sprite.get()));

    calls.clear();
    // A 0.04 s delay is one frame, so nothing moves and nothing fires until run(1).
    Tweener::addTween(sprite, TweenerVars().x(80).delay(0.04).onComplete(note("complete")));
    EXPECT_EQ(sprite->x(), 40);
    EXPECT_TRUE(calls.empty());
    run(1);
    EXPECT_EQ(sprite->x(), 80);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, TweenerCallbacksAndRemoval) {
    auto r = rec;
    int updates = 0;
    // 0.2 s is 5 frames, so onUpdate runs once per frame and onComplete fires after the fifth.
    Tweener::addTween(sprite, TweenerVars()
                                  .x(10)
                                  .y(10)
                                  .time(0.2)
                                  .transition("easeInQuart")
                                  .onUpdate(Callback([&] { ++updates; }))
                                  .onComplete(callback(r.get(), &Recorder::note, std::string("otvor2"))));
    run(5);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(r->log, std::vector<std::string>{"otvor2@5"});

    // Removing some properties keeps the rest; removing all ends the tween without its callback.
    Tweener::addTween(sprite, TweenerVars().x(0).y(0).time(1).onComplete(callback(r.get(), &Recorder::tick)));
    run(1);
    // Removing only x freezes x where it stands, while y keeps easing toward 0.
    EXPECT_TRUE(Tweener::removeTweens(sprite, {"x"}));
    const double x = sprite->x();
    run(5);
    EXPECT_EQ(sprite->x(), x);
    EXPECT_LT(sprite->y(), 10);
    // Removing the last property ends the tween without its onComplete, so no tick is ever
    // recorded. A second removal finds nothing and answers false.
    EXPECT_TRUE(Tweener::removeTweens(sprite));
    run(30);
    EXPECT_TRUE(r->ticks.empty());
    EXPECT_FALSE(Tweener::removeTweens(sprite));
}

TEST_F(TweenTest, ANewTweenerTweenTakesOverlappingPropertiesFromTheTarget) {
    Tweener::addTween(sprite, TweenerVars().x(100).y(100).time(2).transition("linear").onComplete(
                                  callback(rec.get(), &Recorder::tick)));
    run(25);
    // After 1 s, x and y both stand at 50. This tween takes x to 0 over the next 25 frames, while
    // the first tween keeps y and runs to its end.
    Tweener::addTween(sprite, TweenerVars().x(0).time(1).transition("linear"));
    run(25);
    EXPECT_NEAR(sprite->x(), 0, 1e-9);
    EXPECT_NEAR(sprite->y(), 100, 1e-9);
    // The first tween still completes, exactly once, because it kept y.
    EXPECT_EQ(rec->ticks, std::vector<int>{50});
}

TEST_F(TweenTest, TweenerTransitionsByNameWithTheirParameters) {
    EXPECT_EQ(Tweener::transition("easeInOutCubic"), Cubic::easeInOut);
    // The lookup ignores case.
    EXPECT_EQ(Tweener::transition("EASEOUTQUART"), Quart::easeOut);
    EXPECT_EQ(Tweener::transition("linear"), Linear::easeNone);
    {
        LogCapture log;
        // An unknown name falls back to Expo::easeOut and logs the name it could not find.
        EXPECT_EQ(Tweener::transition("easeSideways"), Expo::easeOut);
        EXPECT_TRUE(log.contains("easeSideways"));
    }
    // Named transitions exist for every family and variant.
    for (const char* family :
         {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        for (const char* variant : {"easeIn", "easeOut", "easeInOut", "easeOutIn"}) {
            LogCapture log;
            // Each of the 40 family and variant names must resolve without logging a fallback.
            Tweener::transition(std::string(variant) + family);
            EXPECT_TRUE(log.lines().empty()) << variant << family;
        }
    }
    // The spider's spring: period in milliseconds, amplitude in units of the property.
    auto head = std::make_shared<Sprite>();
    Tweener::addTween(head,
                      TweenerVars{{"x", -10}, {"time", 1}, {"transition", "easeOutElastic"}}.transitionParams(
                          {.amplitude = 200, .period = 700}));
    run(5);
    // 5 frames are 200 ms, so the expected value is the elastic ease-out at t = 200 of 1000 ms,
    // starting at 0 and changing by -10.
    EXPECT_NEAR(head->x(), Elastic::easeOutWith(200, 700)(200, 0, -10, 1000), 1e-6);
    // Easing out of the out-in variant ends where it should.
    EXPECT_NEAR(Tweener::transition("easeOutInCubic").ratio(0.5, 1), 0.5, 1e-12);
    EXPECT_NEAR(Tweener::transition("easeOutInCubic").ratio(1, 1), 1, 1e-12);
}
