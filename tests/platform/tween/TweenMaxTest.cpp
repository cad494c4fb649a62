/*
 * Drives TweenMax tweens and delayed calls through the reset player one tick at a time and checks
 * the values and callbacks at each tick. The tests cover when frame and second delays fire, how
 * tweens read their start values, relative text values, from-tweens, time scale, progress and
 * pausing. They also cover overwriting between tweens of one target, killing and callback errors,
 * the lifetime of targets, Player::reset, argument errors, and repeat, yoyo and reverse. Most
 * tweens use linearFrames(), so every tick moves them by an exact fraction.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/events/Event.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Quad.h"
#include "platform/tween/TweenLite.h"
#include "platform/tween/TweenMax.h"

using namespace platform;
using platform::test::Recorder;
using platform::test::TweenTest;

namespace {
TweenVars linearFrames() {
    // A linear ease counted in frames makes a tween of n ticks move exactly 1/n of the change per
    // tick.
    return TweenVars().ease(Linear::easeNone).useFrames();
}
}  // namespace

// ---- Timing ----

TEST_F(TweenTest, FrameCountedCallsFireExactlyNTicksAfterTheTickTheyWereMadeIn) {
    // With true the delay counts ticks: this call fires at tick 3.
    TweenMax::delayedCall(3, callback(rec.get(), &Recorder::note, std::string("before")), true);
    // A zero delay still waits for the next tick, so it fires at tick 1 and not inside
    // delayedCall.
    TweenMax::delayedCall(0, callback(rec.get(), &Recorder::note, std::string("zero")), true);
    // Made in tick 2's ticker step (inside another call) and in tick 4's enterFrame.
    TweenMax::delayedCall(2, Callback([this] {
                              TweenMax::delayedCall(
                                  1, callback(rec.get(), &Recorder::note, std::string("nested")), true);
                          }),
                          true);
    bool once = false;
    player().stage().addEventListener(
        Event::ENTER_FRAME, Listener([&](Event&) {
            // The once flag keeps enterFrame from adding a second call; 4 + 2 fires it at tick 6.
            if (player().frameCount() != 4 || once) return;
            once = true;
            TweenMax::delayedCall(2, callback(rec.get(), &Recorder::note, std::string("enterFrame")), true);
        }));
    run(4);
    // Between ticks 4 and 5.
    TweenMax::delayedCall(1, callback(rec.get(), &Recorder::note, std::string("between")), true);
    run(4);
    EXPECT_EQ(rec->log,
              (std::vector<std::string>{"zero@1", "before@3", "nested@3", "between@5", "enterFrame@6"}));
}

TEST_F(TweenTest, SecondCountedCallsFireAtTheFirstTickAtOrPastTheirTime) {
    struct Row {
        double delay;
        int madeAt;
        int firesAt;
    };
    // 25 frames per second: one tick is 0.04 s.
    const Row rows[] = {{0.2, 0, 5}, {0.21, 0, 6}, {1.0, 0, 25}, {0.2, 3, 8}, {0.3, 7, 15}, {0, 2, 3}};
    for (const Row& row : rows) {
        // Each row restarts the clock, so madeAt is counted from frame 0.
        Player::reset();
        auto r = std::make_shared<Recorder>();
        run(row.madeAt);
        TweenMax::delayedCall(row.delay, callback(r.get(), &Recorder::tick));
        run(40);
        EXPECT_EQ(r->ticks, std::vector<int>{row.firesAt}) << row.delay << " s from tick " << row.madeAt;
    }
}

TEST_F(TweenTest, ATweenAdvancesEveryTickAndAZeroLengthTweenEndsInsideTheCall) {
    // Ten ticks of a linear frame tween move x by 10 per tick and complete at tick 10.
    TweenMax::to(sprite, 10, linearFrames().x(100).onComplete(callback(rec.get(), &Recorder::tick)));
    std::vector<double> xs;
    for (int i = 0; i < 10; ++i) {
        player().tick();
        xs.push_back(sprite->x());
    }
    EXPECT_EQ(xs, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(rec->ticks, std::vector<int>{10});

    // Without a delay the end values and onComplete come before `to` returns.
    auto other = std::make_shared<Sprite>();
    TweenMax::to(other, 0, TweenVars().y(50).onComplete(callback(rec.get(), &Recorder::tick)));
    EXPECT_EQ(other->y(), 50);
    // The completion runs inside to() at frame 10, as no tick has passed.
    EXPECT_EQ(rec->ticks, (std::vector<int>{10, 10}));
    EXPECT_FALSE(TweenMax::isTweening(other));
    player().tick();
    // The next tick must not complete the zero-length tween again.
    EXPECT_EQ(rec->ticks, (std::vector<int>{10, 10}));

    // With a delay, `immediateRender: false`, or as a delayed call, it waits for the next tick.
    auto done = [&] { return callback(rec.get(), &Recorder::tick); };
    // Each way of making a zero-length tween must defer the end to the next tick and complete in
    // that tick.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"delay", [&] { TweenMax::to(other, 0, linearFrames().delay(1).y(60).onComplete(done())); }},
        {"immediateRender false",
         [&] { TweenMax::to(other, 0, TweenVars().y(70).set("immediateRender", false).onComplete(done())); }},
        {"delayed call", [&] { TweenMax::delayedCall(0, done()); }},
    };
    for (const auto& [what, make] : cases) {
        rec->ticks.clear();
        make();
        EXPECT_TRUE(rec->ticks.empty()) << what;
        player().tick();
        EXPECT_EQ(rec->ticks, std::vector<int>{static_cast<int>(player().frameCount())}) << what;
    }
}

TEST_F(TweenTest, SecondsTweensFollowTheClockAndDefaultToQuadEaseOut) {
    TweenMax::to(sprite, 1.0, TweenVars().x(100));
    run(10);  // 0.4 s
    // After 10 ticks of 0.04 s, progress is 0.4, so x = 100 * (1 - 0.6 * 0.6) = 64.
    EXPECT_NEAR(sprite->x(), 100 * Quad::easeOut.ratio(0.4, 1), 1e-9);
    run(15);
    // 25 ticks are exactly 1 s, so the tween ends on its end value.
    EXPECT_DOUBLE_EQ(sprite->x(), 100);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayIsOver) {
    // The start value is read when the delay ends at tick 5, so setX(50) at tick 2 becomes the
    // start and each tick then adds 5.
    TweenMax::to(sprite, 10, linearFrames().x(100).delay(5));
    run(2);
    sprite->setX(50);
    run(3);  // tick 5: starts from 50
    EXPECT_EQ(sprite->x(), 50);
    run(5);
    EXPECT_EQ(sprite->x(), 75);
    run(5);
    EXPECT_EQ(sprite->x(), 100);
}

TEST_F(TweenTest, TextValuesAreRelativeToTheStartValue) {
    sprite->setX(200);
    sprite->setY(10);
    // "-640" is added to the start: 200 - 640 = -440 at the end, and -120 halfway. y goes from 10
    // by 30 to 40.
    TweenMax::to(sprite, 4, linearFrames().set("x", "-640").relative("y", 30));
    run(2);
    EXPECT_EQ(sprite->x(), -120);
    run(2);
    EXPECT_EQ(sprite->x(), -440);
    EXPECT_EQ(sprite->y(), 40);
}

TEST_F(TweenTest, FromShowsTheGivenValuesAtOnceAndTweensBackToTheCurrentOnes) {
    sprite->setX(30);
    // from() applies the given values at once, even before its delay ends, then tweens back to 30
    // and alpha 1.
    TweenMax::from(sprite, 4, linearFrames().alpha(0).x(10).delay(2));
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(sprite->x(), 10);
    run(2);  // the delay
    EXPECT_EQ(sprite->alpha(), 0);
    run(2);
    EXPECT_EQ(sprite->alpha(), 0.5);
    EXPECT_EQ(sprite->x(), 20);
    run(2);
    EXPECT_EQ(sprite->alpha(), 1);
    EXPECT_EQ(sprite->x(), 30);
}

TEST_F(TweenTest, TimeScaleAndProgressChangeARunningTween) {
    auto tween =
        TweenMax::to(sprite, 10, linearFrames().x(100).onComplete(callback(rec.get(), &Recorder::tick)));
    run(3);
    EXPECT_DOUBLE_EQ(tween->currentProgress(), 0.3);
    // Setting the progress renders at once: 0.8 of 100 is 80.
    tween->setCurrentProgress(0.8);
    EXPECT_EQ(sprite->x(), 80);  // at once
    run(1);
    EXPECT_EQ(sprite->x(), 90);
    tween->setCurrentProgress(0.2);
    // After the jump back to 0.2 at double speed, one tick adds 0.2 to make x 40. Three more ticks
    // end it at frame 3 + 1 + 1 + 3 = 8.
    tween->setTimeScale(2);
    run(1);
    EXPECT_EQ(sprite->x(), 40);
    run(3);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(rec->ticks, std::vector<int>{8});
    // The time scale leaves totalDuration at the unscaled 10.
    EXPECT_EQ(tween->totalDuration(), 10);

    // Seconds: doubled from the start, a 2 s glide takes 1 s; the delay is scaled too.
    Player::reset();
    auto glide = std::make_shared<Sprite>();
    auto r = std::make_shared<Recorder>();
    // Delay and duration together are 2.4 s; at double speed that is 1.2 s, or 30 ticks.
    TweenMax::to(glide, 2, TweenVars().y(100).delay(0.4).onComplete(callback(r.get(), &Recorder::tick)))
        ->setTimeScale(2);
    run(40);
    EXPECT_EQ(r->ticks, std::vector<int>{30});
}

TEST_F(TweenTest, ProgressSetOnAWaitingTweenStartsItThere) {
    sprite->setX(0);
    auto tween = TweenMax::to(sprite, 10, linearFrames().x(100).delay(20));
    // Setting progress during the delay starts the tween at that point, and it goes on from there
    // on the next tick.
    tween->setCurrentProgress(0.2);
    EXPECT_EQ(sprite->x(), 20);
    EXPECT_TRUE(tween->active());
    run(1);
    EXPECT_EQ(sprite->x(), 30);
}

TEST_F(TweenTest, PausedTweensHoldAndActiveMeansRunning) {
    // A waiting tween is not active and not counted by isTweening, but getTweensOf lists it.
    auto waiting = TweenMax::to(sprite, 4, linearFrames().alpha(0).delay(2));
    EXPECT_FALSE(waiting->active());
    EXPECT_FALSE(TweenMax::isTweening(sprite));
    EXPECT_EQ(TweenMax::getTweensOf(sprite).size(), 1u);
    run(2);
    EXPECT_TRUE(waiting->active());
    waiting->pause();
    EXPECT_FALSE(waiting->active());
    run(3);
    // Paused right as it started, the tween holds alpha at its start value 1.
    EXPECT_EQ(sprite->alpha(), 1);
    waiting->resume();
    run(4);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_TRUE(waiting->completed());
    // A completed tween is dropped from getTweensOf.
    EXPECT_TRUE(TweenMax::getTweensOf(sprite).empty());
}

// ---- Overwriting ----

TEST_F(TweenTest, AStartingTweenTakesItsPropertiesFromRunningTweensOfTheTarget) {
    sprite->setAlpha(0);
    auto fadeIn = TweenMax::to(
        sprite, 10, linearFrames().alpha(1).x(100).onComplete(callback(rec.get(), &Recorder::tick)));
    // Waiting tweens take nothing until they start.
    TweenMax::to(sprite, 4, linearFrames().alpha(0).delay(4));
    run(4);
    // The second tween starts at tick 4 and takes alpha from the fade-in, which has reached 0.4 by
    // then. It then fades 0.4 to 0 over 4 ticks, giving 0.2 at tick 6.
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.4);
    // A value set directly kills nothing.
    sprite->setX(-1000);
    run(2);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.2);
    // The fade-in writes x from its own start 0, so the direct setX(-1000) is overwritten with 60.
    EXPECT_EQ(sprite->x(), 60);
    run(4);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(sprite->x(), 100);
    // The fade-in kept x, so it still completed.
    EXPECT_EQ(rec->ticks, std::vector<int>{10});

    // A tween left with nothing to tween is killed: no completion.
    auto moved =
        TweenMax::to(sprite, 10, linearFrames().x(0).onComplete(callback(rec.get(), &Recorder::tick)));
    run(2);
    TweenMax::to(sprite, 2, linearFrames().x(500));
    // The new tween takes x when it starts on the next tick; moved is left with nothing and is
    // killed without completing.
    run(1);
    EXPECT_TRUE(moved->killed());
    run(10);
    EXPECT_EQ(sprite->x(), 500);
    EXPECT_EQ(rec->ticks, std::vector<int>{10});
}

TEST_F(TweenTest, ChainedStepsOfOnePropertyPlayOneAfterAnother) {
    // Each step starts in the tick the one before ends, from the value it ended on.
    TweenMax::to(sprite, 2, linearFrames().rotation(20));
    TweenMax::to(sprite, 2, linearFrames().rotation(-10).delay(2));
    TweenMax::to(sprite, 2, linearFrames().rotation(0).delay(4));
    std::vector<double> r;
    for (int i = 0; i < 6; ++i) {
        player().tick();
        r.push_back(sprite->rotation());
    }
    EXPECT_EQ(r, (std::vector<double>{10, 20, 5, -10, -5, 0}));
}

TEST_F(TweenTest, OtherOverwriteModes) {
    auto a = TweenMax::to(sprite, 10, linearFrames().x(100));
    auto b = TweenMax::to(sprite, 10, linearFrames().y(100).delay(3));
    // Overwrite::None leaves a alone.
    TweenMax::to(sprite, 10, linearFrames().alpha(0).overwrite(Overwrite::None));
    run(1);
    EXPECT_TRUE(a->alive());
    // Overwrite::All kills every tween of the target at once, the waiting b included, without
    // waiting for a tick.
    TweenMax::to(sprite, 10, linearFrames().scaleX(2).overwrite(Overwrite::All));
    EXPECT_TRUE(a->killed());
    EXPECT_TRUE(b->killed());
}

// ---- Killing and callbacks ----

TEST_F(TweenTest, KilledTweensRunNoCallbacks) {
    auto tween =
        TweenMax::to(sprite, 5, linearFrames().x(100).onComplete(callback(rec.get(), &Recorder::tick)));
    run(2);
    tween->kill();
    run(10);
    // The kill leaves x where it was after two of five ticks, and the completion never runs.
    EXPECT_EQ(sprite->x(), 40);
    EXPECT_FALSE(tween->active());

    // Killed by its own update: the completion never runs.
    std::shared_ptr<Tween> self;
    // The update callback kills the tween during its first update, so its completion does not run.
    self = TweenMax::to(sprite, 1,
                        linearFrames()
                            .x(0)
                            .onUpdate(Callback([&] { self->kill(); }))
                            .onComplete(callback(rec.get(), &Recorder::tick)));
    // killTweensOf kills waiting tweens too.
    TweenMax::to(sprite, 1, linearFrames().y(5).delay(3).onComplete(callback(rec.get(), &Recorder::tick)));
    run(1);
    // This also kills the y tween, still in its delay, so y stays 0.
    TweenMax::killTweensOf(sprite);
    run(10);
    EXPECT_TRUE(rec->ticks.empty());
    EXPECT_EQ(sprite->y(), 0);

    // With `complete`, killed tweens jump to their end and complete.
    TweenMax::to(sprite, 10, linearFrames().y(70).onComplete(callback(rec.get(), &Recorder::tick)));
    // With true the tween jumps to its end and completes before the call returns.
    TweenMax::killTweensOf(sprite, true);
    EXPECT_EQ(sprite->y(), 70);
    EXPECT_EQ(rec->ticks.size(), 1u);
}

TEST_F(TweenTest, KillDelayedCallsToFindsMemberFunctionsByObjectAndMember) {
    auto other = std::make_shared<Recorder>();
    TweenMax::delayedCall(5, callback(rec.get(), &Recorder::note, std::string("walk1")), true);
    TweenMax::delayedCall(7, callback(rec.get(), &Recorder::note, std::string("walk2")), true);
    TweenMax::delayedCall(6, callback(rec.get(), &Recorder::other), true);
    TweenMax::delayedCall(6, callback(other.get(), &Recorder::note, std::string("elsewhere")), true);
    Callback lambda([this] { rec->note("lambda"); });
    TweenMax::delayedCall(4, lambda, true);
    auto byHandle = TweenMax::delayedCall(4, Callback([this] { rec->note("handle"); }), true);
    auto twin = TweenMax::delayedCall(4, Callback([this] { rec->note("twin"); }), true);

    // Bound arguments do not matter, only object and member.
    TweenMax::killDelayedCallsTo(callback(rec.get(), &Recorder::note, std::string("anything")));
    // Killed because it is the same Callback object; twin, a separate lambda with the same body,
    // survives and fires at 4.
    TweenMax::killDelayedCallsTo(lambda);
    // A different lambda with the same body is another function.
    TweenMax::killDelayedCallsTo(Callback([this] { rec->note("twin"); }));
    // A call can also be killed through the handle delayedCall returns.
    byHandle->kill();
    run(10);
    // Both note calls were killed whatever their bound string, while other, a different member,
    // still fires.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"twin@4", "other@6"}));
    EXPECT_EQ(other->log, std::vector<std::string>{"elsewhere@6"});
    EXPECT_FALSE(twin->alive());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOtherTweensOfTheTickGoOn) {
    LogCapture log;
    // Both calls are due at tick 2; the first throws and the second still runs.
    TweenMax::delayedCall(2, callback(rec.get(), &Recorder::fail), true);
    TweenMax::delayedCall(2, callback(rec.get(), &Recorder::tick), true);
    // The update throws every tick, yet x reaches 40 and the tween completes.
    auto tween = TweenMax::to(sprite, 4, linearFrames().x(40).onUpdate(callback(rec.get(), &Recorder::fail)));
    run(4);
    EXPECT_EQ(rec->ticks, std::vector<int>{2});
    EXPECT_EQ(sprite->x(), 40);
    EXPECT_TRUE(tween->completed());
    // The log names the callback that threw, here the delayed call's completion and the tween's
    // update.
    EXPECT_TRUE(log.contains("Uncaught error in tween onComplete: broken callback"));
    EXPECT_TRUE(log.contains("Uncaught error in tween onUpdate: broken callback"));
}

TEST_F(TweenTest, KillAllAndPauseAllChooseBetweenTweensAndCalls) {
    TweenMax::to(sprite, 5, linearFrames().x(50));
    TweenMax::delayedCall(2, callback(rec.get(), &Recorder::tick), true);
    // With these flags only the delayed call is paused: the tween moves x to 30 while the call
    // does not fire.
    TweenMax::pauseAll(false, true);
    run(3);
    EXPECT_EQ(sprite->x(), 30);
    EXPECT_TRUE(rec->ticks.empty());
    TweenMax::resumeAll();
    // These flags kill the tween but keep the call. The ticks spent paused did not count, so its
    // delay of 2 ends at tick 5.
    TweenMax::killAll(false, true, false);
    run(3);
    EXPECT_EQ(sprite->x(), 30);
    EXPECT_EQ(rec->ticks, std::vector<int>{5});
}

// ---- Lifetime ----

TEST_F(TweenTest, ATweenKeepsItsTargetAliveUntilItIsOverEvenOffTheDisplayList) {
    std::weak_ptr<Sprite> watch = sprite;
    player().stage().addChild(sprite);
    // The target is passed as a raw pointer, and the tween keeps it alive after the stage drops it
    // and the test's pointer is reset.
    TweenMax::to(sprite.get(), 3, linearFrames().x(30));
    player().stage().removeChild(sprite);
    sprite.reset();
    run(2);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->x(), 20);
    run(2);
    // One tick after the 3-tick tween ends, nothing holds the sprite any more.
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenTest, ResettingThePlayerDropsEveryTweenAndCall) {
    TweenMax::delayedCall(1, callback(rec.get(), &Recorder::tick), true);
    TweenMax::to(sprite, 1, linearFrames().x(10));
    // Nothing made before the reset runs in the three ticks that follow.
    Player::reset();
    run(3);
    EXPECT_TRUE(rec->ticks.empty());
    EXPECT_EQ(sprite->x(), 0);
    // The kit works on the new player.
    TweenLite::delayedCall(1, callback(rec.get(), &Recorder::tick), true);
    run(1);
    // The three ticks after the reset bring the frame count to 3, so the one-tick call fires at 4.
    EXPECT_EQ(rec->ticks, std::vector<int>{4});
}

TEST_F(TweenTest, BadTweensFailInTheCallThatMakesThem) {
    // An unknown property, text that is not a number, a null target, an object not owned by a
    // shared_ptr and an empty bezier all throw, and none of them leaves a tween behind.
    EXPECT_THROW(TweenMax::to(sprite, 1, TweenVars().prop("nonsense", 1)), ArgumentError);
    EXPECT_THROW(TweenMax::to(sprite, 1, TweenVars().set("x", "left")), ArgumentError);
    EXPECT_THROW(TweenMax::to(std::shared_ptr<Sprite>(), 1, TweenVars().x(1)), Error);
    Sprite unowned;
    EXPECT_THROW(TweenMax::to(&unowned, 1, TweenVars().x(1)), Error);
    EXPECT_THROW(TweenMax::to(sprite, 1, TweenVars().bezier({})), ArgumentError);
    EXPECT_TRUE(TweenMax::getAllTweens().empty());
}

TEST_F(TweenTest, RepeatsYoyoAndReverse) {
    auto bounce = TweenMax::to(sprite, 2,
                               linearFrames()
                                   .x(10)
                                   .repeat(1)
                                   .yoyo()
                                   .onRepeat(callback(rec.get(), &Recorder::other))
                                   .onComplete(callback(rec.get(), &Recorder::tick)));
    // One repeat doubles the 2-tick run to 4 ticks.
    EXPECT_EQ(bounce->totalDuration(), 4);
    std::vector<double> xs;
    for (int i = 0; i < 5; ++i) {
        player().tick();
        xs.push_back(sprite->x());
    }
    // Forward to 10 in 2 ticks, then back to 0 by the yoyo; the fifth tick finds the tween done
    // and x stays 0.
    EXPECT_EQ(xs, (std::vector<double>{5, 10, 5, 0, 0}));
    EXPECT_EQ(rec->log, std::vector<std::string>{"other@2"});  // the second run begins as the first ends
    EXPECT_EQ(rec->ticks, std::vector<int>{4});

    auto back =
        TweenMax::to(sprite, 4, linearFrames().y(40).onReverseComplete(callback(rec.get(), &Recorder::tick)));
    run(2);
    // Reversed at tick 7 with y at 20, the tween goes back 10 per tick and reaches 0 at tick 9.
    back->reverse();
    run(1);
    EXPECT_EQ(sprite->y(), 10);
    run(1);
    EXPECT_EQ(sprite->y(), 0);
    // Reaching the start runs onReverseComplete and ends the tween.
    EXPECT_EQ(rec->ticks, (std::vector<int>{4, 9}));
    EXPECT_FALSE(back->alive());
}
