/*
 * Exercises MovieClip's timeline behaviour on the scene movie from SceneMovie.h: labels, jumps,
 * playback by Player ticks, placement lifetimes, frame scripts and display-list events. Each test
 * gets a freshly instantiated root clip that sits on the stage, so Player ticks reach it and stage
 * events fire. Tests drive the clip in two ways. Direct goto calls are expected to take effect
 * before they return. Player::tick and run advance playing clips one frame per tick.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SceneMovie.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {
namespace {

class MovieClipTest : public ::testing::Test {
  protected:
    // Reset and clear come before the root is built, so nothing staged or registered by an earlier
    // test carries over into this one.
    void SetUp() override {
        Player::reset();
        SymbolLibrary::instance().clear();
        clip = SymbolLibrary::instance().instantiateRoot(test::sceneMovie());
        Player::instance().stage().addChild(clip);
    }
    void TearDown() override { SymbolLibrary::instance().clear(); }

    // Looks a child up by instance name and casts it to MovieClip. It returns null when the
    // current frame has no child of that name, and also when the child is not a MovieClip.
    std::shared_ptr<MovieClip> child(const std::string& name) const {
        return std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(name));
    }

    std::shared_ptr<MovieClip> clip;
};

// The label table keeps list order and both "walk" entries, but a label jump resolves to the first
// one.
TEST_F(MovieClipTest, LabelTableKeepsDuplicatesAndJumpsGoToTheFirst) {
    const std::vector<FrameLabel> expected{
        {"start", 2}, {"walk", 5}, {"walk", 9}, {"rest", 20}, {"restend", 25}};
    EXPECT_EQ(clip->currentLabels(), expected);

    // The game's own table, filled in list order, ends on the later frame.
    std::map<std::string, int> table;
    for (const auto& l : clip->currentLabels())
        table[l.name] = l.frame;
    EXPECT_EQ(table["walk"], 9);

    // The map above holds 9 for "walk", yet the jump lands on frame 5, the first matching entry.
    clip->gotoAndStop("walk");
    EXPECT_EQ(clip->currentFrame(), 5);

    struct Case {
        int frame;
        std::optional<std::string> frameLabel, label;
    };
    // currentFrameLabel is set only on a frame that carries a label. currentLabel is the nearest
    // label at or before the frame. Frame 19 lies after "walk" at 9 and before "rest" at 20, so it
    // reads "walk". Frame 1 precedes every label, so both are empty.
    for (const Case& c : std::vector<Case>{{1, std::nullopt, std::nullopt},
                                           {2, "start", "start"},
                                           {4, std::nullopt, "start"},
                                           {9, "walk", "walk"},
                                           {19, std::nullopt, "walk"},
                                           {20, "rest", "rest"},
                                           {30, std::nullopt, "restend"}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel) << "frame " << c.frame;
        EXPECT_EQ(clip->currentLabel(), c.label) << "frame " << c.frame;
    }
}

// On frame 1 there is no "run", whose placement covers 2-30. button5 was placed without a frame
// range and is already there.
TEST_F(MovieClipTest, JumpsTakeEffectInsideTheCallWithTheChildrenOfTheTargetFrame) {
    EXPECT_EQ(clip->totalFrames(), 30);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->getChildByName("run"), nullptr);
    EXPECT_NE(clip->getChildByName("button5"), nullptr);

    clip->gotoAndStop("start");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    ASSERT_NE(child("run"), nullptr);
    EXPECT_EQ(child("run")->x(), 100);

    // Frame 15 is the ghost's keyframe, so x and alpha come from the key (300 and 0.5), not from
    // the first state at x 200.
    clip->gotoAndPlay(15);
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_TRUE(clip->isPlaying());
    ASSERT_NE(child("ghost"), nullptr);
    EXPECT_EQ(child("ghost")->x(), 300);
    EXPECT_EQ(child("ghost")->alpha(), 0.5);

    // Stacking follows the order of placement, whatever order the frames brought them in.
    std::vector<std::string> names;
    for (const auto& c : clip->children())
        names.push_back(c->name());
    // run is placed first in the builder although it appears only from frame 2, and ghost only
    // from frame 10. button5 and button8 are already on frame 1 yet stack after them.
    EXPECT_EQ(names, (std::vector<std::string>{"run", "ghost", "button5", "button8"}));

    // Going back to frame 1 takes away both clips whose placements start later.
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("run"), nullptr);
    EXPECT_EQ(clip->getChildByName("ghost"), nullptr);
}

// Frame 7 is chosen so any move caused by a failed jump would show. Neither the frame nor the
// stopped state may change.
TEST_F(MovieClipTest, UnknownLabelsThrowTheRuntimeErrorAndChangeNothing) {
    clip->gotoAndStop(7);
    struct Case {
        std::function<void()> jump;
        std::string message;
    };
    const std::vector<Case> cases{
        {[&] { clip->gotoAndStop("nowhere"); },
         "Error #2109: Frame label nowhere not found in scene Scene 1."},
        {[&] { clip->gotoAndPlay("nowhere"); },
         "Error #2109: Frame label nowhere not found in scene Scene 1."},
    };
    for (const auto& c : cases) {
        try {
            c.jump();
            // Reached only when the jump returned normally, which counts as a failure here.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.errorID(), 2109);
        }
        // Checked after each case, so the gotoAndPlay case must not start playing either.
        EXPECT_EQ(clip->currentFrame(), 7);
        EXPECT_FALSE(clip->isPlaying());
    }
}

// From 29, one tick reaches the last frame, 30. The next tick wraps to 1 and the clip keeps
// playing. Frame 1 has no "run", and the tick after that puts it back on frame 2.
TEST_F(MovieClipTest, PlayingWrapsFromTheLastFrameToTheFirst) {
    clip->gotoAndPlay(29);
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 30);
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->getChildByName("run"), nullptr);
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_NE(clip->getChildByName("run"), nullptr);
}

TEST_F(MovieClipTest, AChildPlacedOnFramesTenToTwentyExistsOnlyThereAndStaysTheSameInstance) {
    clip->gotoAndPlay(8);
    // seen is indexed by frame number, so 32 slots hold frames up to 31 with no offset. Fourteen
    // ticks from 8 would reach 22, but the stop holds the clip at 20, so the later ticks keep
    // rewriting slot 20.
    std::vector<DisplayObject*> seen(32, nullptr);
    seen[8] = clip->getChildByName("ghost").get();
    for (int i = 0; i < 14; ++i) {
        Player::instance().tick();
        seen[static_cast<size_t>(clip->currentFrame())] = clip->getChildByName("ghost").get();
    }
    // The stop action on frame 20 parks the clip there; step on by hand.
    EXPECT_EQ(clip->currentFrame(), 20);
    clip->gotoAndStop(21);
    seen[21] = clip->getChildByName("ghost").get();

    // Slots 8 and 9 are before the placement. Slots 10 to 20 must all hold the same pointer, and
    // slot 21, after the placement, must be empty.
    EXPECT_EQ(seen[8], nullptr);
    EXPECT_EQ(seen[9], nullptr);
    ASSERT_NE(seen[10], nullptr);
    for (int f = 11; f <= 20; ++f)
        EXPECT_EQ(seen[static_cast<size_t>(f)], seen[10]) << "frame " << f;
    EXPECT_EQ(seen[21], nullptr);
}

// A property set by code survives later keyframes of the same placement. Untouched properties
// still follow the timeline.
TEST_F(MovieClipTest, PropertiesSetByCodeWinOverLaterKeyframes) {
    clip->gotoAndStop(12);
    auto ghost = child("ghost");
    ghost->setX(999);
    ghost->gotoAndStop(3);  // its own playhead is kept too

    clip->gotoAndStop(16);  // keyframe at 15: x 300, alpha 0.5
    ASSERT_EQ(child("ghost"), ghost);
    EXPECT_EQ(ghost->x(), 999);
    EXPECT_EQ(ghost->alpha(), 0.5);  // not touched by code: the timeline still drives it
    EXPECT_EQ(ghost->currentFrame(), 3);

    // A new instance of the placement starts from the timeline again.
    clip->gotoAndStop(5);
    // Leaving through frame 5, before the placement's first frame 10, ends the placement.
    // Returning to 16 therefore builds a new instance, with the keyframe's x of 300.
    clip->gotoAndStop(16);
    EXPECT_NE(child("ghost"), ghost);
    EXPECT_EQ(child("ghost")->x(), 300);
}

// After removeChild, jumps within 10-20 do not bring the ghost back. A jump to 25, past the
// placement, ends it, and the next entry to 14 places it anew.
TEST_F(MovieClipTest, AChildRemovedByCodeStaysAwayUntilItsPlacementEnds) {
    clip->gotoAndStop(12);
    auto ghost = child("ghost");
    clip->removeChild(ghost);
    clip->gotoAndStop(14);
    EXPECT_EQ(clip->getChildByName("ghost"), nullptr);
    clip->gotoAndStop(25);
    clip->gotoAndStop(14);
    EXPECT_NE(clip->getChildByName("ghost"), nullptr);
}

TEST_F(MovieClipTest, StopActionRunsWhenPlayingIntoTheFrameAndOnJumps) {
    bool playingAtEnterFrame = false;
    // The probe is not on the stage, yet the assertion below needs its ENTER_FRAME listener to run
    // during the tick. It records whether the clip was still playing at that point.
    auto probe = std::make_shared<Sprite>();
    probe->addEventListener(Event::ENTER_FRAME, [&](Event&) { playingAtEnterFrame = clip->isPlaying(); });

    clip->gotoAndPlay(19);
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_TRUE(playingAtEnterFrame);  // the action runs at step 6, after enterFrame
    EXPECT_FALSE(clip->isPlaying());
    // A further tick leaves the stopped clip on frame 20.
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 20);

    clip->gotoAndPlay(5);
    clip->gotoAndPlay("rest");  // a jump runs the target frame's actions at once
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_FALSE(clip->isPlaying());

    clip->play();  // play on from the stop frame: it is not entered again
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 21);
}

TEST_F(MovieClipTest, FrameScriptsRunOnEntryNotOnAJumpToTheFrameAlreadyShown) {
    std::vector<int> runs;
    // addFrameScript takes a zero-based index: script 24 runs on frame 25, as the recorded frame
    // numbers show.
    clip->addFrameScript(24, [&] { runs.push_back(clip->currentFrame()); });
    clip->gotoAndPlay(23);
    Player::instance().run(3);  // 24, 25, 26
    EXPECT_EQ(runs, std::vector<int>{25});
    // The first jump, from 26 to 25, enters the frame and runs the script. The repeat jump targets
    // the frame already shown and adds no entry.
    clip->gotoAndStop(25);
    clip->gotoAndStop(25);
    EXPECT_EQ(runs, (std::vector<int>{25, 25}));

    // An error in a script run by the player is logged; the frame cycle goes on.
    clip->addFrameScript(24, [] { throw Error("broken script"); });
    LogCapture log;
    // gotoAndPlay(24) shows frame 24, so the next tick enters 25 and runs the throwing script. The
    // tick after it still advances to 26.
    clip->gotoAndPlay(24);
    Player::instance().tick();
    EXPECT_TRUE(log.contains("broken script"));
    Player::instance().tick();
    EXPECT_EQ(clip->currentFrame(), 26);
    // On a jump it is logged as well: the jump's nested frame runs it.
    LogCapture jumpLog;
    EXPECT_NO_THROW(clip->gotoAndStop(25));
    EXPECT_TRUE(jumpLog.contains("broken script"));
}

TEST_F(MovieClipTest, NestedClipsPlayWhileTheParentStandsStill) {
    clip->gotoAndStop("start");
    auto run = child("run");
    run->gotoAndPlay("01-z-01-do-05");
    // Jumping to the label at 10 and running 5 ticks gives 15 for the nested clip. The stopped
    // parent stays on 2 and keeps the same instance.
    Player::instance().run(5);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(run->currentFrame(), 15);
    EXPECT_EQ(child("run"), run);
}

// Entering frame 10 places the ghost at its own frame 1 without advancing it in the same tick. The
// next tick moves it to 2, and three more would reach 5, which in a 4-frame symbol wraps to 1.
TEST_F(MovieClipTest, ANewlyPlacedClipShowsItsFirstFrameForAWholeTick) {
    clip->gotoAndPlay(9);
    Player::instance().tick();
    auto ghost = child("ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->currentFrame(), 1);
    Player::instance().tick();
    EXPECT_EQ(ghost->currentFrame(), 2);
    Player::instance().run(3);
    EXPECT_EQ(ghost->currentFrame(), 1);  // a 4-frame clip wraps
}

// The listeners on the parent see events whose target is a child. Frame 12 adds run and ghost.
// Frame 22, past ghost's last frame 20, removes only ghost, with REMOVED before
// REMOVED_FROM_STAGE.
TEST_F(MovieClipTest, PlacingAndTakingAwaySendTheDisplayListEvents) {
    std::vector<std::string> events;
    clip->addEventListener(Event::ADDED, [&](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.target());
        // Every child of the new frame is in place before the first event.
        events.push_back("added " + target->name() + (clip->getChildByName("ghost") ? "" : " before ghost"));
    });
    clip->addEventListener(Event::REMOVED, [&](Event& e) {
        events.push_back("removed " + dynamic_cast<DisplayObject*>(e.target())->name());
    });
    clip->gotoAndStop(12);
    child("ghost")->addEventListener(Event::REMOVED_FROM_STAGE,
                                     [&](Event&) { events.push_back("ghost off stage"); });
    clip->gotoAndStop(22);
    EXPECT_EQ(events,
              (std::vector<std::string>{"added run", "added ghost", "removed ghost", "ghost off stage"}));
}

// nextFrame and prevFrame both stop playback. Two prevFrame calls from 2 stay at 1 rather than
// wrapping, and nextFrame on 30 stays at 30 and stops the clip that gotoAndPlay started.
TEST_F(MovieClipTest, NextAndPrevFrameStepAndStopAtTheEnds) {
    clip->play();
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_NE(clip->getChildByName("run"), nullptr);
    clip->prevFrame();
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay(30);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 30);
    EXPECT_FALSE(clip->isPlaying());
}

// lastJump starts at 0 and ticks leave it alone. Each jump takes its number from the count in
// Player::jumps, which all clips share, so a child's jump numbers above its parent's earlier jump.
TEST_F(MovieClipTest, JumpsAreNumberedInTheOrderTheyAreMade) {
    EXPECT_EQ(clip->lastJump(), 0u);
    Player::instance().run(2);
    EXPECT_EQ(clip->lastJump(), 0u) << "playing on is no jump";

    clip->gotoAndStop(5);
    const uint64_t first = clip->lastJump();
    auto run = child("run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(first, Player::instance().jumps());
    run->gotoAndPlay(3);
    EXPECT_GT(run->lastJump(), first);
    EXPECT_EQ(clip->lastJump(), first) << "another clip's jump leaves this clip's number";
    clip->gotoAndStop(5);
    EXPECT_GT(clip->lastJump(), run->lastJump()) << "a jump to the frame shown counts too";

    // A jump from the clip's own frame script is numbered when it is made, after the script.
    uint64_t duringScript = 0;
    // Index 9 is frame 10, so gotoAndPlay(10) runs this script, which jumps on to 20. The number
    // seen inside the script must be lower than the clip's final lastJump, and that final value
    // must equal the player's count.
    clip->addFrameScript(9, [&] {
        clip->gotoAndStop(20);
        duringScript = clip->lastJump();
    });
    clip->gotoAndPlay(10);
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_LT(duringScript, clip->lastJump());
    EXPECT_EQ(clip->lastJump(), Player::instance().jumps());
}

// The tween runs from (0,0) on frame 1 to (100,50) on frame 11, ten steps. Frame 6 is 5/10 of the
// way, giving x 50 and y 25. Frame 8 is 7/10, giving x 70, while y was set by code and stays at
// -1.
TEST_F(MovieClipTest, TweenedKeyframesMoveLinearlyAndCodeTakesAPropertyOver) {
    MovieBuilder b;
    b.symbol("dot").rect(0, 0, 4, 4, 0);
    b.timeline().frames(11);
    b.timeline().place("dot", "dot").at(0, 0).tween().key({.frame = 11, .x = 100, .y = 50});
    auto movie = SymbolLibrary::instance().instantiateRoot(b.build());
    auto dot = movie->getChildByName("dot");
    movie->gotoAndStop(6);
    EXPECT_DOUBLE_EQ(dot->x(), 50);
    EXPECT_DOUBLE_EQ(dot->y(), 25);
    dot->setY(-1);
    movie->gotoAndStop(8);
    EXPECT_DOUBLE_EQ(dot->x(), 70);
    EXPECT_DOUBLE_EQ(dot->y(), -1);
}

// stopAll is started from a Sprite holder above the root clip and must also reach the nested run
// clip below it.
TEST_F(MovieClipTest, StopAllStopsClipsBelowSpritesToo) {
    clip->gotoAndPlay("start");
    auto holder = std::make_shared<Sprite>();
    holder->addChild(clip);
    child("run")->play();
    MovieClip::stopAll(*holder);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(child("run")->isPlaying());
}

}  // namespace
}  // namespace platform
