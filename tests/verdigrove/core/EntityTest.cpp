/*
 * Tests the Entity base class through Prop, which makes Entity's protected members public and
 * counts each hook call. The fixture loads the scene movie, enters a ProbeScene and creates Prop
 * through the scene. Prop's entry hook then binds the "prop" clip. The tests cover binding and its
 * label table, the gated per-frame executors and stored stops, and delayed jumps. They also cover
 * adding and removing hot spots by dotted name, objectives-bar spots, and how endScheduled cancels
 * everything the entity started.
 */
#include "verdigrove/core/entities/Entity.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/SceneWatcher.h"

using platform::MovieClip;
using platform::Player;
using platform::Sprite;
using verdigrove::core::MouseManager;
using verdigrove::core::entities::Entity;
using verdigrove::core::testing::linesStartingWith;
using verdigrove::core::testing::ProbeScene;
using verdigrove::core::testing::SceneFixtureMovies;
using verdigrove::core::testing::SceneWorld;

namespace {

// Stage points: the prop's "button" and its "knob.dot".
constexpr double XBUTTON = 650, YBUTTON = 140, XDOT = 630, YDOT = 330;

// A prop bound to the fixture's "prop" clip when its scene is set; records its hooks and passes.
class Prop : public Entity {
  public:
    using Entity::_gotoFrameAndStop;
    using Entity::_labels;
    using Entity::_prevFrame;
    using Entity::_updated;
    using Entity::atLabel;
    using Entity::delayedCall;
    using Entity::disableMouse;
    using Entity::frameCheck;
    using Entity::gap;
    using Entity::gas;
    using Entity::labelFrame;
    using Entity::listen;
    using Entity::model;
    using Entity::onTeardown;
    using Entity::tweenTo;
    using Entity::updateCheck;
    using Entity::watch;

    // Counts entries and binds the scene's "prop" clip; with bindOnEntry false the entity stays
    // without a movie, which the objectives test relies on.
    void enterSceneHandler() override {
        ++entered;
        if (bindOnEntry) setMovie(sceneClip("prop"));
    }
    // Records whether the label table already exists when the hook runs, showing that setMovie
    // builds labels before calling it.
    void movieSetHandler() override {
        labelsAtSet = static_cast<bool>(_labels);
        ++sets;
    }
    // passes counts every base pass; reactions counts only the passes where frameStep returns
    // true, and reachedGo marks such a pass that lands on "go".
    void movieFrameHandler(platform::Event* event = nullptr) override {
        ++passes;
        if (frameStep()) {
            ++reactions;
            if (atLabel("go")) reachedGo = true;
        }
        Entity::movieFrameHandler(event);
    }
    // Counts enter-frame passes before delegating to the base.
    void enterFrameHandler(platform::Event* event) override {
        ++steps;
        Entity::enterFrameHandler(event);
    }
    void tapped() { ++taps; }

    bool bindOnEntry = true;
    int entered = 0, sets = 0, passes = 0, reactions = 0, steps = 0, taps = 0;
    bool labelsAtSet = false;
    bool reachedGo = false;
};

class EntityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The world and its movie must exist before the scene is entered, and the scene before the
        // entity; TearDown releases them in reverse.
        world = std::make_unique<SceneWorld>();
        world->loadMovie(SceneFixtureMovies::sceneMovie());
        scene = world->enter<ProbeScene>();
        prop = scene->createEntity<Prop>();
    }
    void TearDown() override {
        prop.reset();
        scene.reset();
        world.reset();
    }

    // The callback keeps a reference to n, so the counter must outlive every registration that
    // uses it.
    platform::Callback count(int& n) {
        return [&n] { ++n; };
    }

    std::unique_ptr<SceneWorld> world;
    std::shared_ptr<ProbeScene> scene;
    std::shared_ptr<Prop> prop;
};

// ---- Binding ----

TEST_F(EntityTest, SettingTheSceneBindsTheMovieAndItsLabels) {
    // A single entry gives one bind: _prevFrame starts at 1, "twice" maps to frame 7 and "goend"
    // to frame 10.
    EXPECT_EQ(prop->entered, 1);
    EXPECT_EQ(prop->sets, 1);
    EXPECT_TRUE(prop->labelsAtSet);
    EXPECT_EQ(prop->movie(), scene->clip("prop"));
    EXPECT_EQ(prop->_prevFrame, 1);
    EXPECT_EQ((*prop->labels())["twice"], 7);
    EXPECT_EQ((*prop->labels())["goend"], 10);
    EXPECT_EQ(prop->model(), world->model);
    // The scene took it for its teardown.
    ASSERT_EQ(scene->entities().size(), 1u);
    EXPECT_EQ(scene->entities()[0], prop);

    // Setting the movie again rebuilds the table and runs the hook again.
    prop->setMovie(scene->clip("stopper"));
    EXPECT_EQ(prop->sets, 2);
    EXPECT_EQ(prop->labels()->size(), 0);
}

TEST_F(EntityTest, ANullMovieFailsAfterTheFieldsAreSet) {
    // _prevFrame is dirtied so the test can show setMovie(nullptr) resets it to 1 and clears the
    // movie before throwing; the hook does not run, so sets stays 1.
    prop->_prevFrame = 9;
    EXPECT_THROW(prop->setMovie(nullptr), platform::NullReferenceError);
    EXPECT_FALSE(prop->movie());
    EXPECT_EQ(prop->_prevFrame, 1);
    EXPECT_EQ(prop->sets, 1);
    // An open gate then fails in the base pass.
    prop->movieFrameExecute = true;
    EXPECT_THROW(prop->movieFrameExecutor(), platform::NullReferenceError);
}

// ---- Per-frame driving ----

TEST_F(EntityTest, TheExecutorsRunOnlyThroughTheirGates) {
    struct Case {
        bool movieGate, enterGate;
        int passes, steps;
    };
    // Each gate alone allows exactly one pass of its own executor; a closed gate means the
    // executor does nothing.
    for (const auto& c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                          Case{true, true, 1, 1}}) {
        // A fresh Prop per case keeps the counters at zero; setScene binds it the same way
        // creation does.
        auto p = std::make_shared<Prop>();
        p->setScene(scene);
        p->movieFrameExecute = c.movieGate;
        p->enterFrameExecute = c.enterGate;
        p->movieFrameExecutor();
        p->enterFrameExecutor();
        EXPECT_EQ(p->passes, c.passes);
        EXPECT_EQ(p->steps, c.steps);
    }
    // updateCheck sets _updated, and the next enter-frame pass clears it.
    prop->updateCheck();
    EXPECT_TRUE(prop->_updated);
    prop->enterFrameExecute = true;
    prop->enterFrameExecutor();
    EXPECT_FALSE(prop->_updated);
}

TEST_F(EntityTest, AClipBoundOnFrameOneCausesNoReactionUntilItMoves) {
    // The scene's entry made the clip in a nested frame; the tick after played it on: back to 1.
    scene->clip("prop")->gotoAndStop(1);
    prop->setMovie(scene->clip("prop"));
    prop->movieFrameExecute = true;
    prop->movieFrameExecutor();
    EXPECT_EQ(prop->reactions, 0);

    // frameCheck forces one reaction without movement and is consumed by that pass.
    prop->frameCheck = true;
    prop->movieFrameExecutor();
    EXPECT_EQ(prop->reactions, 1);
    EXPECT_FALSE(prop->frameCheck);

    // A stored stop at "go" makes the pass jump there and stop: a reaction, reachedGo set, and
    // _prevFrame becomes 5, the frame of "go".
    prop->_gotoFrameAndStop = prop->labelFrame("go");
    prop->movieFrameExecutor();
    EXPECT_EQ(prop->reactions, 2);
    EXPECT_TRUE(prop->reachedGo);
    EXPECT_EQ(prop->_prevFrame, 5);
    EXPECT_FALSE(prop->movie()->isPlaying());
}

TEST_F(EntityTest, AStoredStopIsDroppedWhenTheClipJumpsAfterIt) {
    auto clip = scene->clip("prop");
    clip->gotoAndStop(1);
    prop->setMovie(clip);
    prop->movieFrameExecute = true;
    prop->_gotoFrameAndStop = prop->labelFrame("go");
    // A tap's jump of the prop before the next pass stands.
    clip->gotoAndPlay(12);
    prop->movieFrameExecutor();
    EXPECT_EQ(prop->_gotoFrameAndStop, 0);
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FALSE(prop->reachedGo);
    // Another clip's jump does not drop it.
    prop->_gotoFrameAndStop = prop->labelFrame("go");
    // A jump by a different clip leaves the stored stop in place, so the pass still stops the prop
    // at "go".
    scene->clip("stopper")->gotoAndStop(3);
    prop->movieFrameExecutor();
    EXPECT_TRUE(prop->reachedGo);
    EXPECT_EQ(clip->currentFrame(), prop->labelFrame("go"));
}

TEST_F(EntityTest, DelayedJumpsTakeEffectOneFrameLater) {
    auto clip = prop->movie();
    clip->gotoAndStop(1);
    // gas leaves the frame alone until the next tick, then stops at 12; gap likewise plays from 3
    // after a tick; a null clip throws at once.
    prop->gas(clip, 12);
    EXPECT_EQ(clip->currentFrame(), 1);
    SceneWorld::tick();
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_FALSE(clip->isPlaying());

    prop->gap(clip, 3);
    SceneWorld::tick();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_THROW(prop->gas(nullptr, 2), platform::NullReferenceError);
}

// ---- Hot spots ----

TEST_F(EntityTest, TwoPartNamesBelowTheEntitysMovie) {
    int taps = 0;
    // a.b.c names the child b of a.
    prop->aClick("knob.dot.zzz", count(taps));
    SceneWorld::tap(XDOT, YDOT);
    EXPECT_EQ(taps, 1);

    // A missing name is tolerated by aClick whether it is the last or only part; aOver and aDown
    // throw for it, and aClick throws when the first part of a two-part name is missing.
    EXPECT_NO_THROW(prop->aClick("knob.missing", count(taps)));
    EXPECT_THROW(prop->aOver("knob.missing", count(taps)), platform::NullReferenceError);
    EXPECT_THROW(prop->aClick("missing.dot", count(taps)), platform::NullReferenceError);
    EXPECT_THROW(prop->aDown("missing", count(taps)), platform::NullReferenceError);
    EXPECT_NO_THROW(prop->aClick("missing", count(taps)));
}

TEST_F(EntityTest, RemovalKeepsTheClipVisibleUnlessAsked) {
    auto button = scene->clip("prop.button");
    // A member-function pointer registers the same way as a callback.
    prop->aClick("button", &Prop::tapped);
    SceneWorld::tap(XBUTTON, YBUTTON);
    EXPECT_EQ(prop->taps, 1);

    // Focus is put on "a" so the test can see rClick move it to the game container; the clip stays
    // visible and no longer counts taps.
    Player::instance().stage().setFocus(scene->clip("a"));
    prop->rClick("button", &Prop::tapped);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(Player::instance().stage().focus(), world->root->gameContainer);
    SceneWorld::tap(XBUTTON, YBUTTON);
    EXPECT_EQ(prop->taps, 1);

    prop->aClick("button", &Prop::tapped);
    // The third argument true also hides the clip.
    prop->rClick("button", &Prop::tapped, true);
    EXPECT_FALSE(button->visible());
    // Removing a spot whose parent is missing does not throw.
    EXPECT_NO_THROW(prop->rClick("missing.b"));
}

TEST_F(EntityTest, AnEqualRegistrationIsReplacedNotAdded) {
    // Repeating identical click and down registrations replaces them, so after both runs one tap
    // counts once.
    for (int run = 0; run < 2; ++run) {
        prop->aClick("button", &Prop::tapped);
        prop->aDown("button", &Prop::tapped);
    }
    SceneWorld::tap(XBUTTON, YBUTTON);
    EXPECT_EQ(prop->taps, 1);

    // The movie itself as an over spot: once for a member, each time for a lambda.
    int overs = 0;
    for (int run = 0; run < 2; ++run) {
        prop->aOver2(&Prop::tapped);
        prop->aOver2(count(overs));
    }
    SceneWorld::touchBegin(500, 560);
    SceneWorld::touchMove(XBUTTON, YBUTTON);
    SceneWorld::touchEnd(XBUTTON, YBUTTON);
    EXPECT_EQ(prop->taps, 2);
    EXPECT_EQ(overs, 2);
}

TEST_F(EntityTest, RemovingOffTheStageLeavesTheFocusAlone) {
    // With the movie taken off the scene, rOver neither throws nor moves the focus.
    int overs = 0;
    prop->aOver("button", count(overs));
    auto movie = prop->movie();
    scene->scene()->removeChild(movie);
    Player::instance().stage().setFocus(scene->clip("a"));
    EXPECT_NO_THROW(prop->rOver("button"));
    EXPECT_EQ(Player::instance().stage().focus(), scene->clip("a"));
    // The suffix-2 removals need the movie on the stage.
    prop->aOver2(count(overs));
    EXPECT_THROW(prop->rOver2(), platform::NullReferenceError);
    EXPECT_THROW(prop->rOut2(), platform::NullReferenceError);
}

TEST_F(EntityTest, TheMovieItselfAsAnOverAndOutSpot) {
    int overs = 0, outs = 0;
    auto movie = prop->movie();
    // With mouse children off, the movie itself is the touch target: moving onto it fires over,
    // ending the touch fires out, and after removal neither fires.
    movie->setMouseChildren(false);
    prop->aOver2(count(overs));
    prop->aOut2(count(outs));
    SceneWorld::touchBegin(500, 560);
    SceneWorld::touchMove(XBUTTON, YBUTTON);
    EXPECT_EQ(overs, 1);
    SceneWorld::touchEnd(XBUTTON, YBUTTON);
    EXPECT_EQ(outs, 1);
    prop->rOver2();
    prop->rOut2();
    SceneWorld::touchBegin(500, 560);
    SceneWorld::touchMove(XBUTTON, YBUTTON);
    SceneWorld::touchEnd(XBUTTON, YBUTTON);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(outs, 1);
}

TEST_F(EntityTest, UpRegistersNothing) {
    // aUp registers nothing and logs one "MM aUP BLANK!!!!" line.
    prop->aUp("button", &Prop::tapped);
    SceneWorld::tap(XBUTTON, YBUTTON);
    EXPECT_EQ(prop->taps, 0);
    EXPECT_EQ(linesStartingWith(world->log, "MM aUP BLANK!!!!").size(), 1u);
}

TEST_F(EntityTest, ObjectivesBarHotSpots) {
    // A bar holding a hidden "karty" child stands in as the level's objectives sprite; registering
    // leaves "karty" hidden and turns off its mouse children.
    auto bar = std::make_shared<Sprite>();
    auto karty = std::make_shared<Sprite>();
    karty->setName("karty");
    karty->setVisible(false);
    bar->addChild(karty);
    world->level->objectivesSprite = bar;
    int taps = 0;
    prop->aObjectivesClick("karty", count(taps));
    EXPECT_FALSE(karty->visible());
    EXPECT_FALSE(karty->mouseChildren());
    EXPECT_THROW(prop->aObjectivesClick("missing", count(taps)), platform::NullReferenceError);
    EXPECT_NO_THROW(prop->rObjectivesClick("karty"));

    // An unbound entity can remove an objectives spot without error but throws when adding one.
    auto loose = std::make_shared<Prop>();
    loose->bindOnEntry = false;
    EXPECT_NO_THROW(loose->rObjectivesClick("karty"));
    EXPECT_THROW(loose->aObjectivesClick("karty", count(taps)), platform::NullReferenceError);
}

TEST_F(EntityTest, DisableMouse) {
    auto button = scene->clip("prop.button");
    // Both mouse flags go off; a null clip is tolerated.
    prop->disableMouse(button);
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_FALSE(button->mouseChildren());
    prop->disableMouse(nullptr);
}

// ---- What the entity starts ----

TEST_F(EntityTest, WhatTheEntityStartedEndsWithIt) {
    // A delayed call, a tween, a stored jump, a watcher and a teardown hook are started, and only
    // the first three count as pending tweens.
    int calls = 0, ended = 0;
    auto stopper = scene->clip("stopper");
    stopper->gotoAndStop(1);
    prop->delayedCall(
        2, [&] { ++calls; }, true);
    prop->tweenTo(stopper, 1.0, platform::TweenVars().alpha(0));
    prop->gas(stopper, 4);
    auto watcher = prop->watch(stopper);
    prop->onTeardown([&] { ++ended; });
    EXPECT_EQ(prop->schedule().pendingTweens(), 3);

    // endScheduled cancels them all: after 30 ticks the call never ran, alpha is still 1, the
    // frame is still 1, the watcher's timeline is cleared and the teardown hook ran once.
    prop->endScheduled();
    SceneWorld::tick(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_DOUBLE_EQ(stopper->alpha(), 1);
    EXPECT_EQ(stopper->currentFrame(), 1);
    EXPECT_FALSE(watcher->timeline);
    EXPECT_EQ(prop->schedule().pendingTweens(), 0);
}

}  // namespace
