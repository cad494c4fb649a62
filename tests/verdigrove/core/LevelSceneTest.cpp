/*
 * Tests the scene base class through `ProbeScene` and several scenes written like the game's own:
 * two-phase entry, label and run tables, the per-frame idiom, the scene's hold on its own movie,
 * and teardown. `SceneWorld` supplies a level, model, loader and root plus a captured log, and
 * `tick` advances the player by frames. The per-frame idiom works as a pair of calls. `frameStep`
 * applies any pending jump and answers whether the handler should react, then `sceneFrameHandler`
 * records the frame in `_prevFrame`. Nested frame passes, from jumps made inside a handler or by
 * another clip, must react to each shown frame only once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "platform/display/Stage.h"
#include "platform/input/TouchInput.h"
#include "platform/loading/Loader.h"
#include "platform/runtime/Player.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenerVars.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/core/entities/Entity.h"

using platform::MovieClip;
using platform::Player;
using verdigrove::core::LevelLoader;
using verdigrove::core::MouseManager;
using verdigrove::core::testing::linesStartingWith;
using verdigrove::core::testing::ProbeScene;
using verdigrove::core::testing::SceneFixtureMovies;
using verdigrove::core::testing::SceneWorld;

namespace {

// SetUp and TearDown build and drop a whole SceneWorld, so no level, loader movie or log line
// carries from one test into the next.
class LevelSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { world = std::make_unique<SceneWorld>(); }
    void TearDown() override { world.reset(); }

    // Loads the labelled fixture movie and enters a ProbeScene in it, the common start for tests
    // that need a shown scene.
    std::shared_ptr<ProbeScene> enterFixture() {
        world->loadMovie(SceneFixtureMovies::sceneMovie());
        return world->enter<ProbeScene>();
    }

    std::unique_ptr<SceneWorld> world;
};

// ---- Two-phase entry ----

TEST_F(LevelSceneTest, EntryBindsLabelsUnblocksSetsUpThenShowsTheMovie) {
    // Buttons are blocked first so the test can see entry unblock them exactly once.
    world->level->blockButtons();
    auto movie = world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<ProbeScene>();

    // Set-up runs once, after the label table is read and while the scene still has no children,
    // so set-up code can look up labels but sees the movie before it is shown.
    EXPECT_EQ(scene->setUps, 1);
    // The set-up ran with the labels read and before the movie was shown.
    EXPECT_TRUE(scene->labelsAtSetUp);
    EXPECT_EQ(scene->childrenAtSetUp, 0);
    // After set-up, entry unblocks input once, hides the block sprite and the root's loading
    // screen, then adds the movie as the scene's only child, visible and stopped on frame 2. Only
    // one nextFrameHandler line is logged, for that frame.
    EXPECT_EQ(world->level->unblocks, 1);
    EXPECT_FALSE(world->level->buttonBlockSprite->visible());
    EXPECT_EQ(world->root->loadingHidden, 1);
    ASSERT_EQ(scene->numChildren(), 1);
    EXPECT_EQ(scene->getChildAt(0), movie);
    EXPECT_TRUE(movie->visible());
    EXPECT_TRUE(scene->visible());
    EXPECT_EQ(movie->currentFrame(), 2);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_EQ(scene->scene(), movie);
    EXPECT_EQ(linesStartingWith(world->log, "nextFrameHandler scene.currentFrame:"),
              std::vector<std::string>{"nextFrameHandler scene.currentFrame:2"});

    // The entry listener is gone: later frames write nothing more.
    SceneWorld::tick(3);
    EXPECT_EQ(linesStartingWith(world->log, "nextFrameHandler").size(), 1u);
    EXPECT_EQ(scene->setUps, 1);
}

// "twice" labels two frames and the table keeps the later one, 9. A missing label is absent from
// the table and labelFrame answers 0 for it.
TEST_F(LevelSceneTest, LabelTableKeepsTheLaterFrameOfALabelAtTwoFrames) {
    auto scene = enterFixture();
    ASSERT_TRUE(scene->labels());
    EXPECT_EQ((*scene->labels())["twice"], 9);
    EXPECT_EQ((*scene->labels())["start"], 2);
    EXPECT_EQ((*scene->labels())["animend"], 18);
    EXPECT_FALSE(scene->labels()->has("missing"));
    EXPECT_EQ(scene->labelFrame("missing"), 0);
}

// A one-frame movie never leaves frame 1, so phase two never starts. No set-up, children or label
// table appear, and the entry handler logs frame 1 on entry and on each of the two ticks, three
// lines in all.
TEST_F(LevelSceneTest, OneFrameMovieNeverEntersPhaseTwo) {
    world->loadMovie(SceneFixtureMovies::oneFrameMovie());
    auto scene = world->enter<ProbeScene>();
    SceneWorld::tick(2);

    EXPECT_EQ(scene->setUps, 0);
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_FALSE(scene->labels());
    EXPECT_EQ(linesStartingWith(world->log, "nextFrameHandler scene.currentFrame:"),
              std::vector<std::string>(3, "nextFrameHandler scene.currentFrame:1"));
}

// With no movie loaded, entry logs one error and the next-frame handler logs an error on entry and
// each of the two ticks. Three errors, and set-up never runs.
TEST_F(LevelSceneTest, PhaseOneWithoutAMovieLogsThenFailsEveryFrame) {
    auto scene = world->enter<ProbeScene>();
    SceneWorld::tick(2);
    EXPECT_EQ(linesStartingWith(world->log, "enterSceneHandler ERROR:").size(), 1u);
    EXPECT_EQ(linesStartingWith(world->log, "scene::nextFrameHandler ERROR:").size(), 3u);
    EXPECT_EQ(scene->setUps, 0);
}

// The listener registered by enterSceneHandler(true) does not own the scene. Once the last
// shared_ptr goes the weak pointer expires, and the tick after must still run.
TEST_F(LevelSceneTest, EntryListenerDoesNotKeepADroppedSceneAlive) {
    world->loadMovie(SceneFixtureMovies::oneFrameMovie());
    std::weak_ptr<ProbeScene> weak;
    {
        auto scene = std::make_shared<ProbeScene>();
        scene->setLevel(world->level);
        scene->enterSceneHandler(true);
        weak = scene;
    }
    EXPECT_TRUE(weak.expired());
    SceneWorld::tick();
}

// A throwing set-up is caught and logged once. The movie is not added and the loading screen
// stays, but input is still unblocked. The later tick logs no further handler line, so the entry
// listener is removed on failure too.
TEST_F(LevelSceneTest, SetUpErrorLeavesTheMovieHiddenAndInputUnblocked) {
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = std::make_shared<ProbeScene>();
    scene->failSetUp = true;
    world->enter(scene);

    EXPECT_EQ(linesStartingWith(world->log, "scene::nextFrameHandler ERROR:").size(), 1u);
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_EQ(world->root->loadingHidden, 0);
    EXPECT_EQ(world->level->unblocks, 1);
    SceneWorld::tick();
    EXPECT_EQ(linesStartingWith(world->log, "nextFrameHandler").size(), 1u);
}

// setLevel takes the level and its model and resets _prevFrame to 0, while null throws
// NullReferenceError. In this fixture the default scene record has currentSceneId 3, and index 9
// is out of range and throws RangeError.
TEST_F(LevelSceneTest, LevelSetterTakesTheModelAndResetsTheFrame) {
    auto scene = std::make_shared<ProbeScene>();
    scene->_prevFrame = 7;
    scene->setLevel(world->level);
    EXPECT_EQ(scene->level(), world->level);
    EXPECT_EQ(scene->model(), world->model);
    EXPECT_EQ(scene->_prevFrame, 0);
    EXPECT_THROW(scene->setLevel(nullptr), platform::NullReferenceError);
    EXPECT_EQ(scene->sceneRecord()["currentSceneId"].toInt(), 3);
    EXPECT_THROW(scene->sceneRecord(9), platform::RangeError);
}

// ---- Run table ----

TEST_F(LevelSceneTest, RunTableIsReadAndTheRunClipParked) {
    // _run stays empty until populateRunArray reads the run clip's labels: walkA at 10 and its end
    // label at 40. The run clip is then hidden and stopped until a run uses it.
    auto scene = enterFixture();
    EXPECT_FALSE(scene->_run);
    scene->populateRunArray();
    ASSERT_TRUE(scene->_run);
    EXPECT_EQ(scene->runLabelFrame("walkA"), 10);
    EXPECT_EQ(scene->runLabelFrame("walkAend"), 40);
    auto run = scene->clip("run");
    EXPECT_FALSE(run->visible());
    EXPECT_FALSE(run->isPlaying());
}

// In a movie without a run clip, populateRunArray leaves _run empty rather than throwing.
TEST_F(LevelSceneTest, RunTableStaysWithoutARunClip) {
    world->loadMovie(SceneFixtureMovies::oneFrameMovie());
    auto scene = std::make_shared<ProbeScene>();
    scene->setLevel(world->level);
    scene->populateRunArray();
    EXPECT_FALSE(scene->_run);
}

// ---- Per-frame idiom ----

TEST_F(LevelSceneTest, FrameStepAppliesThePendingJumpAndTellsWhenToReact) {
    // Right after sceneFrameHandler has recorded frame 2, frameStep answers false: the frame is
    // unchanged and nothing is pending.
    auto scene = enterFixture();
    scene->sceneFrameHandler();
    EXPECT_EQ(scene->_prevFrame, 2);
    EXPECT_FALSE(scene->frameStep());

    // frameCheck forces a single true answer and is cleared by it.
    scene->frameCheck = true;
    EXPECT_TRUE(scene->frameStep());
    EXPECT_FALSE(scene->frameCheck);

    // A pending stop is applied and cleared inside frameStep. Frame 12 carries the "rest" label,
    // and sceneFrameHandler then records 12.
    scene->_gotoFrameAndStop = 12;
    EXPECT_TRUE(scene->frameStep());
    EXPECT_EQ(scene->_gotoFrameAndStop, 0);
    EXPECT_EQ(scene->currentFrame(), 12);
    EXPECT_TRUE(scene->atLabel("rest"));
    EXPECT_FALSE(scene->atLabel("missing"));
    scene->sceneFrameHandler();
    EXPECT_EQ(scene->_prevFrame, 12);

    // A pending play jump likewise makes frameStep answer true, and leaves the movie playing.
    scene->_gotoFrameAndPlay = 14;
    EXPECT_TRUE(scene->frameStep());
    EXPECT_TRUE(scene->scene()->isPlaying());
}

// A frame handler written as the scenes write theirs: "start" jumps on to "rest"; "anim" leaves
// before the frame is recorded, as a scene change does.
class ReactingScene : public ProbeScene {
  public:
    // Reacts only when frameStep says the frame is new. The "start" reaction jumps to "rest" from
    // inside the handler, which runs a nested pass. "anim" returns before sceneFrameHandler, so
    // that frame is left unrecorded by this pass.
    void frameHandler(platform::Event& event) {
        if (frameStep()) {
            if (atLabel("start")) {
                reactions.push_back("start");
                movie().gotoAndStop(labelFrame("rest"));
            }
            if (atLabel("rest")) reactions.push_back("rest");
            if (atLabel("anim")) {
                reactions.push_back("anim");
                return;
            }
        }
        sceneFrameHandler(&event);
    }
    std::vector<std::string> reactions;
};

// Checks that each shown frame gets one reaction even when nested passes re-enter the handler.
TEST_F(LevelSceneTest, ALabelReactionRunsOncePerFrameShownWhenNestedFramesReenterTheHandler) {
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<ReactingScene>();
    scene->listen(platform::Event::FRAME_CONSTRUCTED, &ReactingScene::frameHandler);
    // Another clip jumping after the scene's handler in the same frame re-enters the handler.
    auto stopper = scene->clip("stopper");
    // Every FRAME_CONSTRUCTED on the other sprite toggles the stopper between frames 1 and 2. That
    // jump re-enters the scene's handler as a nested pass later in the same tick.
    platform::Listener jumpOther(
        [&](platform::Event&) { stopper->gotoAndStop(stopper->currentFrame() == 1 ? 2 : 1); });
    auto other = std::make_shared<platform::Sprite>();
    other->addEventListener(platform::Event::FRAME_CONSTRUCTED, jumpOther);

    // The jump to "rest" made inside the "start" reaction: its nested frame reacts to "rest"; the
    // outer pass, which would find "rest" too, does not.
    scene->gotoFrameStop(2);
    SceneWorld::tick();
    // The nested pass for the jump to "rest" reacts and records 12. The outer pass then finds
    // _prevFrame already at 12, so frameStep answers false and "rest" is not reported twice.
    EXPECT_EQ(scene->reactions, (std::vector<std::string>{"start", "rest"}));
    EXPECT_EQ(scene->_prevFrame, 12);

    // "anim" leaves before recording; the nested frame of the other clip's jump, in the same tick,
    // does not react again, and records the frame as the pass's end, so no later pass does either.
    scene->reactions.clear();
    // gotoAndStop runs the handler at once as a nested pass, which is why the "anim" reaction is
    // there before any tick.
    scene->movie().gotoAndStop(scene->labelFrame("anim"));
    EXPECT_EQ(scene->reactions, std::vector<std::string>{"anim"});
    SceneWorld::tick(2);
    EXPECT_EQ(scene->reactions, std::vector<std::string>{"anim"});
    other->removeEventListener(platform::Event::FRAME_CONSTRUCTED, jumpOther);
}

// A prop that plays to "goend" and goes home to frame 1 there, a jump of its own.
class HomingProp : public verdigrove::core::entities::Entity {
  public:
    std::vector<uint64_t> homes;  // the tick of each jump home

  protected:
    // The prop's movie is the scene's "prop" clip.
    void enterSceneHandler() override { setMovie(sceneClip("prop")); }
    // At "goend" the prop notes the tick and jumps home to frame 1, its own nested pass. On
    // reaching frame 1 it stops and clears frameCheck so no later pass reacts there again.
    // Entity's handler then records the frame.
    void movieFrameHandler(platform::Event* event = nullptr) override {
        if (frameStep()) {
            if (atLabel("goend")) {
                homes.push_back(Player::instance().frameCount());
                standAt(1);
            } else if (currentFrame() == 1) {
                clipRef().stop();
                frameCheck = false;
            }
        }
        Entity::movieFrameHandler(event);
    }
};

// A scene that drives its prop between the frame step and the label tests, as the mazes drive their
// bushes, and stops at "animend".
class DrivingScene : public ProbeScene {
  public:
    // frameStep is asked before the prop is driven and its answer kept in `moved`. The prop's own
    // jump can re-enter the handler between the step and the label test, and the outer pass must
    // still react to the frame it took.
    void frameHandler(platform::Event& event) {
        const bool moved = frameStep();
        if (prop) prop->movieFrameExecutor();
        if (moved && atLabel("animend")) {
            reactions.push_back(Player::instance().frameCount());
            movie().stop();
        }
        sceneFrameHandler(&event);
    }
    std::shared_ptr<HomingProp> prop;
    std::vector<uint64_t> reactions;  // the tick of each "animend" reaction
};

// The scene runs from "anim" 14 and the prop from frame 6, both 4 frames from their targets, so
// the scene's "animend" and the prop's jump home come on the same tick.
TEST_F(LevelSceneTest, AnotherClipsJumpInTheMiddleOfThePassLeavesTheFramesReactionToThatPass) {
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<DrivingScene>();
    scene->prop = scene->createEntity<HomingProp>();
    scene->prop->movieFrameExecute = true;
    scene->listen(platform::Event::FRAME_CONSTRUCTED, &DrivingScene::frameHandler);
    // "anim" 14 → "animend" 18 and the prop's 6 → "goend" 10: both arrive on the same tick.
    scene->movie().gotoAndPlay(scene->labelFrame("anim"));
    scene->prop->movie()->gotoAndPlay(6);
    SceneWorld::tick(4);
    const uint64_t arrival = Player::instance().frameCount();
    ASSERT_EQ(scene->currentFrame(), scene->labelFrame("animend"));
    ASSERT_EQ(scene->prop->homes, std::vector<uint64_t>{arrival}) << "the prop's jump is on the same tick";
    SceneWorld::tick(3);

    // The scene reacts only on the arrival tick and stops there, and the prop ends home on frame
    // 1.
    EXPECT_EQ(scene->reactions, std::vector<uint64_t>{arrival}) << "the frame is reacted to exactly once";
    EXPECT_FALSE(scene->scene()->isPlaying());
    EXPECT_EQ(scene->prop->movie()->currentFrame(), 1);
}

// Stops at "rest" on the pass after "animend", as scenes stop at their crossroads after an animation.
class StoringScene : public ProbeScene {
  public:
    // At "animend" the stop at "rest" is only stored in _gotoFrameAndStop, so the next pass
    // carries it out through frameStep and then reports "rest".
    void frameHandler(platform::Event& event) {
        if (frameStep()) {
            if (atLabel("animend")) {
                reactions.push_back("animend");
                _gotoFrameAndStop = labelFrame("rest");
            } else if (atLabel("rest")) {
                reactions.push_back("rest");
            } else if (atLabel("03-z-03-do-05")) {
                reactions.push_back("walk");
            }
        }
        sceneFrameHandler(&event);
    }
    std::vector<std::string> reactions;
};

// A tap on button5 jumps to the walk label with play set, while a stop at "rest" is still pending
// from the "animend" pass.
TEST_F(LevelSceneTest, ATapsJumpMadeAfterAStoredStopStandsAndTheStopIsDropped) {
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<StoringScene>();
    scene->listen(platform::Event::FRAME_CONSTRUCTED, &StoringScene::frameHandler);
    scene->aClick("button5", [&] { scene->gotoF("03-z-03-do-05", true); });
    scene->movie().gotoAndPlay(scene->labelFrame("anim"));
    SceneWorld::tick(4);
    ASSERT_EQ(scene->reactions, std::vector<std::string>{"animend"});
    // The stop is still pending when the finger comes down on the next tick.
    ASSERT_EQ(scene->_gotoFrameAndStop, scene->labelFrame("rest"));
    // The finger comes down on the next tick: its tap jumps before that tick's pass.
    Player::instance().touch().begin(1, 850, 340);
    SceneWorld::tick();
    Player::instance().touch().end(1, 850, 340);

    // The tap's jump is reacted to as "walk" and the pending stop is cleared rather than carried
    // out. Two ticks later the movie is playing three frames past the walk label with no "rest"
    // reaction.
    EXPECT_EQ(scene->reactions, (std::vector<std::string>{"animend", "walk"}));
    EXPECT_EQ(scene->_gotoFrameAndStop, 0);
    SceneWorld::tick(2);
    EXPECT_EQ(scene->currentFrame(), scene->labelFrame("03-z-03-do-05") + 3);
    EXPECT_TRUE(scene->scene()->isPlaying());
    EXPECT_EQ(scene->reactions, (std::vector<std::string>{"animend", "walk"}));
}

// The "animend" reaction stores its stop inside the nested pass of gotoF, after the jump, so the
// next tick carries it out and reports "rest".
TEST_F(LevelSceneTest, AStopStoredAfterAJumpIsCarriedOutOnTheNextPass) {
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<StoringScene>();
    scene->listen(platform::Event::FRAME_CONSTRUCTED, &StoringScene::frameHandler);
    // Stored inside the jump's own nested pass: decided after the jump.
    scene->gotoF("animend", false);
    ASSERT_EQ(scene->reactions, std::vector<std::string>{"animend"});
    // A walk's end stores its stop from a tween, outside every pass, after the walk's jump.
    SceneWorld::tick();
    EXPECT_EQ(scene->reactions, (std::vector<std::string>{"animend", "rest"}));
    // A stop stored with gotoFrameStop after a direct jump to "run" also waits for the next pass,
    // which lands on the walk label, reacts once and leaves the movie stopped.
    scene->movie().gotoAndStop(scene->labelFrame("run"));
    scene->gotoFrameStop(scene->labelFrame("03-z-03-do-05"));
    SceneWorld::tick();
    EXPECT_EQ(scene->reactions, (std::vector<std::string>{"animend", "rest", "walk"}));
    EXPECT_FALSE(scene->scene()->isPlaying());
}

// Tests its label whatever `frameStep` answered (or without asking it), while another clip jumps in
// the middle of the pass and so re-enters the handler.
class UngatedScene : public ProbeScene {
  public:
    // At nesting depth 0 the handler toggles the stopper, which re-enters this handler as a nested
    // pass. Every pass tests "animend" whether or not frameStep was asked.
    void frameHandler(platform::Event&) {
        if (asksFrameStep) frameStep();
        if (Player::instance().nestedFrameDepth() == 0) {
            auto stopper = clip("stopper");
            stopper->gotoAndStop(stopper->currentFrame() == 1 ? 2 : 1);
        }
        if (atLabel("animend")) reactions.push_back(Player::instance().frameCount());
        sceneFrameHandler();
    }
    bool asksFrameStep = true;
    std::vector<uint64_t> reactions;  // the tick of each "animend" reaction
};

// When frameStep is asked, "animend" is found once, on the arrival tick. When it is never asked,
// no pass finds it. Inside a pass, atLabel answers true only to the pass that took the frame
// through frameStep.
TEST_F(LevelSceneTest, InAFramePassOnlyThePassThatTookTheFrameFindsItsLabel) {
    for (const bool asksFrameStep : {true, false}) {
        SCOPED_TRACE(asksFrameStep ? "frameStep asked" : "frameStep never asked");
        // The world is rebuilt for each variant so the second run starts from a fresh level and
        // log.
        world.reset();
        world = std::make_unique<SceneWorld>();
        world->loadMovie(SceneFixtureMovies::sceneMovie());
        auto scene = world->enter<UngatedScene>();
        scene->asksFrameStep = asksFrameStep;
        scene->listen(platform::Event::FRAME_CONSTRUCTED, &UngatedScene::frameHandler);
        scene->movie().gotoAndPlay(scene->labelFrame("anim"));
        SceneWorld::tick(4);
        const uint64_t arrival = Player::instance().frameCount();
        ASSERT_EQ(scene->currentFrame(), scene->labelFrame("animend"));
        scene->movie().stop();
        SceneWorld::tick(2);

        EXPECT_EQ(scene->reactions, asksFrameStep ? std::vector<uint64_t>{arrival} : std::vector<uint64_t>{});
        // Outside a pass (a tap, a delayed call) the test tells where the movie stands.
        EXPECT_TRUE(scene->atLabel("animend"));
    }
}

// ---- The scene keeps to its own movie ----

TEST_F(LevelSceneTest, ALeftSceneKeepsActingOnItsOwnMovieDuringTheNextLoad) {
    // The scene's listener keeps demanding frame 12 while the next movie loads.
    auto own = world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<ProbeScene>();
    int passes = 0;
    scene->listen(platform::Event::FRAME_CONSTRUCTED, platform::Listener([&](platform::Event&) {
                      ++passes;
                      scene->_gotoFrameAndStop = 12;
                      scene->frameStep();
                      scene->sceneFrameHandler();
                  }));
    // Loading the next movie runs frames, so the listener fires. The left scene still answers its
    // own movie as both scene and previous scene, and the jumps move only that movie: own ends at
    // 12 while next stays at 1.
    auto next = world->loadMovie(SceneFixtureMovies::sceneMovie());
    ASSERT_NE(next, own);

    EXPECT_EQ(scene->scene(), own);
    EXPECT_EQ(scene->scenePrevious(), own);
    EXPECT_GT(passes, 0);
    EXPECT_EQ(own->currentFrame(), 12);
    EXPECT_EQ(next->currentFrame(), 1);
}

// Before entry the scene has no movie of its own and answers the loader's latest movie as scene
// and the one before it as previous.
TEST_F(LevelSceneTest, BeforeEntryTheSceneGoesByTheLoadersMovies) {
    auto first = world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto second = world->loadMovie(SceneFixtureMovies::oneFrameMovie());
    auto scene = std::make_shared<ProbeScene>();
    EXPECT_EQ(scene->scene(), second);
    EXPECT_EQ(scene->scenePrevious(), first);
}

// ---- Teardown ----

TEST_F(LevelSceneTest, DestroyOfTheLeftSceneStopsHidesAndDropsItsMovieAndClearsItsFields) {
    // Sets up a left scene with a parsed run table, image names, a pending stop, and both its
    // movie and run clip playing, then loads the next movie.
    auto own = world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<ProbeScene>();
    scene->populateRunArray();
    scene->loadedImageNames = {"one", "two"};
    scene->_gotoFrameAndStop = 5;
    auto run = scene->clip("run");
    run->play();
    own->play();
    world->loadMovie(SceneFixtureMovies::sceneMovie());

    scene->destroy(true, false);

    // destroy logs once, stops and hides its movie and run clip, and removes its children. It
    // clears labels, run table, level, model and travel buttons, zeroes the frame fields and sets
    // _runFade to NaN, but keeps loadedImageNames.
    EXPECT_EQ(linesStartingWith(world->log, "SCENE destroy listeners:"),
              std::vector<std::string>{"SCENE destroy listeners:true scene name:[object ProbeScene]"});
    EXPECT_FALSE(own->isPlaying());
    EXPECT_FALSE(run->isPlaying());
    EXPECT_FALSE(own->visible());
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_FALSE(scene->labels());
    EXPECT_FALSE(scene->_run);
    EXPECT_FALSE(scene->level());
    EXPECT_FALSE(scene->model());
    EXPECT_FALSE(scene->_travelButtons);
    EXPECT_EQ(scene->_prevFrame, 0);
    EXPECT_EQ(scene->_gotoFrameAndStop, 0);
    EXPECT_EQ(scene->_gotoFrameAndPlay, 0);
    EXPECT_TRUE(std::isnan(scene->_runFade));
    EXPECT_EQ(scene->loadedImageNames, (std::vector<std::string>{"one", "two"}));
    // A destroyed scene no longer answers any loader's movie.
    EXPECT_FALSE(scene->scene());
}

// A scene never shown has no movie child, so removal fails inside destroy. The failure is logged
// as one nulling error and the fields after it, such as the level, stay set.
TEST_F(LevelSceneTest, DestroyOfASceneNeverShownFailsAtTheRemovalAndKeepsItsFields) {
    world->loadMovie(SceneFixtureMovies::oneFrameMovie());
    auto scene = world->enter<ProbeScene>();
    scene->destroy(true, false);
    EXPECT_EQ(linesStartingWith(world->log, "SCENE destroy nulling error:").size(), 1u);
    EXPECT_EQ(scene->level(), world->level);
}

// The first destroy completes without error. The second fails when removing exit listeners again,
// and is logged once instead of throwing.
TEST_F(LevelSceneTest, SecondDestroyFailsInTheExitRemovalAndIsLogged) {
    auto scene = enterFixture();
    scene->destroy(true, false);
    EXPECT_TRUE(linesStartingWith(world->log, "SCENE destroy nulling error:").empty());
    scene->destroy(true, false);
    EXPECT_EQ(linesStartingWith(world->log, "SCENE destroy nulling error:").size(), 1u);
}

// With _travelButtons null, removeListeners throws NullReferenceError only after the touch manager
// has emptied the scene's set. The tap at button5 then reaches nothing.
TEST_F(LevelSceneTest, TheSceneSetOfTheTouchManagerIsEmptiedEvenWhenTheExitRemovalFails) {
    auto scene = enterFixture();
    int taps = 0;
    scene->aClick("button5", [&] { ++taps; });
    scene->_travelButtons = nullptr;

    EXPECT_THROW(scene->removeListeners(), platform::NullReferenceError);
    EXPECT_EQ(linesStartingWith(world->log, "MM deleteListeners").size(), 1u);
    SceneWorld::tap(850, 340);
    EXPECT_EQ(taps, 0);

    // Through destroy the error is still caught and logged.
    scene->aClick("button5", [&] { ++taps; });
    scene->destroy(true, false);
    EXPECT_EQ(linesStartingWith(world->log, "SCENE destroy nulling error:").size(), 1u);
    EXPECT_EQ(linesStartingWith(world->log, "MM deleteListeners").size(), 2u);
    SceneWorld::tap(850, 340);
    EXPECT_EQ(taps, 0);
}

TEST_F(LevelSceneTest, TeardownEndsWhatTheSceneAndItsEntitiesStarted) {
    // Prop makes Entity's protected helpers callable so an entity can start its own calls and
    // tweens on scene clips.
    struct Prop : verdigrove::core::entities::Entity {
        using Entity::addTween;
        using Entity::delayedCall;
        using Entity::tweenTo;
    };
    auto own = world->loadMovie(SceneFixtureMovies::sceneMovie());
    auto scene = world->enter<ProbeScene>();
    // The next scene's movie is in: the old scene is torn down in the same frame as the level would.
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    int calls = 0, frames = 0, watched = 0, endActions = 0;
    auto stopper = scene->clip("stopper");
    auto a = scene->clip("a");

    scene->delayedCall(
        3, [&] { ++calls; }, true);
    scene->tweenTo(a, 1.0, platform::TweenVars().x(0));
    scene->listen(platform::Event::ENTER_FRAME, platform::Listener([&](platform::Event&) { ++frames; }));
    auto watcher = scene->watch(stopper);
    watcher->addEventListener("endFrameReached", platform::Listener([&](platform::Event&) { ++watched; }));
    scene->gas(stopper, 3);
    scene->gavf(a);
    scene->onTeardown([&] { ++endActions; });
    auto prop = std::make_shared<Prop>();
    prop->setScene(scene);
    prop->delayedCall(
        2, [&] { ++calls; }, true);
    prop->tweenTo(stopper, 2.0, platform::TweenVars().alpha(0));
    // The second kit: the scene's and the entity's own tweens end, another owner's on the same clip runs.
    scene->addTween(a, platform::TweenerVars().y(300).time(0.5));
    prop->addTween(stopper, platform::TweenerVars().rotation(90).time(0.5));
    platform::Tweener::addTween(a, platform::TweenerVars().scaleX(2).time(0.5));
    EXPECT_EQ(scene->entities().size(), 1u);

    // a's position is noted so the test can show the scene's tweens on it never moved it after
    // destroy.
    double ax = a->x();
    double ay = a->y();
    // destroy runs the teardown action once and drops the entity. Over 40 ticks no delayed call,
    // enter-frame listener or watcher event fires. a and the stopper keep their place, rotation
    // and alpha, while the outside tween still scales a to 2. The schedule is left with no tweens
    // or listeners and the watcher without its timeline.
    scene->destroy(true, false);
    EXPECT_EQ(endActions, 1);
    EXPECT_TRUE(scene->entities().empty());
    SceneWorld::tick(40);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(endActions, 1);
    EXPECT_DOUBLE_EQ(a->x(), ax);
    EXPECT_DOUBLE_EQ(a->y(), ay);
    EXPECT_DOUBLE_EQ(stopper->rotation(), 0.0);
    EXPECT_DOUBLE_EQ(a->scaleX(), 2.0);
    EXPECT_TRUE(a->visible());
    EXPECT_DOUBLE_EQ(stopper->alpha(), 1.0);
    EXPECT_EQ(scene->schedule().pendingTweens(), 0);
    EXPECT_EQ(scene->schedule().listenerCount(), 0);
    EXPECT_FALSE(watcher->timeline);
    (void)own;
}

// While the scene lives, a delayed call of 2 fires after 2 ticks and the fired call leaves nothing
// pending in the schedule.
TEST_F(LevelSceneTest, StartedThingsRunWhileTheSceneLives) {
    auto scene = enterFixture();
    int calls = 0;
    scene->delayedCall(
        2, [&] { ++calls; }, true);
    SceneWorld::tick(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->schedule().pendingTweens(), 0);
}

// "deco" is reached as a plain display object and the call on it stops nothing.
TEST_F(LevelSceneTest, StopMovieClipsGoesThroughClipsOnly) {
    auto scene = enterFixture();
    auto movie = scene->scene();
    auto stopper = scene->clip("stopper");
    auto spin = scene->clip("deco.spin");
    movie->play();
    stopper->play();
    spin->play();

    scene->stopMovieClips(scene->findClip<platform::DisplayObject>("deco"));
    EXPECT_TRUE(spin->isPlaying());

    // On the movie the call stops it and the stopper but does not descend below the "deco" sprite,
    // so "deco.spin" keeps playing. A null root is accepted.
    scene->stopMovieClips(movie);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_FALSE(stopper->isPlaying());
    // Below a plain sprite nothing is visited.
    EXPECT_TRUE(spin->isPlaying());
    scene->stopMovieClips(nullptr);
}

// box starts as [inner, L0, L1, L2, L3]. inner is a container, so it is kept and emptied. L0 at
// index 1 is removed and L1 moves into index 1. The walk goes on to index 2 and removes L2,
// leaving [inner, L1, L3].
TEST_F(LevelSceneTest, RemoveAllChildrenTakesLeavesOutAndKeepsContainers) {
    auto scene = enterFixture();
    auto box = std::make_shared<platform::Sprite>();
    std::vector<std::shared_ptr<platform::Shape>> leaves;
    for (int i = 0; i < 4; ++i) {
        leaves.push_back(std::make_shared<platform::Shape>());
        box->addChild(leaves.back());
    }
    auto inner = std::make_shared<platform::Sprite>();
    inner->addChild(std::make_shared<platform::Shape>());
    box->addChildAt(inner, 0);

    scene->removeAllChildren(box);
    // The walk passes over the leaf that moves into a freed place.
    ASSERT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), inner);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(box->getChildAt(1), leaves[1]);
    EXPECT_EQ(box->getChildAt(2), leaves[3]);

    // A null container is caught and logged once.
    scene->removeAllChildren(nullptr);
    EXPECT_EQ(linesStartingWith(world->log, "removeAllChildren error:").size(), 1u);
}

// Outside "low" quality the listed objects are left untouched.
TEST_F(LevelSceneTest, DisableGraphicsActsOnlyInLowQuality) {
    auto scene = enterFixture();
    auto stopper = scene->clip("stopper");
    auto late = std::make_shared<platform::MovieClip>();
    late->setName("loose");
    stopper->play();

    scene->disableGraphics({stopper, nullptr, late});
    EXPECT_TRUE(stopper->visible());
    EXPECT_TRUE(stopper->isPlaying());
    EXPECT_TRUE(scene->scene()->contains(stopper));

    // In "low" quality the stopper is hidden, stopped and removed from the movie, and the loose
    // clip with no parent is hidden and stopped. The null entry logs one "no object" line and the
    // removed stopper one "stopper out" line.
    LevelLoader::instance()->quality = "low";
    scene->disableGraphics({stopper, nullptr, late});
    EXPECT_FALSE(stopper->visible());
    EXPECT_FALSE(stopper->isPlaying());
    EXPECT_FALSE(scene->scene()->contains(stopper));
    EXPECT_FALSE(late->visible());
    EXPECT_FALSE(late->isPlaying());
    EXPECT_EQ(linesStartingWith(world->log, "no object").size(), 1u);
    EXPECT_EQ(linesStartingWith(world->log, "stopper out").size(), 1u);
}

// Dotted paths go down through children by name. findClip answers null for a missing child, while
// clip throws NullReferenceError when the child is missing and TypeError when the path names a
// child that is not a clip.
TEST_F(LevelSceneTest, ChildLookupByPath) {
    auto scene = enterFixture();
    EXPECT_EQ(scene->findClip("a.b")->name(), "b");
    EXPECT_EQ(scene->findClip("prop.knob.dot")->name(), "dot");
    EXPECT_FALSE(scene->findClip("a.missing"));
    EXPECT_FALSE(scene->findClip("late"));
    EXPECT_THROW(scene->clip("late"), platform::NullReferenceError);
    EXPECT_THROW(scene->clip("a.c"), platform::TypeError);
    // "late" exists only from frame 10 of the movie, so it is found once the movie stands there.
    SceneWorld::tick(8);
    scene->scene()->gotoAndStop(10);
    EXPECT_TRUE(scene->findClip("late"));
}

}  // namespace
