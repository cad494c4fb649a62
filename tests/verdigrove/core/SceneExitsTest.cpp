/*
 * Drives the scene's exit and walk protocol through a fixture world: each test gets a fresh
 * SceneWorld, loads the fixture movie, enters a scene, then feeds touches and frame ticks and
 * checks clip alpha, visibility, mouse flags, tweens, the captured log and the scene changes the
 * level records. ExitScene strings the pieces together the way a scene does: a walk in to "rest",
 * exits offered on arrival, and on a tap a blocked level, a blinking exit and a walk out. The
 * order of setup matters: populateRunArray must come before gotoRun or walkIn, or the walk throws
 * NullReferenceError.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/runtime/Player.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/SoundManager.h"

using platform::MovieClip;
using platform::Player;
using platform::Sprite;
using verdigrove::core::LevelScene;
using verdigrove::core::MouseManager;
using verdigrove::core::SoundManager;
using verdigrove::core::testing::linesStartingWith;
using verdigrove::core::testing::ProbeScene;
using verdigrove::core::testing::SceneFixtureMovies;
using verdigrove::core::testing::SceneWorld;

namespace {

// Stage points inside the two exits and on empty ground.
constexpr double EXIT_X5 = 850, EXIT_Y5 = 340, X8 = 100, Y8 = 340, EXIT_XG = 500, EXIT_YG = 560;

// A scene that follows the exit protocol: walks in to "rest", offers its exits there, walks out to
// scene 5 or 8 on a tap.
class ExitScene : public ProbeScene {
  public:
    // The base entry always runs. A call with moveToNextFrame true returns right after it, so only
    // a plain entry sets up the run clips, both exits, the walk in from "walkB" and the frame
    // handler.
    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        // Must come before walkIn, which goes through gotoRun and throws without the run clips.
        populateRunArray();
        initializeTravelButtons({findClip<Sprite>("button5"), findClip<Sprite>("button8")});
        walkIn("walkB", "rest");
        listen(platform::Event::FRAME_CONSTRUCTED, &ExitScene::frameHandler);
    }

    // fEnter runs only on a frame where frameStep() is true and the timeline is at "rest".
    // sceneFrameHandler runs on every frame either way; the protocol test expects exactly one
    // offer after five ticks.
    void frameHandler(platform::Event&) {
        if (frameStep()) {
            if (atLabel("rest")) fEnter();
        }
        sceneFrameHandler();
    }

    // Counts the offer, lets the exits react, binds a tap on each exit to its leave path and
    // registers hideTravelButtons as the touch-end handler.
    void fEnter() {
        ++offers;
        setTravelButtonsAllowed(true);
        aClick("button5", &ExitScene::button5Handler, 0);
        aClick("button8", &ExitScene::button8Handler, 0);
        aEnd(&ExitScene::hideTravelButtons);
    }

    void button5Handler() { leave("button5", "walkA", 5); }
    void button8Handler() { leave("button8", "walkB", 8); }

    // The click handlers come off first and setTravelButtonsAllowed(false) then shuts both exits.
    // blockButtons makes the level's click blocker catch later taps. rEnd drops the
    // hideTravelButtons handler, which would otherwise set the exit's alpha to 0 at once on touch
    // end, so the blink can show.
    void leave(const std::string& exit, const std::string& walk, int target) {
        rClick("button5");
        rClick("button8");
        setTravelButtonsAllowed(false);
        blinkTravelButton(clip<Sprite>(exit));
        levelAs()->blockButtons();
        rEnd(&ExitScene::hideTravelButtons);
        walkOut(walk, target);
    }

    // Read by the protocol test, which expects one offer per arrival at "rest".
    int offers = 0;
};

// TearDown destroys the world before the next test builds its own, so tweens, touches and
// singletons never carry over.
class SceneExitsTest : public ::testing::Test {
  protected:
    void SetUp() override { world = std::make_unique<SceneWorld>(); }
    void TearDown() override { world.reset(); }

    // loadMovie ticks once before the scene of type S is entered, so the fixture clips exist at
    // entry.
    template <class S = ProbeScene>
    std::shared_ptr<S> enterFixture() {
        world->loadMovie(SceneFixtureMovies::sceneMovie());
        return world->enter<S>();
    }

    // An offered pair of exits (the state after `travelButtonsAllowed` true).
    std::shared_ptr<ProbeScene> offeredExits() {
        // Exits are visible but at alpha 0 after this; the tests then reveal them by touch.
        auto scene = enterFixture();
        scene->initializeTravelButtons(
            {scene->findClip<Sprite>("button5"), scene->findClip<Sprite>("button8")});
        scene->setTravelButtonsAllowed(true);
        return scene;
    }

    // Pending delayed calls of a sound manager's member, by their delay in frames.
    static std::vector<double> soundCalls(const std::shared_ptr<SoundManager>& sounds) {
        // Keeps only delayed calls bound to this sound manager, so tweens on clips are not
        // counted. The delays come back in the order getAllTweens returns them.
        std::vector<double> delays;
        for (const auto& t : platform::TweenMax::getAllTweens()) {
            if (t->isDelayedCall() && t->function().boundObject() == sounds.get())
                delays.push_back(t->delay());
        }
        return delays;
    }

    std::unique_ptr<SceneWorld> world;
};

// ---- Exits ----

TEST_F(SceneExitsTest, InitializeSwitchesTheExitsOffAndRestartsTheIdleTimer) {
    // The list may hold null; the real entries are switched off, and the idle timer restarts with
    // the level's default of 10000.
    auto scene = enterFixture();
    auto b5 = scene->clip("button5");
    scene->initializeTravelButtons({b5, nullptr, scene->findClip<Sprite>("button8")});
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    EXPECT_FALSE(b5->visible());
    EXPECT_EQ(world->level->wakeUps, std::vector<int>{10000});

    // Of the two calls below, only one restarts the timer, and it uses the new default.
    world->level->defaultWakeDelay = 20000;
    scene->initializeTravelButtons({b5}, true);
    scene->initializeTravelButtons({b5}, false);
    EXPECT_EQ(world->level->wakeUps, (std::vector<int>{10000, 20000}));
}

// The finger starts at 500,560, where nothing is placed, then slides into button5, which spans
// 800–900 by 300–380 in the fixture. The exit fades up to full over 25 ticks while button8 stays
// at 0.
TEST_F(SceneExitsTest, AFingerOverAnExitRevealsOnlyThatExitAndTheReleaseFadesIt) {
    auto scene = offeredExits();
    auto b5 = scene->clip("button5");
    auto b8 = scene->clip("button8");
    EXPECT_TRUE(b5->visible());
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);

    SceneWorld::touchBegin(EXIT_XG, EXIT_YG);
    SceneWorld::touchMove(EXIT_X5, EXIT_Y5);
    EXPECT_EQ(scene->_travelButtonOver, "button5");
    SceneWorld::tick(25);
    EXPECT_DOUBLE_EQ(b5->alpha(), 1);
    EXPECT_DOUBLE_EQ(b8->alpha(), 0);

    // On release the fade-out takes more than 6 but at most 13 ticks.
    SceneWorld::touchEnd(EXIT_X5, EXIT_Y5);
    EXPECT_EQ(scene->_travelButtonOver, "");
    SceneWorld::tick(6);
    EXPECT_GT(b5->alpha(), 0);
    SceneWorld::tick(7);
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
}

// With hideTravelButtons as the touch-end handler, the release drops alpha straight to 0 instead
// of fading, and the handler logs exactly once.
TEST_F(SceneExitsTest, HideTravelButtonsAsTouchEndHandlerMakesTheExitTransparentAtOnce) {
    auto scene = offeredExits();
    auto b5 = scene->clip("button5");
    scene->aEnd(&ProbeScene::hideTravelButtons);
    SceneWorld::touchBegin(EXIT_XG, EXIT_YG);
    SceneWorld::touchMove(EXIT_X5, EXIT_Y5);
    SceneWorld::tick(10);
    ASSERT_GT(b5->alpha(), 0);
    SceneWorld::touchEnd(EXIT_X5, EXIT_Y5);
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    EXPECT_EQ(linesStartingWith(world->log, "hideTravelButtons").size(), 1u);
}

TEST_F(SceneExitsTest, ExitsDoNotReactWhileNotAllowed) {
    auto scene = offeredExits();
    auto b5 = scene->clip("button5");
    // The exit is still touchable; only the flag says no.
    scene->_travelButtonsAllowed = false;
    SceneWorld::touchBegin(EXIT_XG, EXIT_YG);
    SceneWorld::touchMove(EXIT_X5, EXIT_Y5);
    SceneWorld::tick(25);
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    EXPECT_EQ(scene->_travelButtonOver, "");
}

// The log shows three lines because offeredExits already allowed the exits once before this test's
// two calls.
TEST_F(SceneExitsTest, AllowedFalseSwitchesEveryExitOffAndTrueLeavesThemTransparent) {
    auto scene = offeredExits();
    auto b5 = scene->clip("button5");
    b5->setAlpha(0.7);
    scene->_travelButtonOver = "button5";

    // Turning off also clears _travelButtonOver and makes the exit untouchable; turning on
    // restores touch but keeps the exit transparent until a finger reveals it.
    scene->setTravelButtonsAllowed(false);
    EXPECT_FALSE(scene->travelButtonsAllowed());
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    EXPECT_FALSE(b5->visible());
    EXPECT_FALSE(b5->mouseEnabled());
    EXPECT_FALSE(b5->mouseChildren());
    EXPECT_EQ(scene->_travelButtonOver, "");

    scene->setTravelButtonsAllowed(true);
    EXPECT_TRUE(b5->visible());
    EXPECT_TRUE(b5->mouseEnabled());
    EXPECT_TRUE(b5->mouseChildren());
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    EXPECT_EQ(linesStartingWith(world->log, "SCENE travelButtonsAllowed:"),
              (std::vector<std::string>{"SCENE travelButtonsAllowed:true", "SCENE travelButtonsAllowed:false",
                                        "SCENE travelButtonsAllowed:true"}));
}

// A second initialize nulls each entry of the earlier shared list in place and keeps its size, so
// anyone holding the old list sees no exits.
TEST_F(SceneExitsTest, ASecondInitializeEmptiesTheFirstList) {
    auto scene = enterFixture();
    auto first = std::make_shared<LevelScene::ExitList>(
        LevelScene::ExitList{scene->clip("button5"), scene->clip("button8")});
    scene->initializeTravelButtons(first);
    EXPECT_EQ(scene->_travelButtons, first);
    scene->initializeTravelButtons({scene->findClip<Sprite>("button8")});
    EXPECT_EQ(first->size(), 2u);
    EXPECT_FALSE((*first)[0]);
    EXPECT_FALSE((*first)[1]);
}

// Removal on an already empty list still kills a running blink tween and is logged every time.
TEST_F(SceneExitsTest, RemovingAnEmptyListKillsTheBlinkButLeavesTheTouchEndHandler) {
    auto scene = offeredExits();
    auto b5 = scene->clip("button5");
    scene->aEnd(&ProbeScene::hideTravelButtons);
    scene->removeTravelButtons();
    EXPECT_TRUE(scene->_travelButtons->empty());
    EXPECT_FALSE(scene->_travelButtonSet);

    scene->blinkTravelButton(b5);
    SceneWorld::tick(2);
    ASSERT_TRUE(scene->travelButtonTween1->active());
    scene->removeTravelButtons();
    EXPECT_TRUE(scene->travelButtonTween1->killed());
    EXPECT_EQ(linesStartingWith(world->log, "scene removeTravelButtons").size(), 3u);

    // The first removal took the handler away; a fresh registration on an empty list stays.
    scene->aEnd(&ProbeScene::hideTravelButtons);
    scene->removeTravelButtons();
    SceneWorld::tap(EXIT_XG, EXIT_YG);
    EXPECT_EQ(linesStartingWith(world->log, "hideTravelButtons").size(), 1u);
}

// The blink makes the exit visible at alpha 0, reaches full alpha by tick 5, is still partly shown
// at tick 14 and is hidden and transparent at tick 15. A null exit throws.
TEST_F(SceneExitsTest, BlinkShowsTheTappedExitBrieflyThenHidesIt) {
    auto scene = enterFixture();
    auto b5 = scene->clip("button5");
    b5->setVisible(false);
    scene->blinkTravelButton(b5);
    EXPECT_TRUE(b5->visible());
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    SceneWorld::tick(5);
    EXPECT_DOUBLE_EQ(b5->alpha(), 1);
    SceneWorld::tick(9);
    EXPECT_TRUE(b5->visible());
    EXPECT_GT(b5->alpha(), 0);
    SceneWorld::tick(1);
    EXPECT_DOUBLE_EQ(b5->alpha(), 0);
    EXPECT_FALSE(b5->visible());
    EXPECT_THROW(scene->blinkTravelButton(nullptr), platform::NullReferenceError);
}

// The two null calls yield only one "disableMouse no target" line.
TEST_F(SceneExitsTest, MouseSwitches) {
    auto scene = enterFixture();
    auto a = scene->clip("a");
    scene->disableMouse(a);
    EXPECT_FALSE(a->mouseEnabled());
    EXPECT_FALSE(a->mouseChildren());
    scene->enableMouse(a);
    EXPECT_TRUE(a->mouseEnabled());
    EXPECT_TRUE(a->mouseChildren());
    scene->disableMouse(nullptr);
    scene->enableMouse(nullptr);
    EXPECT_EQ(linesStartingWith(world->log, "disableMouse no target").size(), 1u);
}

// ---- Walks ----

TEST_F(SceneExitsTest, AWalkIsSpedUpFromItsSecondFrameAndCallsBackAtTheTweensEnd) {
    // In the fixture "walkA" spans run frames 10 to 40. gotoRun jumps the scene to its "run" label
    // and starts the clip at 10. The first tick plays frame 11 by hand, then a 19-frame tween
    // covers the rest, so the callback fires at 1 + 19 = 20 frames, with the clip on 40.
    auto scene = enterFixture();
    scene->populateRunArray();
    auto run = scene->clip("run");
    std::vector<uint64_t> calledAt;
    const uint64_t start = Player::instance().frameCount();
    platform::Callback done = [&] { calledAt.push_back(Player::instance().frameCount() - start); };

    scene->gotoRun("walkA", done);
    EXPECT_EQ(scene->currentFrame(), scene->labelFrame("run"));
    EXPECT_TRUE(run->visible());
    EXPECT_EQ(run->currentFrame(), 10);

    SceneWorld::tick();
    EXPECT_EQ(run->currentFrame(), 11);
    ASSERT_TRUE(scene->runTween);
    // 29 frames left, 1.5 times as fast.
    EXPECT_DOUBLE_EQ(scene->runTween->duration(), 19);
    SceneWorld::tick(30);
    EXPECT_EQ(calledAt, std::vector<uint64_t>{20});
    EXPECT_EQ(run->currentFrame(), 40);
}

// Each case pairs the share passed as gotoRun's fourth argument with the expected delays of the
// pending sound calls; a share of 0 schedules none. The world is rebuilt per case so earlier
// tweens don't count.
TEST_F(SceneExitsTest, FootstepsFadeAfterAShareOfTheWalk) {
    struct Case {
        double out;
        std::vector<double> fades;
    };
    for (const auto& c : {Case{1, {13}}, Case{0, {}}, Case{0.5, {6}}}) {
        SCOPED_TRACE(c.out);
        world.reset();
        world = std::make_unique<SceneWorld>();
        auto sounds = world->installFootsteps(1);
        auto scene = enterFixture();
        scene->populateRunArray();
        scene->gotoRun("walkA", {}, "run", c.out);
        EXPECT_EQ(soundCalls(sounds), c.fades);
        SceneWorld::tick();
        // The running steps start with the speed-up.
        EXPECT_EQ(sounds->mVolumes.count(16), 1u);
    }
}

// "walkB" spans run frames 2 to 8, so 10 ticks finish it. Level 6 gets no delayed sound calls and
// no volume under key 16.
TEST_F(SceneExitsTest, InLevelSixWalksPlayWithoutFootsteps) {
    auto sounds = world->installFootsteps(6);
    auto scene = enterFixture();
    scene->populateRunArray();
    int done = 0;
    scene->gotoRun(
        "walkB", [&] { ++done; }, "run", 1);
    SceneWorld::tick(10);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(soundCalls(sounds).empty());
    EXPECT_EQ(sounds->mVolumes.count(16), 0u);
}

// After the first tick the walk is already sped up, so a second speed-up returns false and leaves
// runTween as it was.
TEST_F(SceneExitsTest, SpeedupReturnsFalseOnceTheWalkHasMovedOn) {
    auto scene = enterFixture();
    scene->populateRunArray();
    scene->gotoRun("walkA", {});
    auto runTween = scene->runTween;
    SceneWorld::tick();
    runTween = scene->runTween;
    EXPECT_FALSE(scene->speedupAnimation(1, false));
    EXPECT_EQ(scene->runTween, runTween);
}

// An unknown label throws ArgumentError before any tween is set up, so the callback never fires,
// even after 45 ticks, longer than any walk in the fixture.
TEST_F(SceneExitsTest, WalkErrorsReachTheCaller) {
    auto scene = enterFixture();
    EXPECT_THROW(scene->gotoRun("walkA"), platform::NullReferenceError);
    scene->populateRunArray();
    int done = 0;
    EXPECT_THROW(scene->gotoRun("nowhere", [&] { ++done; }), platform::ArgumentError);
    SceneWorld::tick(45);
    EXPECT_EQ(done, 0);
}

// gotoFrameStop only records the target in _gotoFrameAndStop; the scene's frame is not moved here.
// The run clip is hidden and stopped at once.
TEST_F(SceneExitsTest, GotoFrameStopLeavesThePendingStopAndParksTheRunClip) {
    auto scene = enterFixture();
    scene->populateRunArray();
    auto run = scene->clip("run");
    run->setVisible(true);
    run->play();
    scene->gotoFrameStop(57);
    EXPECT_EQ(scene->_gotoFrameAndStop, 57);
    EXPECT_EQ(scene->currentFrame(), 2);
    EXPECT_FALSE(run->visible());
    EXPECT_FALSE(run->isPlaying());
}

// "twice" labels both frame 5 and frame 9 and the jump lands on 9. With false as the second
// argument the scene stays stopped.
TEST_F(SceneExitsTest, GotoFJumpsByLabel) {
    auto scene = enterFixture();
    scene->gotoF("anim");
    EXPECT_EQ(scene->_gotoFrame, "anim");
    EXPECT_EQ(scene->currentFrame(), 14);
    EXPECT_TRUE(scene->scene()->isPlaying());
    scene->gotoF("twice", false);
    EXPECT_EQ(scene->currentFrame(), 9);
    EXPECT_FALSE(scene->scene()->isPlaying());
    EXPECT_THROW(scene->gotoF("missing"), platform::ArgumentError);
}

// gas, gasv and gavf do nothing until the next tick: then stopper stops on 5, run shows frame 20
// and hides a, and button8 is hidden. gap starts play from frame 2 one tick later.
TEST_F(SceneExitsTest, OneFrameDelayedTimelineOperations) {
    auto scene = enterFixture();
    auto stopper = scene->clip("stopper");
    auto run = scene->clip("run");
    auto a = scene->clip("a");
    stopper->gotoAndStop(1);
    run->gotoAndStop(1);
    run->setVisible(false);

    scene->gas(stopper, 5);
    scene->gasv(run, 20, a);
    scene->gavf(scene->clip("button8"));
    EXPECT_EQ(stopper->currentFrame(), 1);
    EXPECT_EQ(run->currentFrame(), 1);
    EXPECT_TRUE(a->visible());

    SceneWorld::tick();
    EXPECT_EQ(stopper->currentFrame(), 5);
    EXPECT_FALSE(stopper->isPlaying());
    EXPECT_EQ(run->currentFrame(), 20);
    EXPECT_TRUE(run->visible());
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(scene->clip("button8")->visible());

    scene->gap(stopper, 2);
    SceneWorld::tick();
    EXPECT_EQ(stopper->currentFrame(), 2);
    EXPECT_TRUE(stopper->isPlaying());

    // gas checks its target at once and throws, while gasv only fails inside the delayed call a
    // tick later.
    EXPECT_THROW(scene->gas(nullptr, 3), platform::NullReferenceError);
    // gasv fails one frame later, inside the delayed call, which the tween kit reports.
    scene->gasv(nullptr, 3);
    SceneWorld::tick();
}

// ---- The whole protocol ----

TEST_F(SceneExitsTest, WalkInOffersTheExitsAndATapWalksOutIntoTheSceneChange) {
    // Installing footsteps for level 1 also sets it as the current level before the scene enters.
    auto sounds = world->installFootsteps(1);
    auto scene = enterFixture<ExitScene>();
    // Set up inside the entry's own nested frame: the walk began there, the tick played it on.
    EXPECT_EQ(scene->clip("run")->currentFrame(), 3);
    // Five ticks take the walk to "rest" (frame 12), where the run clip is hidden and the exits
    // are offered.
    SceneWorld::tick(5);
    EXPECT_EQ(scene->offers, 1);
    EXPECT_EQ(scene->currentFrame(), 12);
    EXPECT_FALSE(scene->clip("run")->visible());
    auto b5 = scene->clip("button5");
    EXPECT_TRUE(b5->visible());
    EXPECT_TRUE(scene->travelButtonsAllowed());

    // The tap starts the walk out and the level's block at once, but the scene change waits for
    // the walk to end.
    SceneWorld::tap(EXIT_X5, EXIT_Y5);
    EXPECT_TRUE(world->level->buttonBlockSprite->visible());
    EXPECT_FALSE(scene->travelButtonsAllowed());
    EXPECT_TRUE(world->level->changes.empty());
    SceneWorld::tick(25);
    EXPECT_EQ(world->level->changes, (std::vector<std::pair<int, int>>{{5, 0}}));
    EXPECT_FALSE(b5->visible());
    // Further taps meet the click blocker.
    SceneWorld::tap(X8, Y8);
    EXPECT_EQ(world->level->changes.size(), 1u);
}

// The walk out keeps going after destroy and records its target scene with the third argument of
// walkOut, here {8, 1}.
TEST_F(SceneExitsTest, TheWalkOutRunsToTheSceneChangeEvenWhenTheSceneIsTornDown) {
    auto scene = enterFixture();
    scene->populateRunArray();
    scene->walkOut("walkA", 8, 1);
    SceneWorld::tick(2);
    scene->destroy(true, true);
    SceneWorld::tick(30);
    EXPECT_EQ(world->level->changes, (std::vector<std::pair<int, int>>{{8, 1}}));
}

// Whether torn down before any tick or after three, the walk in leaves no pending stop, no moving
// run clip and no tween of any kind.
TEST_F(SceneExitsTest, AWalkInEndsWithTheScene) {
    struct Case {
        int ticksBefore;
    };
    // Torn down in its slow first frame, and during the sped-up rest.
    for (const auto& c : {Case{0}, Case{3}}) {
        SCOPED_TRACE(c.ticksBefore);
        world.reset();
        world = std::make_unique<SceneWorld>();
        auto scene = enterFixture();
        scene->populateRunArray();
        auto run = scene->clip("run");
        scene->walkIn("walkA", "rest");
        SceneWorld::tick(c.ticksBefore);
        scene->destroy(true, true);
        int frame = run->currentFrame();
        SceneWorld::tick(40);
        EXPECT_EQ(scene->_gotoFrameAndStop, 0);
        EXPECT_EQ(run->currentFrame(), frame);
        EXPECT_TRUE(platform::TweenMax::getAllTweens().empty());
    }
}

}  // namespace
