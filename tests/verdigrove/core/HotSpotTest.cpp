/*
 * Checks how a ProbeScene registers and removes hot spots by clip name, entered from the fixture
 * movie. Each test registers callbacks, drives the stage through SceneWorld's tap and touch
 * helpers at the fixed stage points below, and counts how often the callbacks run. A name is
 * resolved when it is registered, so an unresolvable name throws at once rather than at a later
 * tap. Removing a name that resolves also moves the stage focus to the game container, and
 * removing a missing name does nothing. Equal member registrations replace one another, while
 * distinct lambdas add up.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "verdigrove/core/MouseManager.h"

using platform::Player;
using platform::Sprite;
using verdigrove::core::MouseManager;
using verdigrove::core::testing::linesStartingWith;
using verdigrove::core::testing::ProbeScene;
using verdigrove::core::testing::SceneFixtureMovies;
using verdigrove::core::testing::SceneWorld;

namespace {

// Stage points: inside a.b, inside button5, on empty ground, inside the objectives bar's "penizek".
constexpr double XB = 430, YB = 130, X5 = 850, Y5 = 340, XG = 500, YG = 560, XP = 30, YP = 600;

// Each test gets a fresh SceneWorld with the scene movie loaded and a ProbeScene entered, so
// counters and registrations from one test cannot reach the next.
class HotSpotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<SceneWorld>();
        world->loadMovie(SceneFixtureMovies::sceneMovie());
        scene = world->enter<ProbeScene>();
    }
    void TearDown() override {
        // The scene is released first, then the world it was entered into.
        scene.reset();
        world.reset();
    }

    platform::Callback count(int& n) {
        // The counter is captured by reference, so it must outlive every tap that can still run
        // the callback. Each call makes a new lambda, and a lambda never equals another
        // registration, so two count() callbacks on one clip are two registrations.
        return [&n] { ++n; };
    }

    // An objectives bar with a hidden child "penizek" at the bottom left.
    std::shared_ptr<Sprite> installBar() {
        auto bar = std::make_shared<Sprite>();
        auto coin = std::make_shared<Sprite>();
        coin->setName("penizek");
        coin->graphics().beginFill(0xFFFF00);
        coin->graphics().drawRect(0, 0, 60, 30);
        coin->graphics().endFill();
        // The coin starts hidden so the test can show that the objectives registration, unlike
        // aClick, leaves visibility alone.
        coin->setVisible(false);
        bar->addChild(coin);
        // At y 590 the coin's 60x30 rectangle spans rows 590 to 620, which holds YP = 600, and XP
        // = 30 lies within its width.
        bar->setY(590);
        // The bar is stored as the level's objectivesSprite, where the objectives calls resolve
        // names, and added under the inventory sprite so it is on stage and can be hit.
        world->level->objectivesSprite = bar;
        world->level->inventorySprite->addChild(bar);
        return coin;
    }

    static std::shared_ptr<platform::InteractiveObject> focus() { return Player::instance().stage().focus(); }

    std::unique_ptr<SceneWorld> world;
    std::shared_ptr<ProbeScene> scene;
};

TEST_F(HotSpotTest, NamesResolveByOneOrTheFirstTwoParts) {
    struct Case {
        const char* name;
        const char* clip;
        double x, y;
    };
    // "a.b.zzz" resolves to a.b: only the first two dot-separated parts are used, so a third part
    // is ignored even though it names nothing.
    for (const auto& c :
         {Case{"a.b", "a.b", XB, YB}, Case{"a.b.zzz", "a.b", XB, YB}, Case{"button5", "button5", X5, Y5}}) {
        SCOPED_TRACE(c.name);
        int taps = 0;
        scene->aClick(c.name, count(taps));
        SceneWorld::tap(c.x, c.y);
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(MouseManager::mt, scene->clip(c.clip));
        // Clearing the listeners between cases makes each case's single tap count only its own
        // registration.
        MouseManager::instance()->deleteListeners();
    }
}

TEST_F(HotSpotTest, TheLookupFindsChildrenAddedAtRunTime) {
    auto added = std::make_shared<Sprite>();
    added->setName("added");
    added->graphics().beginFill(0x123456);
    added->graphics().drawRect(0, 0, 50, 50);
    added->graphics().endFill();
    added->setY(550);
    // The child is added after the scene was entered, and registering by name still finds it. The
    // tap at (25, 575) falls inside its 50x50 square at y 550 to 600.
    scene->scene()->addChild(added);
    int taps = 0;
    scene->aClick("added", count(taps));
    SceneWorld::tap(25, 575);
    EXPECT_EQ(taps, 1);
}

TEST_F(HotSpotTest, AddingShowsTheClipAndClosesItsChildren) {
    auto b = scene->clip("a.b");
    b->setVisible(false);
    // mouseChildren is true before the add, so the false afterwards comes from the registration.
    ASSERT_TRUE(b->mouseChildren());
    int taps = 0;
    scene->aClick("a.b", count(taps));
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(b->mouseChildren());

    // With false as the third argument the removal leaves the clip visible. The clip is registered
    // again because this removal took it, and the later default removal hides it.
    scene->rClick("a.b", {}, false);
    EXPECT_TRUE(b->visible());
    scene->aClick("a.b", count(taps));
    scene->rClick("a.b");
    EXPECT_FALSE(b->visible());
}

TEST_F(HotSpotTest, RemovingTakesEveryRegistrationOfTheClipAndMovesTheFocus) {
    int first = 0, second = 0;
    // Two different lambdas on the same clip are two separate registrations.
    scene->aClick("button5", count(first));
    scene->aClick("button5", count(second));
    Player::instance().stage().setFocus(scene->clip("a"));
    // The lambda passed here equals neither registration, yet both are taken: removal goes by
    // clip, not by callback. The focus moves from "a" to the game container.
    scene->rClick("button5", count(first), false);
    EXPECT_EQ(focus(), world->root->gameContainer);
    SceneWorld::tap(X5, Y5);
    EXPECT_EQ(first + second, 0);
}

TEST_F(HotSpotTest, RemovingAMissingNameDoesNothing) {
    Player::instance().stage().setFocus(scene->clip("a"));
    // A missing top name, a missing parent and a missing child are each a no-op for every removal
    // kind, and the focus stays on "a".
    for (const char* name : {"missing", "missing.b", "a.missing"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(scene->rClick(name));
        EXPECT_NO_THROW(scene->rOver(name));
        EXPECT_NO_THROW(scene->rOut(name));
        EXPECT_NO_THROW(scene->rDown(name));
    }
    EXPECT_EQ(focus(), scene->clip("a"));
}

TEST_F(HotSpotTest, AddingAMissingOrWrongClipFails) {
    using Add = std::function<void()>;
    int n = 0;
    const std::vector<std::pair<const char*, Add>> adds = {
        {"aClick missing", [&] { scene->aClick("missing", count(n)); }},
        {"aClick missing parent", [&] { scene->aClick("missing.b", count(n)); }},
        {"aOver missing", [&] { scene->aOver("missing", count(n)); }},
        {"aOut missing child", [&] { scene->aOut("a.missing", count(n)); }},
        {"aDown missing", [&] { scene->aDown("missing", count(n)); }},
    };
    for (const auto& [what, add] : adds) {
        SCOPED_TRACE(what);
        // Each add of an unresolvable name throws NullReferenceError at registration, before any
        // tap.
        EXPECT_THROW(add(), platform::NullReferenceError);
    }
    // "a.c" is a shape, not a sprite.
    EXPECT_THROW(scene->aClick("a.c", count(n)), platform::TypeError);
}

TEST_F(HotSpotTest, OverAndOutFollowTheFingerWhateverTheButtonMode) {
    int overs = 0, outs = 0;
    // Trace: the touch starts on the ground, so entering button5 gives one over and leaving it
    // gives one out. The release on the ground then runs the out handler once more.
    scene->aOver("button5", count(overs), false);
    scene->aOut("button5", count(outs));
    SceneWorld::touchBegin(XG, YG);
    SceneWorld::touchMove(X5, Y5);
    EXPECT_EQ(overs, 1);
    SceneWorld::touchMove(XG, YG);
    EXPECT_EQ(outs, 1);
    SceneWorld::touchEnd(XG, YG);
    // The release runs every out handler.
    EXPECT_EQ(outs, 2);

    // After both removals the same finger path reaches no handler, so the counts stay at 1 and 2.
    scene->rOver("button5");
    scene->rOut("button5");
    SceneWorld::touchBegin(XG, YG);
    SceneWorld::touchMove(X5, Y5);
    SceneWorld::touchEnd(X5, Y5);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(outs, 2);
}

TEST_F(HotSpotTest, DownIsATapRegistration) {
    int downs = 0;
    scene->aDown("a.b", count(downs));
    SceneWorld::tap(XB, YB);
    EXPECT_EQ(downs, 1);
    // Removing a down registration leaves the clip visible, unlike the default click removal.
    scene->rDown("a.b");
    EXPECT_TRUE(scene->clip("a.b")->visible());
    SceneWorld::tap(XB, YB);
    EXPECT_EQ(downs, 1);
}

TEST_F(HotSpotTest, MemberHandlersOfTheSceneClass) {
    // The member overloads take a pointer to a TapScene member and call it on own, and removing
    // with the same member pointer ends that registration.
    struct TapScene : ProbeScene {
        void tapped() { ++taps; }
        int taps = 0;
    };
    auto own = std::make_shared<TapScene>();
    own->setLevel(world->level);
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    world->enter(own);
    own->aClick("button5", &TapScene::tapped);
    SceneWorld::tap(X5, Y5);
    EXPECT_EQ(own->taps, 1);
    own->rClick("button5", &TapScene::tapped);
    SceneWorld::tap(X5, Y5);
    EXPECT_EQ(own->taps, 1);
}

TEST_F(HotSpotTest, AnEqualRegistrationIsReplacedNotAdded) {
    // A label reaction may run twice: the same member of the same scene is registered once, and
    // the newest arguments bound to it win; a lambda (never equal to another) is added.
    struct TapScene : ProbeScene {
        void tapped(int n) { taps.push_back(n); }
        void overed() { ++overs; }
        void outed() { ++outs; }
        void ended() { ++ends; }
        std::vector<int> taps;
        int overs = 0, outs = 0, ends = 0;
    };
    auto own = std::make_shared<TapScene>();
    world->loadMovie(SceneFixtureMovies::sceneMovie());
    world->enter(own);
    int lambdaTaps = 0;
    // Every registration below is made twice, as when a label reaction runs twice.
    for (int run = 0; run < 2; ++run) {
        own->aClick("button5", platform::callback(own.get(), &TapScene::tapped, 1));
        own->aDown("button5", platform::callback(own.get(), &TapScene::tapped, 1));
        own->aClick("button5", count(lambdaTaps));
        own->aOver("button5", &TapScene::overed);
        own->aOut("button5", &TapScene::outed);
        own->aEnd(&TapScene::ended);
    }
    own->aClick("button5", platform::callback(own.get(), &TapScene::tapped, 2));
    // The touch begins on the ground, so its release over button5 is no click. Only the tap below
    // clicks, and it also enters button5 without a further over.
    SceneWorld::touchBegin(XG, YG);
    SceneWorld::touchMove(X5, Y5);
    SceneWorld::touchEnd(X5, Y5);
    SceneWorld::tap(X5, Y5);
    // aDown with the same member counts as equal to the aClick one, and the last aClick with 2
    // replaced it, so one tap records the single entry 2. The lambda was added twice and runs
    // twice.
    EXPECT_EQ(own->taps, std::vector<int>{2});
    EXPECT_EQ(lambdaTaps, 2);
    EXPECT_EQ(own->overs, 1);
    EXPECT_EQ(own->outs, 2);  // every release runs the out handlers
    // aEnd was registered once, and the touch release and the tap release each run it.
    EXPECT_EQ(own->ends, 2);
}

TEST_F(HotSpotTest, ObjectivesBarHotSpots) {
    auto coin = installBar();
    int taps = 0;
    // The coin stays hidden but loses mouseChildren, so it is shown by hand before the tap can hit
    // it.
    scene->aObjectivesClick("penizek", count(taps));
    EXPECT_FALSE(coin->visible());
    EXPECT_FALSE(coin->mouseChildren());
    coin->setVisible(true);
    SceneWorld::tap(XP, YP);
    EXPECT_EQ(taps, 1);

    Player::instance().stage().setFocus(scene->clip("a"));
    // Removing an objectives hot spot moves the focus like rClick does.
    scene->rObjectivesClick("penizek");
    EXPECT_EQ(focus(), world->root->gameContainer);
    SceneWorld::tap(XP, YP);
    EXPECT_EQ(taps, 1);

    EXPECT_THROW(scene->aObjectivesClick("missing", count(taps)), platform::NullReferenceError);
    EXPECT_NO_THROW(scene->rObjectivesClick("missing"));
    // With no objectives bar at all, the removal finds nothing to resolve and does nothing.
    world->level->objectivesSprite = nullptr;
    EXPECT_NO_THROW(scene->rObjectivesClick("penizek"));
}

TEST_F(HotSpotTest, RemovingOffTheStageRemovesThenFailsAtTheFocus) {
    int taps = 0;
    scene->aClick("button5", count(taps));
    // With the scene off the stage, rClick throws at its focus step, but the registration is
    // already gone, so after the scene is added back the tap counts nothing.
    world->level->levelSprite->removeChild(scene);
    EXPECT_THROW(scene->rClick("button5"), platform::NullReferenceError);
    world->level->levelSprite->addChild(scene);
    // The failed default removal left the clip hidden, so it is shown again to let the tap reach
    // it.
    scene->clip("button5")->setVisible(true);
    SceneWorld::tap(X5, Y5);
    EXPECT_EQ(taps, 0);
}

}  // namespace
