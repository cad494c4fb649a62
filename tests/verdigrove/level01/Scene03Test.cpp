// Scene 3 on its real movie: the arrival and the exit, the flying feather (its flights, the late
// start of its touch, the catch and the celebration) and the bumblebee's sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneVisitSupport.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level01/scenes/Level01Scene03.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene03;

// Fixture for scene 3, whose tests start either from a resumed game at rest or from an arrival
// from scene 4.
class Scene03Test : public SceneVisitTest {
  protected:
    // Resume at scene 3 with the fixture's travelling party, then two frames so the scene has set
    // up its feather and exit.
    std::shared_ptr<Level01Scene03> atRest(const Prepare& prepare = {}) {
        resume(3, prepare);
        tick(2);
        return scene<Level01Scene03>();
    }
    // A touch on the feather where it is now.
    void touchFeather() { tapOn("flyingFeather"); }
    // A hot spot counts as armed when it exists and is visible.
    bool registered(const std::string& name) const {
        auto object = child(name);
        return object && object->visible();
    }
};

// An arrival from scene 4 starts inside the walk-in label range and ends on "03-pirko01"; the exit
// then plays footsteps ("chozeni") on channel 16 and leads to scene 4 with exitId 1.
TEST_F(Scene03Test, TheArrivalFromScene4EndsAtRestWithTheExitArmed) {
    arrive(3, 4);
    auto s = scene<Level01Scene03>();
    ASSERT_TRUE(s);
    EXPECT_GE(movie()->currentFrame(), s->labels()->frame("03-z-04-do-03"));
    EXPECT_LT(movie()->currentFrame(), s->labels()->frame("03-z-04-do-03end"));
    EXPECT_EQ(playing(16), "") << "no footsteps were running";
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == s->labels()->frame("03-pirko01"); }));
    tick();
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_TRUE(registered("button4"));
    // The feather flies inside the scene.
    auto feather = clip("flyingFeather");
    EXPECT_TRUE(platform::TweenMax::isTweening(feather));

    platform::LogCapture log;
    tapOn("button4");
    // The exit tap disarms every travel button at once, before the walk runs.
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"4"});
    EXPECT_EQ(record(0)["exitId"].toInt(), 1);
}

// A touch earlier than FEATHER_TOUCH_DELAY is ignored; after it, a touch sets pirko03Found in
// record 6, plays the catch sound on channel 15, hides the exit and opens the inventory once.
TEST_F(Scene03Test, TheFeatherIsCaughtOnlyAfterItsDelayAndStartsTheCelebration) {
    auto s = atRest();
    ASSERT_TRUE(s);
    touchFeather();
    EXPECT_FALSE(record(6)["pirko03Found"].toBoolean()) << "too early";
    advance(Level01Scene03::FEATHER_TOUCH_DELAY);
    platform::LogCapture log;
    touchFeather();
    EXPECT_TRUE(record(6)["pirko03Found"].toBoolean());
    EXPECT_EQ(playing(15), "03chytneme_pirko");
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_FALSE(child("button4")->visible());
    EXPECT_EQ(countLines(log, "IIII inventoryOpen:2"), 1u);

    // The exit takes no tap during the catch.
    tapOn("button4");
    EXPECT_TRUE(sceneChanges(log).empty());

    // One second after the catch the feather is invisible and the celebration runs with
    // oslavaMusic set and the looped music stopped.
    advance(1.0);
    EXPECT_DOUBLE_EQ(clip("flyingFeather")->alpha(), 0);
    EXPECT_EQ(playing(18), "juchu2");
    EXPECT_EQ(playing(5), "scene03oslava_najiti_pirka_1");
    EXPECT_TRUE(sounds()->oslavaMusic);
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_GE(movie()->currentFrame(), s->labels()->frame("radost"));

    // After the joy the scene rests again with its exit.
    ASSERT_TRUE(tickUntil([&] { return registered("button4"); }));
    EXPECT_EQ(movie()->currentFrame(), s->labels()->frame("03-pirko01"));
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_FALSE(platform::TweenMax::isTweening(clip("flyingFeather")));

    // 18 s after the celebration began the level ends it.
    advance(18);
    EXPECT_FALSE(sounds()->oslavaMusic);
    EXPECT_TRUE(sounds()->loopedMusic());
}

// With pirko03Found already set, the feather neither tweens nor has a flyingFeather pointer, and a
// touch on it logs no "IIII" line.
TEST_F(Scene03Test, AFoundFeatherNoLongerFlies) {
    auto s = atRest([](Records& r) { r[6]["pirko03Found"] = true; });
    ASSERT_TRUE(s);
    auto feather = clip("flyingFeather");
    EXPECT_FALSE(platform::TweenMax::isTweening(feather));
    EXPECT_FALSE(s->flyingFeather);
    advance(2);
    platform::LogCapture log;
    touchFeather();
    EXPECT_TRUE(log.lines().empty() || countPrefix(log, "IIII") == 0);
    EXPECT_TRUE(registered("button4"));
}

// Overriding partyTraveling to false leaves the movie on frame 2 with no exit, no feather and no
// frame listener.
TEST_F(Scene03Test, WithoutTravellingTheSceneSetsUpOnlyItsDecor) {
    resume(3, [](Records& r) { r[0]["partyTraveling"] = false; });
    auto s = scene<Level01Scene03>();
    ASSERT_TRUE(s);
    tick(10);
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_FALSE(s->flyingFeather);
    EXPECT_EQ(s->schedule().listenerCount(), 0) << "no frame watch";
}

// Each wrap adds or subtracts one box width at most: x ends 870 becomes 110 and 95 becomes 855
// (760 apart), y ends 520 becomes 120 and 90 becomes 490 (400 apart), while 860, 100 and 500 are
// kept.
TEST_F(Scene03Test, EndPointsAndControlPointsWrapOnceIntoTheBox) {
    struct {
        int in, out;
    } xs[] = {{870, 110}, {95, 855}, {860, 860}, {100, 100}}, ys[] = {{520, 120}, {90, 490}, {500, 500}};
    for (auto c : xs)
        EXPECT_EQ(Level01Scene03::wrapEndX(c.in), c.out) << c.in;
    for (auto c : ys)
        EXPECT_EQ(Level01Scene03::wrapEndY(c.in), c.out) << c.in;
    // Control points have a wider x range: 880 stays but 890 becomes 130, and -700 becomes 60; y
    // -350 becomes 50 and 510 becomes 110.
    struct {
        int x, y, wx, wy;
    } points[] = {{890, 300, 130, 300},
                  {880, 300, 880, 300},
                  {-700, 300, 60, 300},
                  {300, -350, 300, 50},
                  {300, 510, 300, 110}};
    for (auto p : points) {
        int x = p.x, y = p.y;
        Level01Scene03::wrapControlPoint(x, y);
        EXPECT_EQ(x, p.wx) << p.x << "," << p.y;
        EXPECT_EQ(y, p.wy) << p.x << "," << p.y;
    }
    // flightDuration gives 6.0 for (100, 100) and for (-100, 100), and 8.9 for (860, 500).
    EXPECT_DOUBLE_EQ(Level01Scene03::flightDuration(100, 100), 6.0);
    EXPECT_DOUBLE_EQ(Level01Scene03::flightDuration(860, 500), 8.9);
    EXPECT_DOUBLE_EQ(Level01Scene03::flightDuration(-100, 100), 6.0);
}

// The first flight creates two live tweens on the feather, the second one second shorter, as the
// timer that starts the next flight; later flights put a pair of equal length at the end of the
// list.
TEST_F(Scene03Test, TheFirstFlightHandsOverASecondEarlyAndTheLaterOnesChain) {
    auto s = atRest();
    ASSERT_TRUE(s);
    auto feather = clip("flyingFeather");
    auto durations = [&] {
        std::vector<double> out;
        for (const auto& tween : platform::TweenMax::getTweensOf(feather))
            if (tween->alive()) out.push_back(tween->duration());
        return out;
    };
    auto first = durations();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_DOUBLE_EQ(first[1], first[0] - 1) << "the timer of the next flight";
    EXPECT_EQ(s->flyingFeatherAfterTween, 0);
    const double x = feather->x(), y = feather->y();
    // The feather starts inside the end-point box, x in [100, 860) and y in [100, 500).
    EXPECT_TRUE(x >= 100 && x < 860 && y >= 100 && y < 500);

    // Once the timer has run, the next flight's pair is of equal length.
    advance(first[1] + 0.05);
    auto second = durations();
    ASSERT_GE(second.size(), 2u);
    EXPECT_DOUBLE_EQ(second[second.size() - 1], second[second.size() - 2]);
    // The feather moves on whole units.
    tick();
    // After a tick both coordinates are whole numbers.
    EXPECT_DOUBLE_EQ(feather->x(), static_cast<int>(feather->x()));
    EXPECT_DOUBLE_EQ(feather->y(), static_cast<int>(feather->y()));
}

// Leaving before FEATHER_TOUCH_DELAY must leave no pending tween in the old scene, so the late
// registration never runs on a scene that is gone: no uncaught error, no inventory log and no
// catch.
TEST_F(Scene03Test, LeavingBeforeTheFeatherTakesTouchesRegistersNothingLater) {
    // The exit is taken at once; the scene is gone before its 1.8 s registration would run.
    auto s = atRest();
    ASSERT_TRUE(s);
    platform::LogCapture log;
    // The player's clock at the tap, to show the scene changed within the delay.
    const double tapped = platform::Player::instance().time();
    tapOn("button4");
    ASSERT_TRUE(tickUntil([&] { return entered() && level_->currentScene != s; }));
    EXPECT_LT(platform::Player::instance().time() - tapped, Level01Scene03::FEATHER_TOUCH_DELAY);
    EXPECT_EQ(s->schedule().pendingTweens(), 0);
    advance(Level01Scene03::FEATHER_TOUCH_DELAY + 1);
    EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
    EXPECT_EQ(countPrefix(log, "IIII"), 0u);
    EXPECT_FALSE(record(6)["pirko03Found"].toBoolean());
}

// With the feather found, the bee clip plays "cmelak1" at volume 0.5 on channel 15 at its frame
// 270 and "cmelak2" at frame 610, each looked for within 800 frames.
TEST_F(Scene03Test, TheBumblebeePlaysItsSoundsOnItsCueFrames) {
    auto s = atRest([](Records& r) { r[6]["pirko03Found"] = true; });
    ASSERT_TRUE(s);
    auto bee = clip("vcela03");
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 270; }, 800));
    EXPECT_EQ(playing(15), "cmelak1");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 0.5);
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 610; }, 800));
    EXPECT_EQ(playing(15), "cmelak2");
}

}  // namespace
}  // namespace verdigrove::level01::testing
