// The worm of scene 14 on the scene's real movie: hooking it, the pull's eased length and its
// tension steps, the worm pulled out into the bar, letting go, and a scene left while the worm's
// tweens still run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/entities/Scene14Zizala.h"
#include "verdigrove/level03/scenes/Level03Scene14.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene14Zizala;
using scenes::Level03Scene14;

class Scene14ZizalaTest : public Level03SceneTest {
  protected:
    // The party in scene 14 and the worm out of its hole, not hooked yet.
    std::shared_ptr<Scene14Zizala> wormOut() {
        resume(14);
        level()->holdChanges = true;
        auto worm = scene<Level03Scene14>()->zizala();
        if (!worm) return nullptr;
        const int start = worm->labels()->frame("tahaniStart");
        if (!tickUntil([&] { return wormFrame() > start && wormFrame() < start + 20; }, 300)) return nullptr;
        return worm;
    }
    // The worm hooked with the finger kept down on it, and the feather arrived: the pull runs.
    std::shared_ptr<Scene14Zizala> pulling() {
        auto worm = wormOut();
        if (!worm) return nullptr;
        auto button = centre("zizala.button");
        touchBegin(button.x, button.y);
        if (!tickUntil([&] { return worm->enterFrameExecute; }, 40)) return nullptr;
        return worm;
    }
    int wormFrame() const { return clip("zizala")->currentFrame(); }
    // The hole as the pull sees it, in game units.
    platform::Point anchor() const {
        auto rest = clip("zizala.zizala");
        return {rest->x() + Scene14Zizala::ANCHOR_X, rest->y() - 7 + Scene14Zizala::ANCHOR_Y};
    }
    // The finger, as the touch manager keeps it, `distance` to the right of the hole.
    void fingerAt(double distance) const {
        auto a = anchor();
        core::MouseManager::mMouseX = a.x + distance;
        core::MouseManager::mMouseY = a.y;
    }
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    bool exitsAllowed() const { return scene<Level03Scene14>()->travelButtonsAllowed(); }
    bool taken() const { return record(14)["zizalaTaken"].toBoolean(); }
};

TEST_F(Scene14ZizalaTest, ATapSendsTheFeatherToHookTheWormAndThePullBegins) {
    auto worm = wormOut();
    ASSERT_TRUE(worm);
    EXPECT_EQ(playing(Scene14Zizala::CRAWL_CHANNEL), "scene14leze_zizala");
    EXPECT_TRUE(exitsAllowed());
    EXPECT_TRUE(shown("pirko"));
    auto button = centre("zizala.button");
    touchBegin(button.x, button.y);
    tick();
    EXPECT_FALSE(exitsAllowed());
    EXPECT_FALSE(shown("pirko"));
    EXPECT_TRUE(shown("zizala.pirko"));
    EXPECT_EQ(playing(Scene14Zizala::FEATHER_CHANNEL), "s14pirko_loop");
    EXPECT_FALSE(worm->enterFrameExecute) << "the feather is on its way";
    advance(Scene14Zizala::FLIGHT);
    EXPECT_TRUE(worm->enterFrameExecute);
    EXPECT_TRUE(shown("zizala.tahani"));
    EXPECT_FALSE(shown("zizala.zizala"));
    EXPECT_EQ(clip("zizala.tahani")->currentFrame(), 1) << "the finger rests on the hole";
    EXPECT_EQ(playing(Scene14Zizala::TENSION_CHANNEL), "s14_1stupen");
    advance(0.3);
    EXPECT_EQ(playing(Scene14Zizala::CRAWL_CHANNEL), "");
}

TEST_F(Scene14ZizalaTest, AtTheFingersDistanceTheStretchSettlesOnItsFrameAndTensionStep) {
    struct Case {
        double distance;
        int firstFrame;  // the settled length lies up to 3 below the distance
        int lastFrame;
        int step;
    };
    const Case cases[] = {{0, 1, 1, 1},       {20, 10, 12, 1},    {80, 48, 50, 2},    {120, 74, 75, 3},
                          {170, 105, 107, 4}, {230, 143, 145, 5}, {243, 150, 150, 5}, {400, 150, 150, 5}};
    auto worm = pulling();
    ASSERT_TRUE(worm);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        fingerAt(c.distance);
        tick(20);
        const int frame = clip("zizala.tahani")->currentFrame();
        EXPECT_GE(frame, c.firstFrame);
        EXPECT_LE(frame, c.lastFrame);
        EXPECT_EQ(playing(Scene14Zizala::TENSION_CHANNEL), "s14_" + std::to_string(c.step) + "stupen");
        if (c.distance == 400) break;  // held: the worm would come out
        fingerAt(0);
        tick(20);
    }
}

TEST_F(Scene14ZizalaTest, TheEasedLengthIsTruncatedSo243UnitsNeverCountAsHeld) {
    auto worm = pulling();
    ASSERT_TRUE(worm);
    fingerAt(243);
    for (int i = 0; i < 200; ++i) {
        tick();
        ASSERT_EQ(worm->tahaniTime, 0) << "frame " << i;
    }
    EXPECT_EQ(worm->movingDistance, Scene14Zizala::MAX_STRETCH);
    EXPECT_FALSE(taken());
    fingerAt(244);
    tick();
    EXPECT_EQ(worm->tahaniTime, 1);
}

TEST_F(Scene14ZizalaTest, TwentyFiveCappedFramesAreNotEnoughTheTwentySixthTakesTheWorm) {
    auto worm = pulling();
    ASSERT_TRUE(worm);
    fingerAt(400);
    ASSERT_TRUE(tickUntil([&] { return worm->tahaniTime == 25; }, 60));
    fingerAt(0);
    tick();
    EXPECT_EQ(worm->tahaniTime, 0);
    EXPECT_EQ(worm->movingDistance, 180);
    EXPECT_FALSE(taken());
    fingerAt(400);
    ASSERT_TRUE(tickUntil([&] { return worm->tahaniTime == 25; }, 60));
    EXPECT_FALSE(taken());
    EXPECT_TRUE(worm->enterFrameExecute);
    tick();
    EXPECT_TRUE(taken());
    EXPECT_FALSE(worm->enterFrameExecute);
}

TEST_F(Scene14ZizalaTest, ThePulledOutWormArrivesInTheBarAndTheFeatherFliesHomeBeforeTheExitOpens) {
    auto worm = pulling();
    ASSERT_TRUE(worm);
    fingerAt(400);
    ASSERT_TRUE(tickUntil([&] { return taken(); }, 60));
    EXPECT_EQ(playing(Scene14Zizala::TENSION_CHANNEL), "s14pustime");
    // The bar slides as an open-and-close, not in the worm's own open mode.
    EXPECT_EQ(level()->inventoryOpen, 2);
    auto icon = level()->objectivesSprite->getChildByName("zizala");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->visible());
    tick(Scene14Zizala::BAR_DELAY - 1);
    EXPECT_FALSE(icon->visible());
    tick();
    EXPECT_TRUE(icon->visible());
    tick(30);
    EXPECT_TRUE(icon->visible());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::MovieClip>(icon)->currentFrame() >= 18);
    EXPECT_NE(level()->inventoryOpen, 50);
    // The way out while the feather is home: 1.5 s out, 0.3 s waiting, 0.6 s flying.
    const double home = Scene14Zizala::COMING_OUT + Scene14Zizala::HOME_DELAY + Scene14Zizala::FLIGHT;
    EXPECT_FALSE(exitsAllowed());
    EXPECT_TRUE(tickUntil([&] { return playing(Scene14Zizala::CHEER_CHANNEL) == "chachacha2"; }, 50));
    EXPECT_EQ(clip("zizala.tahani")->currentFrame(), Scene14Zizala::OUT_FRAME);
    EXPECT_TRUE(tickUntil([&] { return exitsAllowed(); }, int(home * 25)));
    EXPECT_TRUE(shown("pirko"));
    EXPECT_FALSE(shown("zizala.pirko"));
    // A lifted finger now lets nothing go.
    touchEnd(0, 0);
    tick(10);
    EXPECT_EQ(clip("zizala.tahani")->currentFrame(), Scene14Zizala::OUT_FRAME);
    EXPECT_TRUE(shown("zizala.tahani"));
    // The clip loops on, but a worm taken does not come out again.
    const int start = worm->labels()->frame("tahaniStart");
    ASSERT_TRUE(tickUntil([&] { return wormFrame() == start + 1; }, 200));
    EXPECT_EQ(playing(Scene14Zizala::CRAWL_CHANNEL), "");
    tapOn("zizala.button");
    tick(20);
    EXPECT_TRUE(exitsAllowed());
    EXPECT_FALSE(worm->enterFrameExecute);
}

TEST_F(Scene14ZizalaTest, LettingGoSnapsTheWormBackAndTheFeatherHomeAfterWhichItCanBeHookedAgain) {
    auto worm = pulling();
    ASSERT_TRUE(worm);
    fingerAt(150);
    tick(10);
    touchEnd(0, 0);
    tick();
    EXPECT_TRUE(exitsAllowed()) << "at once";
    EXPECT_EQ(playing(Scene14Zizala::TENSION_CHANNEL), "s14pustime");
    EXPECT_FALSE(worm->enterFrameExecute);
    const int held = clip("zizala.tahani")->currentFrame();
    advance(Scene14Zizala::SNAP_BACK);
    EXPECT_LT(clip("zizala.tahani")->currentFrame(), held);
    tick();
    EXPECT_TRUE(shown("zizala.zizala"));
    EXPECT_FALSE(shown("zizala.tahani"));
    EXPECT_FALSE(shown("pirko"));
    advance(0.3);
    EXPECT_TRUE(shown("pirko"));
    EXPECT_FALSE(shown("zizala.pirko"));
    EXPECT_EQ(playing(Scene14Zizala::CRAWL_CHANNEL), "scene14leze_zizala");
    advance(0.3);
    EXPECT_EQ(playing(Scene14Zizala::FEATHER_CHANNEL), "");
    EXPECT_FALSE(taken());
    // The tap area answers again (while the worm is still out).
    ASSERT_LT(wormFrame(), worm->labels()->frame("tahaniEnd"));
    tapOn("zizala.button");
    EXPECT_FALSE(exitsAllowed());
    EXPECT_EQ(playing(Scene14Zizala::FEATHER_CHANNEL), "s14pirko_loop");
}

TEST_F(Scene14ZizalaTest, APlainTapPullsFromTheLastKnownFingerUntilTheNextTouchEnds) {
    auto worm = wormOut();
    ASSERT_TRUE(worm);
    tapOn("zizala.button");
    EXPECT_FALSE(worm->enterFrameExecute);
    ASSERT_TRUE(tickUntil([&] { return worm->enterFrameExecute; }, 20)) << "the finger's lift let nothing go";
    fingerAt(100);
    tick(20);
    EXPECT_GT(worm->movingDistance, 90);
    touchBegin(100, 100);
    tick();
    EXPECT_TRUE(worm->enterFrameExecute);
    touchEnd(100, 100);
    tick();
    EXPECT_FALSE(worm->enterFrameExecute);
    EXPECT_TRUE(exitsAllowed());
}

TEST_F(Scene14ZizalaTest, TheWormGoingBackInTakesTheFeatherHomeAndDisarmsItsTapArea) {
    auto worm = wormOut();
    ASSERT_TRUE(worm);
    ASSERT_TRUE(tickUntil([&] { return wormFrame() == worm->labels()->frame("tahaniEnd") + 1; }, 200));
    advance(0.3);
    EXPECT_EQ(playing(Scene14Zizala::CRAWL_CHANNEL), "");
    advance(0.3);
    EXPECT_TRUE(shown("pirko"));
    EXPECT_FALSE(shown("zizala.pirko"));
    tapOn("zizala.button");
    EXPECT_TRUE(exitsAllowed());
    EXPECT_EQ(playing(Scene14Zizala::FEATHER_CHANNEL), "");
    // The clip loops: at its next "tahaniStart" the worm can be hooked again.
    ASSERT_TRUE(tickUntil([&] { return wormFrame() == worm->labels()->frame("tahaniStart") + 1; }, 200));
    EXPECT_EQ(playing(Scene14Zizala::CRAWL_CHANNEL), "scene14leze_zizala");
    tapOn("zizala.button");
    EXPECT_FALSE(exitsAllowed());
}

TEST_F(Scene14ZizalaTest, AWormClipWithoutItsFeatherIgnoresTaps) {
    auto worm = wormOut();
    ASSERT_TRUE(worm);
    clip("zizala")->removeChild(child("zizala.pirko"));
    tapOn("zizala.button");
    tick(20);
    EXPECT_TRUE(exitsAllowed());
    EXPECT_FALSE(worm->enterFrameExecute);
    EXPECT_EQ(playing(Scene14Zizala::FEATHER_CHANNEL), "");
}

// The scene torn down while the worm's tweens run: none of their ends runs on a scene that is gone.
TEST_F(Scene14ZizalaTest, ASceneLeftDuringThePullOrTheFeathersFlightRunsNothingOfTheWormAfterwards) {
    enum class When { Hooking, Pulling, FlyingHome, TakenFlyingHome };
    for (When when : {When::Hooking, When::Pulling, When::FlyingHome, When::TakenFlyingHome}) {
        SCOPED_TRACE(static_cast<int>(when));
        TearDown();
        SetUp();
        auto worm = when == When::Hooking ? wormOut() : pulling();
        ASSERT_TRUE(worm);
        if (when == When::Hooking) {
            auto button = centre("zizala.button");
            touchBegin(button.x, button.y);
            tick(3);
        } else if (when == When::Pulling) {
            fingerAt(150);
            tick(5);
        } else if (when == When::FlyingHome) {
            fingerAt(150);
            tick(5);
            touchEnd(0, 0);
            tick(3);
        } else {
            fingerAt(400);
            ASSERT_TRUE(tickUntil([&] { return taken(); }, 60));
            tick(45);
        }
        // A pull runs on the frame events alone; the flights are tweens.
        if (when != When::Pulling) {
            ASSERT_GT(worm->schedule().pendingTweens(), 0);
        }
        auto gone = level()->currentScene;
        platform::LogCapture log;
        gone->destroy(true, false);
        EXPECT_EQ(worm->schedule().pendingTweens(), 0);
        EXPECT_FALSE(worm->enterFrameExecute);
        EXPECT_FALSE(worm->movieFrameExecute);
        tick(120);
        EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
        for (int channel : {8, 10, 11, 15})
            EXPECT_EQ(playing(channel), "") << channel;
        // The bar still shows a worm that came out.
        if (when == When::TakenFlyingHome) {
            EXPECT_TRUE(level()->objectivesSprite->getChildByName("zizala")->visible());
        }
    }
}

}  // namespace
}  // namespace verdigrove::level03::testing
