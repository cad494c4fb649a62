/*
 * Tests the frame cycle by what a gotoAndStop or gotoAndPlay jump does inside a tick, a tap
 * handler, a frameConstructed listener and a frame script. record() attaches a listener that
 * appends a name to trace, and optionally runs extra code, on each event; watcher sprites that are
 * never added to the stage observe frameConstructed, exitFrame and enterFrame. SetUp resets Player
 * and SymbolLibrary, puts the 3-frame clip, stopped, and the playing 5-frame clip on the stage.
 * TearDown removes every recorded listener so that no lambda capturing the fixture outlives it.
 * addFrameScript takes a 0-based index, while currentFrame() and goto numbers are 1-based.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

// The runtime's frame semantics, each rule as the trace of events it produces.
namespace platform {
namespace {

// A 3-frame clip with a child "a" on frame 1 only and "b" from frame 2 on.
std::shared_ptr<const MovieDefinition> threeFrameMovie() {
    MovieBuilder b("frames.movie.json");
    b.symbol("dot").rect(0, 0, 10, 10, 0xFFFFFF);
    b.timeline().frames(3);
    // frames(1, 1) places "a" on frame 1 only, and frames(2, 3) gives "b" frames 2 through 3.
    b.timeline().place("a", "dot").frames(1, 1);
    b.timeline().place("b", "dot").frames(2, 3);
    return b.build();
}

std::shared_ptr<const MovieDefinition> fiveFrameMovie() {
    MovieBuilder b("five.movie.json");
    b.timeline().frames(5).rect(0, 0, 5, 5, 0x0000FF);
    return b.build();
}

// The clip under test, stopped on frame 1, and a playing 5-frame clip "other" beside it.
class FrameCycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        SymbolLibrary::instance().clear();
        clip = SymbolLibrary::instance().instantiateRoot(threeFrameMovie());
        other = SymbolLibrary::instance().instantiateRoot(fiveFrameMovie());
        stage().addChild(clip);
        stage().addChild(other);
        // Stopped, so only the tests' explicit jumps move this clip, while "other" keeps advancing
        // on each tick.
        clip->stop();
    }
    void TearDown() override {
        // Each listener captures this, so it must be removed before the fixture dies; the stage
        // and the clips can outlive the test.
        for (auto& [d, type, l] : listeners)
            d->removeEventListener(type, l);
        SymbolLibrary::instance().clear();
    }

    static Stage& stage() { return Player::instance().stage(); }

    // Records `name` (and what `extra` adds) on each event of `type` at `dispatcher`.
    void record(const std::shared_ptr<EventDispatcher>& dispatcher, const std::string& type,
                const std::string& name, std::function<void()> extra = {}) {
        // The same Listener object is stored in listeners so that TearDown can pass it to
        // removeEventListener.
        Listener l([this, name, extra](Event&) {
            trace.push_back(name);
            if (extra) extra();
        });
        dispatcher->addEventListener(type, l);
        listeners.emplace_back(dispatcher, type, l);
    }
    std::shared_ptr<Sprite> watcher() {
        auto w = std::make_shared<Sprite>();
        // Kept in watchers so the sprite lives for the whole test.
        watchers.push_back(w);
        return w;
    }

    std::shared_ptr<MovieClip> clip;
    std::shared_ptr<MovieClip> other;
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<Sprite>> watchers;
    std::vector<std::tuple<std::shared_ptr<EventDispatcher>, std::string, Listener>> listeners;
};

using Trace = std::vector<std::string>;

TEST_F(FrameCycleTest, AJumpFromATapHandlerRunsANestedFrameBeforeItReturns) {
    for (int i = 1; i <= 3; ++i) {
        // Three watchers, so each broadcast event appears three times in a row in trace.
        auto w = watcher();
        record(w, Event::FRAME_CONSTRUCTED, "frameConstructed");
        record(w, Event::EXIT_FRAME, "exitFrame");
        record(w, Event::ENTER_FRAME, "enterFrame");
    }
    // Index 1 is frame 2, the jump's target.
    clip->addFrameScript(1, [this] { trace.push_back("script 2"); });
    // A 100 by 100 square at the origin, so a touch at (50, 50) lands on it.
    auto hit = std::make_shared<Sprite>();
    hit->graphics().beginFill(0xFF0000);
    hit->graphics().drawRect(0, 0, 100, 100);
    stage().addChild(hit);
    // Read before both ticks: "other" is new, so it shows its first frame for the whole first tick
    // and moves only on the second, ending at otherFrame + 1.
    const int otherFrame = other->currentFrame();
    record(hit, "click", "click", [this] {
        clip->gotoAndStop(2);
        trace.push_back("after jump");
    });
    Player::instance().touch().begin(1, 50, 50);
    Player::instance().tick();
    // Drops the first tick's events; the click fires on touch end, in the second tick.
    trace.clear();
    Player::instance().touch().end(1, 50, 50);
    Player::instance().tick();
    // The jump runs a whole nested frame before gotoAndStop returns: three frameConstructed, the
    // frame-2 script, three exitFrame, then the handler's "after jump".
    const Trace expected{"click",     "frameConstructed", "frameConstructed", "frameConstructed", "script 2",
                         "exitFrame", "exitFrame",        "exitFrame",        "after jump"};
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + static_cast<long>(expected.size())), expected);
    // No "enterFrame" inside the jump, and no other playhead moved there: the tick's own advance
    // comes after, once.
    EXPECT_EQ(trace[expected.size()], "enterFrame");
    EXPECT_EQ(other->currentFrame(), otherFrame + 1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(FrameCycleTest, AJumpPlacesAndRemovesChildrenAndRunsNewChildrensFirstFrameInside) {
    auto w = watcher();
    std::vector<std::string> seen;
    // Records which children exist when the frame is constructed: "-b" means "a" is gone and "b"
    // is placed.
    record(w, Event::FRAME_CONSTRUCTED, "frameConstructed", [&] {
        seen.push_back(std::string(clip->getChildByName("a") ? "a" : "-") +
                       (clip->getChildByName("b") ? "b" : "-"));
    });
    clip->gotoAndStop(2);
    EXPECT_EQ(seen, std::vector<std::string>{"-b"});
    // A jump to the frame already shown runs the nested frame, without the frame's script again.
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    clip->gotoAndStop(2);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(runs, 0);
    // Leaving for frame 1 and coming back makes frame 2 new again, so its script runs exactly
    // once.
    clip->gotoAndStop(1);
    clip->gotoAndStop(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameCycleTest, AJumpInsideAFrameConstructedListenerReentersItOnce) {
    auto w = watcher();
    int entries = 0, depth = 0, deepest = 0;
    // The frame-1 listener jumps to 2, which dispatches frameConstructed again while the first
    // call is still running, so depth reaches 2; the inner call sees frame 2 and does not jump,
    // giving 2 entries.
    record(w, Event::FRAME_CONSTRUCTED, "frameConstructed", [&] {
        ++entries;
        ++depth;
        deepest = std::max(deepest, depth);
        if (clip->currentFrame() == 1) clip->gotoAndStop(2);
        --depth;
    });
    clip->gotoAndStop(1);  // the outer nested frame; its listener jumps on to 2
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(FrameCycleTest, JumpsNestedWithoutEndAreCutOffWithALogLine) {
    auto w = watcher();
    int entries = 0;
    record(w, Event::FRAME_CONSTRUCTED, "frameConstructed", [&] {
        ++entries;
        // Each nested frame flips to the other frame, so the nesting would never end without the
        // cap.
        clip->gotoAndStop(clip->currentFrame() == 1 ? 2 : 1);
    });
    LogCapture log;
    clip->gotoAndStop(2);
    EXPECT_TRUE(log.contains("frames nested more than 32 deep"));
    // Each entry is one nested frame, up to kMaxNestedFrames, and the depth counter unwinds to 0
    // afterward.
    EXPECT_EQ(entries, Player::kMaxNestedFrames);
    EXPECT_EQ(Player::instance().nestedFrameDepth(), 0);
}

TEST_F(FrameCycleTest, AJumpFromTheClipsOwnFrameScriptIsQueuedAndTheLastOneWins) {
    std::vector<std::string> runs;
    // Frame 1's script jumps twice, and neither jump takes effect while the script is running.
    clip->addFrameScript(0, [&] {
        clip->gotoAndStop(2);
        runs.push_back("1 after first jump at " + std::to_string(clip->currentFrame()));
        clip->gotoAndStop(3);
    });
    clip->addFrameScript(1, [&] { runs.push_back("2"); });
    clip->addFrameScript(2, [&] { runs.push_back("3"); });
    // Runs "2"; gotoAndStop(1) then runs frame 1's script, which still sees frame 1 after its
    // first jump. Its second jump replaces the queued one, so only frame 3's script runs
    // afterward.
    clip->gotoAndPlay(2);
    clip->gotoAndStop(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"2", "1 after first jump at 1", "3"}));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(FrameCycleTest, FrameNumbersAreClampedAndUnknownLabelsThrow) {
    struct Case {
        int asked, shown;
    };
    // Numbers above the 3 frames clamp to 3, and 0 or below clamp to 1; gotoAndPlay clamps the
    // same way and leaves the clip playing, and stop() resets that before the next case.
    for (const Case& c : {Case{999, 3}, Case{4, 3}, Case{0, 1}, Case{-5, 1}, Case{2, 2}}) {
        clip->gotoAndStop(c.asked);
        EXPECT_EQ(clip->currentFrame(), c.shown) << c.asked;
        clip->gotoAndPlay(c.asked);
        EXPECT_EQ(clip->currentFrame(), c.shown) << c.asked;
        EXPECT_TRUE(clip->isPlaying());
        clip->stop();
    }
    // An unknown label throws ArgumentError instead of clamping.
    EXPECT_THROW(clip->gotoAndStop("nowhere"), ArgumentError);
}

TEST_F(FrameCycleTest, ChildrenOfTheNextFrameArriveAfterEnterFrame) {
    Player::instance().tick();  // a new clip shows its frame 1 for a whole tick
    std::vector<std::string> seen;
    auto children = [&] {
        return std::to_string(clip->currentFrame()) + ":" + (clip->getChildByName("a") ? "a" : "-") +
               (clip->getChildByName("b") ? "b" : "-");
    };
    // Taken before the tick, because "a" leaves the clip when it moves to frame 2.
    auto a = clip->getChildByName("a");
    record(a, Event::REMOVED, "removed", [&] { seen.push_back("removed " + children()); });
    auto w = watcher();
    record(w, Event::ENTER_FRAME, "enterFrame", [&] { seen.push_back("enterFrame " + children()); });
    record(w, Event::FRAME_CONSTRUCTED, "frameConstructed",
           [&] { seen.push_back("frameConstructed " + children()); });
    clip->play();
    // A listener on the stage sees ADDED for the clip's children, and keeps only the event whose
    // target is "b".
    stage().addEventListener(Event::ADDED, Listener([&](Event& e) {
                                 if (e.target() == clip->getChildByName("b").get())
                                     seen.push_back("added " + children());
                             }),
                             true);
    Player::instance().tick();
    // "a" leaves while the clip is still on frame 1; enterFrame already sees frame 2 but neither
    // child; "b" arrives next, and frameConstructed sees it placed.
    EXPECT_EQ(seen, (std::vector<std::string>{"removed 1:a-", "enterFrame 2:--", "added 2:-b",
                                              "frameConstructed 2:-b"}));
}

}  // namespace
}  // namespace platform
