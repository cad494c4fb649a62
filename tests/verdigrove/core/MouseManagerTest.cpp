/*
 * Tests for MouseManager, a singleton that is added to the stage, turns touches into registered
 * callbacks and keeps pointer state and hit tests in static fields. Each test resets the player,
 * the input capabilities and the singleton, installs the manager on the stage and builds filled
 * sprites as targets. It then drives one touch event per frame through begin, move and end, and
 * checks the tags handlers pushed into `calls`, the static fields and captured log lines. Handlers
 * come in two sets, plain-named and "2"-suffixed; each pass runs the plain set before the other.
 * deleteListeners empties only the plain set.
 */
#include "verdigrove/core/MouseManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/Capabilities.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"

using platform::Callback;
using platform::Player;
using platform::Sprite;
using verdigrove::core::MouseManager;

namespace {

// Both SetUp and TearDown reset the singleton, so statics that tests overwrite (factor60,
// factorInv, enabled, velocities) do not carry into the next test; the last test shows
// resetInstance puts them back.
class MouseManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        platform::Capabilities::resetDefaults();
        platform::Multitouch::resetDefaults();
        MouseManager::resetInstance();
    }
    // The teardown runs in the reverse order of SetUp, dropping the manager before the player
    // whose stage it sits on.
    void TearDown() override {
        MouseManager::resetInstance();
        platform::Capabilities::resetDefaults();
        platform::Multitouch::resetDefaults();
        Player::reset();
    }

    static platform::Stage& stage() { return Player::instance().stage(); }

    // The manager on the stage, as the shell installs it; iOS unless told otherwise.
    std::shared_ptr<MouseManager> install(const std::string& os = "iPhone OS 14.2") {
        // The OS string is read when the manager enters the stage, where it logs it and picks
        // touch or mouse events, so it must be set before addChild.
        platform::Capabilities::os = os;
        auto mm = MouseManager::instance();
        stage().addChild(mm);
        return mm;
    }

    // A filled rectangle, named, above everything placed before.
    static std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w = 100,
                                       double h = 100) {
        // The rectangle is drawn at the sprite's origin, so the box covers (x, y) to (x + w, y +
        // h) in stage units; each new box is added last and sits above earlier ones.
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setX(x);
        s->setY(y);
        s->graphics().beginFill(0x00FF00);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        stage().addChild(s);
        return s;
    }

    // A handler that records its tag.
    Callback rec(const std::string& tag) {
        // Captures `this`, so the callback must not outlive the fixture; the order of tags in
        // `calls` is the order the manager ran its handlers.
        return [this, tag] { calls.push_back(tag); };
    }

    // Each helper feeds one touch event and advances one frame, so when it returns the manager has
    // handled the event and run that frame's update.
    static void begin(double x, double y, int id = 1) {
        Player::instance().touch().begin(id, x, y);
        Player::instance().tick();
    }
    static void move(double x, double y, int id = 1) {
        Player::instance().touch().move(id, x, y);
        Player::instance().tick();
    }
    static void end(double x, double y, int id = 1) {
        Player::instance().touch().end(id, x, y);
        Player::instance().tick();
    }

    // Lines of the log that start with the prefix.
    static std::vector<std::string> linesStarting(const platform::LogCapture& log,
                                                  const std::string& prefix) {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start, which makes this a starts-with test.
        for (const auto& l : log.lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    std::vector<std::string> calls;
};

// ---- Installation ----

TEST_F(MouseManagerTest, ListensOnlyOnceOnTheStageAndChoosesEventsByTheOs) {
    struct Case {
        std::string os;
        std::string line;
    };
    // The truncated "iPhon" goes the PC way like "Linux", so the OS check needs more than that
    // prefix to choose touch events.
    for (const Case& c :
         {Case{"iPhone OS 14.2", "MM ipad3"}, Case{"iPhon", "MM PC"}, Case{"Linux", "MM PC"}}) {
        SCOPED_TRACE(c.os);
        // TEST_F runs SetUp once per test, so each case calls it again to get a fresh singleton
        // and default capabilities.
        SetUp();
        platform::Capabilities::os = c.os;
        // instance() alone, before any stage entry, switches multitouch to touch points that also
        // map to mouse events.
        auto mm = MouseManager::instance();
        // The constructor makes fingers give touch events, the primary one mouse events too.
        EXPECT_EQ(platform::Multitouch::inputMode, "touchPoint");
        EXPECT_TRUE(platform::Multitouch::mapTouchToMouse);
        auto a = box("a", 0, 0);
        mm->aClick(a, rec("a"));
        // `calls` is shared by every case of the loop, so it is cleared before the
        // not-yet-listening check.
        calls.clear();
        begin(10, 10);
        end(10, 10);
        EXPECT_TRUE(calls.empty()) << "not listening before it reaches the stage";

        // The capture starts just before addChild, so the expected lines are exactly the two that
        // the stage entry logs.
        platform::LogCapture log;
        stage().addChild(mm);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Capabilities.os:" + c.os, c.line}));
        EXPECT_FALSE(mm->mouseEnabled());
        EXPECT_FALSE(mm->mouseChildren());
        ASSERT_EQ(mm->numChildren(), 1);  // the invisible finger path
        EXPECT_EQ(mm->getChildAt(0)->alpha(), 0);

        // Mouse events (PC) come from the primary finger only, touch events (iOS) from every one.
        stage().addChild(a);
        // `a` was added before the manager; adding it again puts it back on top.
        begin(10, 10);
        EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
        end(10, 10);
        // Removing and re-adding the manager gives a second stage entry; the count of 2 below
        // shows one begin still fires once.
        stage().removeChild(mm);
        stage().addChild(mm);
        begin(10, 10);
        EXPECT_EQ(calls.size(), 2u) << "a second stage entry adds no second set of listeners";
        end(10, 10);
    }
}

// ---- Registries and tap-on-begin ----

TEST_F(MouseManagerTest, TapFiresEveryRegistrationOnBeginAndNothingOnRelease) {
    auto mm = install();
    auto exit = box("button6", 100, 100);
    auto inner = std::make_shared<Sprite>();
    inner->setName("inner");
    inner->graphics().beginFill(0);
    inner->graphics().drawRect(10, 10, 20, 20);
    exit->addChild(inner);
    // A fresh sprite passes touches to its children until a click is registered on it.
    EXPECT_TRUE(exit->mouseChildren());
    mm->aClick(exit, rec("first"));
    mm->aClick(exit, rec("second"));
    EXPECT_FALSE(exit->mouseChildren());

    platform::LogCapture log;
    begin(115, 115);  // on the inner child: reported as the registered clip
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // The begin sets three statics at once: the touched clip's name, the clip itself and the down
    // flag.
    EXPECT_EQ(MouseManager::name, "button6");
    EXPECT_EQ(MouseManager::mt, exit);
    EXPECT_TRUE(MouseManager::mDown);
    EXPECT_TRUE(log.contains("MouseManager.name:button6"));
    end(115, 115);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(MouseManager::mDown);
}

// Registers two clicks on `a` and a down and an up on `b`, removes all of `a`, then checks which
// of `b`'s handlers run.
TEST_F(MouseManagerTest, RemovalTakesEveryPairOfTheClipAndDownAndUpForwardAsTheyShould) {
    auto mm = install();
    auto a = box("a", 0, 0);
    auto b = box("b", 200, 0);
    Callback ha = rec("a1");
    mm->aClick(a, ha);
    mm->aClick(a, rec("a2"));
    mm->aDown(b, rec("b-down"));
    mm->aUp(b, rec("b-up"));
    mm->rClick(a, ha);  // the handler is not compared: both pairs of `a` go
    // Removing a clip that has no registration raises nothing.
    mm->rClick(box("never", 400, 0));

    platform::LogCapture log;
    begin(10, 10);
    end(10, 10);
    begin(210, 10);
    end(210, 10);
    // Only the down handler ran: `a` lost both its clicks, and the release on `b` made no call to
    // the up registration.
    EXPECT_EQ(calls, (std::vector<std::string>{"b-down"}));

    mm->rDown(b);
    // A null handler given to rUp logs the blank line checked below.
    mm->rUp(b, nullptr);
    begin(210, 10);
    end(210, 10);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(log.contains("MM rUP BLANK!!!!"));

    platform::LogCapture upLog;
    // A fresh capture shows that aUp2 and rUp2 each log one line and nothing else.
    mm->aUp2(b, nullptr);
    mm->rUp2(b, nullptr);
    EXPECT_EQ(upLog.lines(), (std::vector<std::string>{"MM aUP BLANK!!!!", "MM rUP BLANK!!!!"}));
}

TEST_F(MouseManagerTest, DeleteListenersEmptiesOnlyTheSceneSet) {
    auto mm = install();
    auto hotSpot = box("hotSpot", 0, 0);
    auto skip = box("skip", 200, 0);
    mm->aClick(hotSpot, rec("scene click"));
    mm->aBegin(rec("scene begin"));
    mm->aEnd(rec("scene end"));
    mm->aOut(hotSpot, rec("scene out"));
    mm->aClick2(hotSpot, rec("menu click on hotSpot"));
    mm->aClick2(skip, rec("menu click"));
    mm->aBegin2(rec("menu begin"));
    mm->aEnd2(rec("menu end"));

    platform::LogCapture log;
    // The scene set, including its out on hotSpot, is gone after this; the second set keeps its
    // click on the same hotSpot.
    mm->deleteListeners();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"MM deleteListeners"}));
    begin(10, 10);
    end(10, 10);
    begin(210, 10);
    end(210, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu begin", "menu click on hotSpot", "menu end",
                                               "menu begin", "menu click", "menu end"}));
    // The second set's begin pass names each handler it applies.
    EXPECT_EQ(linesStarting(log, "apply:"),
              (std::vector<std::string>{"apply:hotSpot / 0", "apply:skip / 0"}));
}

// The second set's begin handler is registered first, yet the scene set's pass still runs first.
TEST_F(MouseManagerTest, BeginRunsEveryBeginHandlerOfBothSetsInOrderEvenOnAnUnregisteredSpot) {
    auto mm = install();
    auto hotSpot = box("hotSpot", 0, 0);
    auto floor = box("floor", 300, 300);
    mm->aBegin2(rec("menu begin"));
    mm->aBegin(rec("scene begin"));
    mm->aClick(hotSpot, rec("scene click"));
    mm->aClick2(hotSpot, rec("menu click"));

    begin(10, 10);
    // Within each set the begin handlers run before the clicks on the touched clip.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene begin", "scene click", "menu begin", "menu click"}));
    end(10, 10);

    calls.clear();
    begin(310, 310);
    // Begin handlers run on a clip with no registration, and the name is still set to that clip.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene begin", "menu begin"}));
    EXPECT_EQ(MouseManager::name, "floor");
    end(310, 310);
    begin(900, 600);  // nothing there: the stage, which has no name
    EXPECT_EQ(MouseManager::name, "null");
    end(900, 600);
}

// Out handlers here sit on boxes far from the touch, to show the end pass runs them regardless of
// position.
TEST_F(MouseManagerTest, EndCallsEndThenEveryOutHandlerOfBothSetsWhereverTheFingerIs) {
    auto mm = install();
    auto far1 = box("far1", 600, 400);
    auto far2 = box("far2", 800, 400);
    mm->aOut2(far2, rec("menu out"));
    mm->aEnd2(rec("menu end"));
    mm->aOut(far1, rec("scene out"));
    mm->aEnd(rec("scene end"));

    begin(10, 10);
    // Nonzero velocities make the reset on release visible.
    MouseManager::mVel = MouseManager::mVelX = MouseManager::mVelY = 7;
    end(10, 10);
    // Order on release: each set's end handlers, then its out handlers, scene set before menu set.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene end", "scene out", "menu end", "menu out"}));
    EXPECT_EQ(MouseManager::mVel, 0);
    EXPECT_EQ(MouseManager::mVelX, 0);
    EXPECT_EQ(MouseManager::mVelY, 0);
    EXPECT_EQ(mm->cursorNumber, 0);
    EXPECT_EQ(mm->activePoint, 0);
    EXPECT_FALSE(MouseManager::mDown);
}

TEST_F(MouseManagerTest, FollowsOneFingerAndTheSecondFingersEndEndsTheTouch) {
    auto mm = install();
    auto a = box("a", 0, 0);
    auto b = box("b", 300, 0);
    mm->aClick(a, rec("a"));
    mm->aClick(b, rec("b"));
    mm->aMove(rec("move"));
    mm->aEnd(rec("end"));

    begin(10, 10, 1);
    // The first finger down becomes the followed one; its id is kept in activePoint.
    EXPECT_EQ(mm->activePoint, 1);
    begin(310, 10, 2);  // ignored while finger 1 is followed
    move(320, 20, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // The second finger's move left the position at finger 1's begin point.
    EXPECT_EQ(MouseManager::mMouseX, 10);

    end(320, 20, 2);  // the end is not matched against the followed finger
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "end"}));
    EXPECT_EQ(mm->cursorNumber, 0);
    EXPECT_FALSE(MouseManager::mDown);

    // After that end the manager is idle, so finger 1's move changes nothing.
    move(50, 50, 1);  // idle now: finger 1 is no longer followed
    EXPECT_EQ(MouseManager::mMouseX, 10);
    MouseManager::mDown = true;
    end(50, 50, 1);  // only clears mDown
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "end"}));
    EXPECT_FALSE(MouseManager::mDown);
}

// Sets a scale and offsets by hand to check how stage points become game units.
TEST_F(MouseManagerTest, MovesOfTheFollowedFingerSetThePositionInGameUnits) {
    install();
    // instance() returns the same manager that install() put on the stage.
    auto mm = MouseManager::instance();
    mm->aMove2(rec("menu move"));
    mm->aMove(rec("scene move"));
    MouseManager::factorInv = 0.5;
    MouseManager::dx = 100;
    MouseManager::dy = 20;
    // With no followed finger a move runs no handler and leaves the position at its start value of
    // 0.
    move(300, 300);  // no finger followed
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MouseManager::mMouseX, 0);

    begin(300, 220);
    // Consistent with subtracting the offset, then scaling: (300 − 100) × 0.5 = 100 and (220 − 20)
    // × 0.5 = 100.
    EXPECT_EQ(MouseManager::mMouseX, 100);
    EXPECT_EQ(MouseManager::mMouseY, 100);
    move(500, 420);
    // (500 − 100) × 0.5 = 200 and (420 − 20) × 0.5 = 200.
    EXPECT_EQ(MouseManager::mMouseX, 200);
    EXPECT_EQ(MouseManager::mMouseY, 200);
    // The scene set runs first though the menu move was registered first.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene move", "menu move"}));
}

TEST_F(MouseManagerTest, OverAndOutServeOnlyTheFollowedFinger) {
    auto mm = install();
    auto clip = box("clip", 200, 200);
    mm->aOver2(clip, rec("menu over"));
    mm->aOver(clip, rec("scene over"));
    mm->aOut(clip, rec("scene out"));
    mm->aOut2(clip, rec("menu out"));

    // Finger 1 is followed; the capture starts after its begin so the log below comes only from
    // finger 2.
    begin(10, 10, 1);
    platform::LogCapture log;
    begin(500, 500, 2);
    move(250, 250, 2);  // the other finger crosses the clip
    EXPECT_TRUE(calls.empty());
    // An over by a finger that is not followed is still logged, but runs no handler.
    EXPECT_EQ(linesStarting(log, "touchOverHandler name:"),
              (std::vector<std::string>{"touchOverHandler name:clip"}));

    log.clear();
    move(250, 250, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene over", "menu over"}));
    EXPECT_EQ(MouseManager::mt, clip);
    EXPECT_EQ(linesStarting(log, "touchOverHandler name:"),
              (std::vector<std::string>{"touchOverHandler name:clip"}));
    // The scene over runs before the menu over, and only the followed finger's over logs "over
    // apply".
    EXPECT_EQ(linesStarting(log, "over apply:"), (std::vector<std::string>{"over apply:clip"}));

    calls.clear();
    move(10, 10, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene out", "menu out"}));
    EXPECT_EQ(MouseManager::name, "null");  // the out is followed by an over of the stage
}

// ---- Changes during a pass ----

TEST_F(MouseManagerTest, HandlersMayRemoveThemselvesOrOthersDuringAPass) {
    // Checks that a pass keeps going after handlers remove or add registrations of the same kind.
    auto mm = install();
    auto clip = box("clip", 0, 0);
    // An end handler that removes itself, with another behind it.
    Callback selfRemoving;
    // The lambda captures `selfRemoving` by reference, so rEnd gets the same Callback that was
    // registered.
    selfRemoving = [&] {
        calls.push_back("self-removing end");
        mm->rEnd(selfRemoving);
    };
    mm->aEnd(selfRemoving);
    mm->aEnd(rec("end behind"));
    mm->aOut(clip, rec("out"));
    // A begin handler that removes the one after it and adds another.
    Callback later = rec("removed begin");
    mm->aBegin([&] {
        calls.push_back("begin");
        mm->rBegin(later);
        mm->aBegin(rec("added begin"));
    });
    mm->aBegin(later);

    platform::LogCapture log;
    begin(10, 10);
    end(10, 10);
    // The removed begin did not run even though it was registered before the pass began, and the
    // added one waited for the next pass; removing the running end handler did not skip the one
    // behind it.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "self-removing end", "end behind", "out"}));
    EXPECT_FALSE(MouseManager::mDown);
    // No "E " line means no handler call failed during these changes.
    EXPECT_TRUE(linesStarting(log, "E ").empty());

    calls.clear();
    begin(10, 10);
    end(10, 10);
    // The self-removing end is gone on the second pass, and the begin added during the first pass
    // now runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "added begin", "end behind", "out"}));
}

TEST_F(MouseManagerTest, ClickHandlersThatClearRegistrationsStopTheRestOfTheirSet) {
    auto mm = install();
    auto clip = box("clip", 0, 0);
    // Removing every click of the current clip stops "click 2" in the same pass.
    mm->aClick(clip, [&] {
        calls.push_back("click 1");
        mm->rClick(MouseManager::mt);
    });
    mm->aClick(clip, rec("click 2"));
    // Clearing the scene set from the menu set also drops "scene end" before the release.
    mm->aClick2(clip, [&] {
        calls.push_back("menu click");
        mm->deleteListeners();
    });
    mm->aEnd(rec("scene end"));
    mm->aEnd2(rec("menu end"));

    platform::LogCapture log;
    begin(10, 10);
    end(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"click 1", "menu click", "menu end"}));
    EXPECT_TRUE(linesStarting(log, "E ").empty());

    // A scene change from inside the scene's own pass: the old scene's remaining handlers stay quiet.
    calls.clear();
    // The menu click registered above is still there and runs again after this scene's exit.
    mm->aClick(clip, [&] {
        calls.push_back("exit");
        mm->deleteListeners();
    });
    mm->aClick(clip, rec("old scene"));
    begin(10, 10);
    end(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "menu click", "menu end"}));
}

// ---- Errors ----

TEST_F(MouseManagerTest, AnErrorInAHandlerIsLoggedAndEndsThatEventOnly) {
    // Each pass that throws is cut short, but the touch's own bookkeeping still happens.
    auto mm = install();
    auto clip = box("clip", 0, 0);
    mm->aBegin([] { throw platform::RangeError("boom"); });
    mm->aClick(clip, rec("click"));
    mm->aEnd([] { throw platform::Error("end failed"); });
    mm->aOut(clip, rec("out"));

    platform::LogCapture log;
    begin(10, 10);
    // The throwing begin stopped the rest of the begin event, so the click on `clip` never ran.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(MouseManager::mDown) << "what ran before the error stays done";
    end(10, 10);
    EXPECT_TRUE(calls.empty()) << "the out pass after the failed end pass is skipped";
    EXPECT_EQ(mm->cursorNumber, 0);
    EXPECT_FALSE(MouseManager::mDown) << "the finger is up whatever the handlers did";
    // Errors from begin and end passes carry the "E 1:" prefix and the error's type and message.
    EXPECT_EQ(linesStarting(log, "E "),
              (std::vector<std::string>{"E 1:RangeError: boom", "E 1:Error: end failed"}));
}

// The out fires when the followed finger moves off the clip; its error is logged as "E 2:" and the
// menu out behind it does not run.
TEST_F(MouseManagerTest, AnErrorInAnOutHandlerIsLoggedAsE2) {
    auto mm = install();
    auto clip = box("clip", 200, 200);
    mm->aOut(clip, [] { throw platform::Error("out failed"); });
    mm->aOut2(clip, rec("menu out"));
    begin(250, 250);
    platform::LogCapture log;
    move(10, 10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(linesStarting(log, "E "), (std::vector<std::string>{"E 2:Error: out failed"}));
}

TEST_F(MouseManagerTest, EmptyHandlersFailEveryPassUntilRemovedAndATargetIsRequired) {
    auto mm = install();
    // A null handler is accepted at registration and fails only when a pass calls it.
    mm->aMove(nullptr);
    mm->aMove(rec("move"));
    begin(10, 10);
    platform::LogCapture log;
    move(20, 20);
    move(30, 30);
    // One "E 1:" line per move: the null handler stays registered after failing and keeps blocking
    // the move behind it.
    EXPECT_EQ(linesStarting(log, "E 1:").size(), 2u);
    EXPECT_TRUE(calls.empty());
    // Removal with nullptr finds the null registration, after which the real move handler runs.
    mm->rMove(nullptr);
    move(40, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"move"}));

    // A null target, unlike a null handler, throws at registration.
    EXPECT_THROW(mm->aClick(nullptr, rec("x")), platform::NullReferenceError);
    EXPECT_THROW(mm->aOver2(nullptr, rec("x")), platform::NullReferenceError);
    end(40, 40);
    begin(900, 600);  // the stage: nothing was registered for it
    EXPECT_EQ(calls, (std::vector<std::string>{"move"}));
}

// ---- Coordinates and motion ----

TEST_F(MouseManagerTest, ShellScaleMapsStageToGameUnitsAndBackForTheHitTests) {
    install();
    // With the factor at 639 / 600, the stage point (1065, 639) is the game point (1000, 600):
    // 1065 × 600 / 639 = 1000.
    MouseManager::factor60 = 639.0 / 600;
    MouseManager::factorInv = 600.0 / 639;
    // At the stage point (1065, 639) for hitMouse, and at the game point (1000, 600) for hitMouseObject.
    auto stagePoint = box("stagePoint", 1060, 634, 10, 10);
    auto gamePoint = box("gamePoint", 995, 595, 10, 10);

    begin(1065, 639);
    EXPECT_NEAR(MouseManager::mMouseX, 1000, 1e-9);
    EXPECT_NEAR(MouseManager::mMouseY, 600, 1e-9);
    // hitMouse scales the game position back to the stage, 1000 × 639 / 600 = 1065, which falls in
    // the 1060 to 1070 box.
    EXPECT_TRUE(MouseManager::hitMouse(stagePoint));
    EXPECT_FALSE(MouseManager::hitMouse(gamePoint));
    // This one mixes game units with the stage offset, unscaled; scenes rely on it as it is.
    EXPECT_TRUE(MouseManager::hitMouseObject(gamePoint));
    EXPECT_FALSE(MouseManager::hitMouseObject(stagePoint));
    // Offsets move the finger in game units.
    EXPECT_TRUE(MouseManager::hitMouse(gamePoint, -60, -36));
    // hitTestPoint2 takes game coordinates and scales them like hitMouse.
    EXPECT_TRUE(MouseManager::hitTestPoint2(stagePoint, 1000, 600));
    end(1065, 639);
}

TEST_F(MouseManagerTest, WithoutShellValuesStageAndGameUnitsAreEqual) {
    install();
    auto clip = box("clip", 100, 100, 10, 10);
    // With the default factors nothing is converted: the game position equals the stage point.
    begin(105, 104);
    EXPECT_EQ(MouseManager::mMouseX, 105);
    EXPECT_EQ(MouseManager::mMouseY, 104);
    EXPECT_TRUE(MouseManager::hitMouse(clip));
    EXPECT_TRUE(MouseManager::hitMouseObject(clip));
    EXPECT_TRUE(MouseManager::hitTestPoint2(clip, 105, 104));
    EXPECT_FALSE(MouseManager::hitTestPoint2(clip, 50, 50));
}

TEST_F(MouseManagerTest, FrameStepFollowsSpeedAndDirection) {
    install();
    begin(100, 100);
    // The frame of the begin: updateMouse also set the last position.
    EXPECT_EQ(MouseManager::mVel, 0);

    move(110, 100);
    // A 10-unit move to the right gives speed 10, all along x, and angle 0.
    EXPECT_EQ(MouseManager::mVelX, 10);
    EXPECT_EQ(MouseManager::mVelY, 0);
    EXPECT_EQ(MouseManager::mVel, 10);
    EXPECT_EQ(MouseManager::mRdeg, 0);
    EXPECT_EQ(MouseManager::mRrad, 0);
    EXPECT_EQ(MouseManager::mLastMouseX, 110);

    move(110, 110);  // straight down: the rounded constant, not exactly 90
    EXPECT_NEAR(MouseManager::mRdeg, 90.0000322, 1e-7);
    EXPECT_NE(MouseManager::mRdeg, 90);

    // A frame with no move sets the speed to 0 but keeps the last angle.
    Player::instance().tick();  // no movement: speed 0, direction kept
    EXPECT_EQ(MouseManager::mVel, 0);
    EXPECT_NEAR(MouseManager::mRdeg, 90.0000322, 1e-7);

    // Across the seam: 170 then a raw -170 continues to 190.
    MouseManager::mRdeg = 170;
    const double rad = -170 * 3.141592653589793 / 180;
    move(110 + 10 * std::cos(rad), 110 + 10 * std::sin(rad));
    // A raw −170 after 170 is taken as 190, not as a jump of 340 degrees back.
    EXPECT_NEAR(MouseManager::mLastMRdeg, 190, 1e-3);
    EXPECT_NEAR(MouseManager::mRdeg, 190, 1e-3);
    EXPECT_NEAR(MouseManager::mRrad, 3.3155, 1e-4);

    MouseManager::mVelX = 3;
    // The release clears the velocity but does not take the end point as the new position.
    end(0, 0);
    EXPECT_EQ(MouseManager::mVelX, 0);
    EXPECT_NEAR(MouseManager::mMouseX, 110 + 10 * std::cos(rad), 1e-9) << "the position stays where it was";
}

TEST_F(MouseManagerTest, FingerPathMeetsWhatTheFingerCrossedInTheLastFrame) {
    install();
    auto crossed = box("crossed", 150, 95, 10, 10);
    auto elsewhere = box("elsewhere", 150, 300, 10, 10);
    begin(100, 100);
    // The path from (100, 100) to (200, 100) passes through the crossed box, which spans 150 to
    // 160 across and 95 to 105 down.
    move(200, 100);
    EXPECT_TRUE(MouseManager::hitLineMouseObject(crossed));
    EXPECT_FALSE(MouseManager::hitLineMouseObject(elsewhere));
    Player::instance().tick();  // resting: the path is one unit from the finger to its right
    EXPECT_FALSE(MouseManager::hitLineMouseObject(crossed));
    // The resting finger at (200, 100) is inside this box, which spans 199 to 203 and 98 to 102.
    auto underFinger = box("underFinger", 199, 98, 4, 4);
    EXPECT_TRUE(MouseManager::hitLineMouseObject(underFinger));
}

TEST_F(MouseManagerTest, GateOfTheHitTests) {
    install();
    auto clip = box("clip", 0, 0);
    begin(10, 10);
    end(10, 10);
    // Disabled with no finger down, the gated tests answer before the target is touched, so even
    // null targets give false or 10000.
    MouseManager::enabled = false;
    // Switched off and no finger down: answered before the target is looked at.
    EXPECT_FALSE(MouseManager::hitMouse(nullptr));
    EXPECT_FALSE(MouseManager::hitMouseObject(nullptr));
    EXPECT_FALSE(MouseManager::hitLineMouseObject(nullptr));
    EXPECT_EQ(MouseManager::getDistanceFromTarget(nullptr), 10000);
    EXPECT_TRUE(MouseManager::hitTestPoint2(clip, 10, 10)) << "forced by default";
    // With the last flag false, hitTestPoint2 stays false here and also with a finger down below.
    EXPECT_FALSE(MouseManager::hitTestPoint2(clip, 10, 10, true, false));
    // The fourth argument lets hitMouse past the gate with no finger down.
    EXPECT_TRUE(MouseManager::hitMouse(clip, 0, 0, true));

    // A finger down opens the gate even while `enabled` is false.
    begin(10, 10);  // a finger down lets the gated tests run
    EXPECT_TRUE(MouseManager::hitMouse(clip));
    EXPECT_TRUE(MouseManager::hitMouseObject(clip));
    EXPECT_FALSE(MouseManager::hitTestPoint2(clip, 10, 10, true, false));

    // Past the gate a missing target fails, except for hitTestPoint2.
    EXPECT_THROW(MouseManager::hitMouse(nullptr), platform::NullReferenceError);
    EXPECT_THROW(MouseManager::hitMouseObject(nullptr), platform::NullReferenceError);
    EXPECT_THROW(MouseManager::hitLineMouseObject(nullptr), platform::NullReferenceError);
    EXPECT_THROW(MouseManager::getDistanceFromTarget(nullptr), platform::NullReferenceError);
    EXPECT_THROW(MouseManager::getRotationFromTarget(nullptr), platform::NullReferenceError);
    EXPECT_THROW(MouseManager::getMouseObjects(nullptr), platform::NullReferenceError);
    EXPECT_THROW(MouseManager::hitMousePointOffset(nullptr), platform::NullReferenceError);
    // hitTestPoint2 returns false for a null target instead of throwing.
    EXPECT_FALSE(MouseManager::hitTestPoint2(nullptr));
}

TEST_F(MouseManagerTest, DistanceRotationObjectsAndPointerOffset) {
    install();
    auto target = box("target", 100, 100, 10, 10);
    MouseManager::mMouseX = 103;
    MouseManager::mMouseY = 104;
    // The distance is taken from the target's origin (100, 100), not its centre: a 3-4-5 triangle.
    EXPECT_EQ(MouseManager::getDistanceFromTarget(target), 5);
    // Offsets of (3, 4) bring the finger onto the origin, so the distance is 0.
    EXPECT_EQ(MouseManager::getDistanceFromTarget(target, 3, 4), 0);
    MouseManager::mMouseY = 100;
    EXPECT_EQ(MouseManager::getRotationFromTarget(target), 0);
    MouseManager::mMouseX = 100;
    MouseManager::mMouseY = 110;
    // Straight below the origin gives the same near-90 value as the direction test above.
    EXPECT_NEAR(MouseManager::getRotationFromTarget(target), 90.0000322, 1e-7);

    // Objects under the game-unit position, unconverted even with the shell's scale.
    MouseManager::factor60 = 2;
    auto layer = std::make_shared<Sprite>();
    stage().addChild(layer);
    auto near = std::make_shared<Sprite>();
    near->graphics().beginFill(0);
    near->graphics().drawRect(100, 100, 20, 20);
    auto scaled = std::make_shared<Sprite>();
    scaled->graphics().beginFill(0);
    // Only this box would contain (105, 105) if it were scaled by 2 to (210, 210).
    scaled->graphics().drawRect(200, 200, 20, 20);  // where a converted point would fall
    layer->addChild(near);
    layer->addChild(scaled);
    MouseManager::mMouseX = 105;
    MouseManager::mMouseY = 105;
    auto under = MouseManager::getMouseObjects(layer);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0], near);

    // The target's own pointer coordinates, as the platform keeps them.
    begin(160, 170);
    // The target's local pointer point: stage (160, 170) less its origin (100, 100).
    const platform::Point offset = MouseManager::hitMousePointOffset(target);
    EXPECT_EQ(offset.x, 60);
    EXPECT_EQ(offset.y, 70);
}

TEST_F(MouseManagerTest, ResetPutsTheStaticsBackAndDetachesTheOldInstance) {
    auto old = install();
    old->aBegin(rec("old"));
    MouseManager::factor60 = 3;
    MouseManager::enabled = false;
    // Resetting puts factor60 back to 1 and `enabled` back to true and takes the old instance off
    // the stage.
    MouseManager::resetInstance();
    EXPECT_EQ(MouseManager::factor60, 1);
    EXPECT_TRUE(MouseManager::enabled);
    EXPECT_EQ(old->parent(), nullptr);
    begin(10, 10);
    // The old instance's begin handler no longer runs once it is off the stage.
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(MouseManager::instance(), old);
}

}  // namespace
