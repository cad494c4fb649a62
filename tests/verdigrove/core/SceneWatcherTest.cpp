/*
 * Checks when and in what order a SceneWatcher sends its events while it watches a movie clip on
 * the stage. Each test builds a small clip with MovieBuilder, attaches recorders for the five
 * event types, calls watch and then advances the player tick by tick, comparing the recorded
 * "tick:type" strings. The player and the static SceneWatcher::instances registry are reset around
 * every test, so indexes like instances[0] refer to watchers made in that test. Further cases
 * cover destroy and destroyAll inside and outside a dispatch, a throwing listener, the event
 * object itself and a listener that jumps the clip.
 */
#include "verdigrove/core/SceneWatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/values/Text.h"
#include "verdigrove/core/events/SceneWatcherEvent.h"

using platform::MovieClip;
using platform::Player;
using verdigrove::core::SceneWatcher;
using verdigrove::core::events::SceneWatcherEvent;

namespace {

// The five event types record subscribes to; the expected lists show that within one tick they
// arrive as next frame, second frame, target frame, label, end.
const char* const kTypes[] = {SceneWatcherEvent::NEXT_FRAME_REACHED, SceneWatcherEvent::SF_REACHED,
                              SceneWatcherEvent::TARGET_FRAME_REACHED, SceneWatcherEvent::LABEL_REACHED,
                              SceneWatcherEvent::END_REACHED};

class SceneWatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resetting on both sides keeps registry indexes and the player's state independent of
        // earlier tests.
        Player::reset();
        SceneWatcher::resetInstances();
    }
    void TearDown() override {
        SceneWatcher::resetInstances();
        Player::reset();
    }

    // A clip on the stage, past the tick in which a new clip shows its frame 1.
    static std::shared_ptr<MovieClip> clip(int frames, const std::vector<std::pair<std::string, int>>& labels,
                                           const std::vector<int>& stops = {}) {
        platform::MovieBuilder b;
        auto& t = b.timeline();
        // Every clip holds one 10 × 10 red rectangle; labels and stops are added on top, with
        // frame numbers counted from 1.
        t.frames(frames).rect(0, 0, 10, 10, 0xFF0000);
        for (const auto& [name, frame] : labels)
            t.label(name, frame);
        for (int f : stops)
            t.stop(f);
        auto c = platform::SymbolLibrary::instance().instantiateRoot(b.build());
        Player::instance().stage().addChild(c);
        // This tick belongs to set-up, not to the fixture's counter, so the first counted tick
        // starts with the clip already on frame 1.
        Player::instance().tick();
        return c;
    }

    // Every event the watcher sends, as "tick:type"; ticks count from the watch.
    void record(const std::shared_ptr<SceneWatcher>& w) {
        for (const char* type : kTypes) {
            // Each listener stamps the event with the counter at dispatch time, so an event sent
            // synchronously by a gotoAndStop between ticks carries the number of the last tick
            // run.
            w->addEventListener(type, platform::Listener([this](platform::Event& e) {
                                    events.push_back(platform::cat(ticks, ":", e.type()));
                                }));
        }
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The counter rises before the player ticks, so events during the first tick after
            // watch are stamped 1.
            ++ticks;
            Player::instance().tick();
        }
    }

    int ticks = 0;
    std::vector<std::string> events;
};

// The clip rests on "five" when watched, so tick 1 reports that label; play reaches frame 6 on
// tick 2, where "six" meets the two frame events, and frame 20 fourteen ticks later, at tick 16.
TEST_F(SceneWatcherTest, LabelsSecondTickNextFrameAndEndOfAPlayingClip) {
    auto c = clip(20, {{"five", 5}, {"six", 6}}, {20});
    c->gotoAndStop(5);
    auto w = SceneWatcher::create();
    record(w);
    w->watch(c);
    EXPECT_EQ(w->timeline, c);
    tick();
    c->play();
    tick(20);  // on to frame 20, where it stops
    EXPECT_EQ(c->currentFrame(), 20);
    EXPECT_EQ(events,
              (std::vector<std::string>{"1:labelReached", "2:nextFrameReached", "2:secondFrameReached",
                                        "2:labelReached", "16:endFrameReached"}));
}

TEST_F(SceneWatcherTest, EventsOfOneTickComeInTheirFixedOrder) {
    // Playing from frame 1, this 3-frame clip reaches frame 3 on tick 2, the same tick as the
    // next-frame and second-frame events, so all five types fall into one tick and their order is
    // checked.
    auto c = clip(3, {{"last", 3}}, {3});
    auto w = SceneWatcher::create();
    w->targetFrame = 3;
    record(w);
    w->watch(c);
    tick(4);
    EXPECT_EQ(events,
              (std::vector<std::string>{"2:nextFrameReached", "2:secondFrameReached", "2:targetFrameReached",
                                        "2:labelReached", "2:endFrameReached"}));
}

// Standing on target frame 1 at watch is not an arrival; only leaving for frame 4 and coming back
// is, and three further ticks on frame 1 add nothing.
TEST_F(SceneWatcherTest, TargetFrameIsReportedOncePerArrival) {
    auto c = clip(10, {});
    c->gotoAndStop(1);
    auto w = SceneWatcher::create();
    w->targetFrame = 1;
    record(w);
    w->watch(c);
    tick(2);  // standing on frame 1 from the start: no arrival
    c->gotoAndStop(4);
    tick();
    c->gotoAndStop(1);  // the jump's own frame ends with an "exitFrame": the arrival is seen there
    tick(3);
    EXPECT_EQ(events, (std::vector<std::string>{"2:nextFrameReached", "2:secondFrameReached",
                                                "3:targetFrameReached"}));
}

// Five ticks on "idle" give one labelReached, stamped 1, and no repeat.
TEST_F(SceneWatcherTest, AClipRestingOnALabelReportsItOnce) {
    auto c = clip(10, {{"idle", 4}});
    c->gotoAndStop("idle");
    auto w = SceneWatcher::create();
    record(w);
    w->watch(c);
    tick(5);
    EXPECT_EQ(events,
              (std::vector<std::string>{"1:labelReached", "2:nextFrameReached", "2:secondFrameReached"}));
}

// With a stop on frame 1 the clip does not advance; nextFrame called after tick 3 yields a
// nextFrameReached stamped 5.
TEST_F(SceneWatcherTest, NextFrameAsksForAnotherNextFrameEventTwoTicksLater) {
    auto c = clip(10, {}, {1});
    auto w = SceneWatcher::create();
    record(w);
    w->watch(c);
    tick(3);
    w->nextFrame();
    tick(5);
    EXPECT_EQ(events,
              (std::vector<std::string>{"2:nextFrameReached", "2:secondFrameReached", "5:nextFrameReached"}));
}

// Watching b at tick 3 sends secondFrameReached again two ticks later, at 5, but no second
// nextFrameReached.
TEST_F(SceneWatcherTest, WatchingAgainRestartsTheTickCountButNotTheFirstNextFrame) {
    auto a = clip(10, {}, {1});
    auto b = clip(10, {}, {1});
    auto w = SceneWatcher::create();
    record(w);
    w->watch(a);
    tick(3);
    w->watch(b);
    tick(3);
    EXPECT_EQ(events, (std::vector<std::string>{"2:nextFrameReached", "2:secondFrameReached",
                                                "5:secondFrameReached"}));
}

// The end listener stops the clip and destroys the watcher, which keeps its timeline through that
// tick, clears it on the next one and then stays silent when the clip jumps to "a".
TEST_F(SceneWatcherTest, DestroyFromAListenerFinishesTheTickAndReleasesAtTheNextExitFrame) {
    auto c = clip(5, {{"a", 2}, {"b", 5}}, {5});
    auto w = SceneWatcher::create();
    record(w);
    // Added after the recorders, so the end is recorded before the watcher ends itself.
    w->addEventListener(SceneWatcherEvent::END_REACHED, platform::Listener([](platform::Event& e) {
                            auto& event = dynamic_cast<SceneWatcherEvent&>(e);
                            event.sceneWatcher()->timeline->stop();
                            event.sceneWatcher()->destroy();
                        }));
    w->watch(c);
    tick(4);  // frames 2..5: the end at tick 4
    EXPECT_EQ(events.back(), "4:endFrameReached");
    EXPECT_EQ(w->timeline, c) << "kept until the next exitFrame";
    tick();
    EXPECT_EQ(w->timeline, nullptr);
    const size_t seen = events.size();
    c->gotoAndStop("a");
    tick(3);
    EXPECT_EQ(events.size(), seen);
}

// The destroying listener is added before the recorders, yet the recorder behind it and the same
// tick's secondFrameReached still run; nothing follows from tick 3. Label "two" on frame 2 is
// reached at tick 1.
TEST_F(SceneWatcherTest, DestroyDuringADispatchLetsTheRestOfThatTickRun) {
    auto c = clip(10, {{"two", 2}});
    auto w = SceneWatcher::create();
    w->addEventListener(SceneWatcherEvent::NEXT_FRAME_REACHED, platform::Listener([](platform::Event& e) {
                            dynamic_cast<SceneWatcherEvent&>(e).sceneWatcher()->destroy();
                        }));
    record(w);
    w->watch(c);
    tick(4);
    EXPECT_EQ(events,
              (std::vector<std::string>{"1:labelReached", "2:nextFrameReached", "2:secondFrameReached"}));
}

// Calling destroy before any watch does not throw and leaves timeline null through later ticks.
TEST_F(SceneWatcherTest, DestroyOnAWatcherThatNeverWatched) {
    auto w = SceneWatcher::create();
    EXPECT_NO_THROW(w->destroy());
    tick(2);
    EXPECT_EQ(w->timeline, nullptr);
}

// The registry keeps weak entries, yet the watcher still sends events after its last local
// shared_ptr leaves scope; only destroy plus one tick lets it expire, and its entry stays in the
// vector.
TEST_F(SceneWatcherTest, WatchersLiveUntilReleasedWithoutAnOwner) {
    auto c = clip(10, {{"three", 3}});
    {
        auto w = SceneWatcher::create();
        record(w);
        w->watch(c);
    }
    ASSERT_EQ(SceneWatcher::instances.size(), 1u);
    tick(2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"2:nextFrameReached", "2:secondFrameReached", "2:labelReached"}));
    SceneWatcher::instances[0].lock()->destroy();
    tick();
    EXPECT_TRUE(SceneWatcher::instances[0].expired()) << "released and held by nobody";
    EXPECT_EQ(SceneWatcher::instances.size(), 1u);
}

// Unlike destroy from a listener, destroyAll leaves both entries expired at once, with no tick
// between, and neither watcher sends anything afterwards.
TEST_F(SceneWatcherTest, DestroyAllEndsEveryWatcherAndClearsItsEntry) {
    auto c = clip(10, {});
    auto w1 = SceneWatcher::create();
    auto w2 = SceneWatcher::create();
    record(w1);
    record(w2);
    w1->watch(c);
    w2->watch(c);
    SceneWatcher::destroyAll();
    EXPECT_TRUE(SceneWatcher::instances[0].expired());
    EXPECT_TRUE(SceneWatcher::instances[1].expired());
    tick(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(w1->timeline, nullptr);
    EXPECT_EQ(w2->timeline, nullptr);

    // A second pass passes over the cleared entries and reaches the newer watcher.
    auto w3 = SceneWatcher::create();
    record(w3);
    w3->watch(c);
    SceneWatcher::destroyAll();
    tick(3);
    EXPECT_TRUE(events.empty());
    // Cleared entries are not erased, so three entries remain after the second pass.
    EXPECT_EQ(SceneWatcher::instances.size(), 3u);
}

TEST_F(SceneWatcherTest, AListenerErrorLeavesTheRestOfThatTickUndone) {
    auto c = clip(10, {}, {1});
    auto w = SceneWatcher::create();
    w->addEventListener(SceneWatcherEvent::NEXT_FRAME_REACHED, platform::Listener([](platform::Event&) {
                            throw platform::Error("listener failed");
                        }));
    record(w);
    w->watch(c);
    // The capture starts before the ticks so it catches the logged message; the exception does not
    // escape Player::tick, since the test reaches its checks.
    platform::LogCapture log;
    tick(3);
    EXPECT_TRUE(events.empty()) << "neither the recorder behind it nor the second-frame event";
    EXPECT_TRUE(log.contains("listener failed"));
}

// The event neither bubbles nor is cancelable, and clone returns a SceneWatcherEvent with the same
// type string and the same watcher, through which the watched timeline is still reachable.
TEST_F(SceneWatcherTest, EventCarriesItsWatcherAndClonesAsItself) {
    auto c = clip(10, {});
    auto w = SceneWatcher::create();
    w->watch(c);
    SceneWatcherEvent e(SceneWatcherEvent::LABEL_REACHED, w);
    EXPECT_FALSE(e.bubbles());
    EXPECT_FALSE(e.cancelable());
    auto copy = e.clone();
    auto* typed = dynamic_cast<SceneWatcherEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "labelReached");
    EXPECT_EQ(typed->sceneWatcher(), w);
    EXPECT_EQ(typed->sceneWatcher()->timeline, c);
}

}  // namespace

namespace {

// Watched on frame 2 and played, the clip reaches "one" on frame 3 in tick 1; the listener's jump
// to frame 6 reports "two" from inside that dispatch, neither label repeats, and the clip stays
// stopped on 6.
TEST_F(SceneWatcherTest, AListenerJumpingTheClipReentersTheWatcherAndEachLabelIsReportedOnce) {
    auto c = clip(10, {{"one", 3}, {"two", 6}});
    c->gotoAndStop(2);
    auto w = SceneWatcher::create();
    std::vector<std::string> labels;
    w->addEventListener(SceneWatcherEvent::LABEL_REACHED, platform::Listener([&](platform::Event&) {
                            labels.push_back(*c->currentFrameLabel());
                            // Its nested frame ends with an "exitFrame" that the watcher sees first.
                            if (c->currentFrame() == 3) c->gotoAndStop(6);
                        }));
    w->watch(c);
    c->play();
    tick(3);
    EXPECT_EQ(labels, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(c->currentFrame(), 6);
    w->destroy();
}

}  // namespace
