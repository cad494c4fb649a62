// Scene 4 on its movie: the bend and seed rules (tables, a scripted random source), the drag that
// tears the seeds off, the head taken into the bar, restores of the ball, and leaving while seeds fly
// or the flight sound's fade is pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/scenes/Level03Scene04.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene04;

// A finger x, the bend step it gives, and the pose frame for that step.
struct Bend4 {
    double x;
    int step;
    int frame;
};

class Scene04BendTest : public ::testing::TestWithParam<Bend4> {};

TEST_P(Scene04BendTest, TheBendFollowsTheFingersXOnly) {
    // bendStep depends on x alone, and poseFrame maps a step to a frame of the stalk clip.
    EXPECT_EQ(Level03Scene04::bendStep(GetParam().x), GetParam().step);
    EXPECT_EQ(Level03Scene04::poseFrame(GetParam().step), GetParam().frame);
}

// In these cases the step is (x − 410) / 8, cut toward zero: 417.9 gives 0.99, so 0, while 418
// gives 1 and 402 gives −1. 960 gives 68.75, so 68. The frame is 50 + step held within 2..100, so
// step 68 gives 100 and −49 or −51 give 2.
INSTANTIATE_TEST_SUITE_P(Bends, Scene04BendTest,
                         ::testing::Values(Bend4{410, 0, 50}, Bend4{402.1, 0, 50}, Bend4{417.9, 0, 50},
                                           Bend4{402, -1, 49}, Bend4{418, 1, 51}, Bend4{0, -51, 2},
                                           Bend4{960, 68, 100}, Bend4{18, -49, 2}, Bend4{810, 50, 100}));

// Scripted random draws, the expected end point, and the expected seed index.
struct Flight4 {
    std::vector<double> draws;
    double x4, y4;
    size_t seed;
};

class Scene04FlightTest : public ::testing::TestWithParam<Flight4> {};

TEST_P(Scene04FlightTest, TheCurveLeavesThePictureOnTheSideItHeadsFor) {
    size_t next = 0;
    const auto& draws = GetParam().draws;
    // The seed count is 19. flightPath must pull exactly 7 draws from the source and return a
    // four-point curve.
    auto flight = Level03Scene04::flightPath([&] { return draws.at(next++); }, 19);
    EXPECT_EQ(next, 7u);
    ASSERT_EQ(flight.points.size(), 4u);
    EXPECT_DOUBLE_EQ(flight.points[3].x, GetParam().x4);
    EXPECT_DOUBLE_EQ(flight.points[3].y, GetParam().y4);
    EXPECT_EQ(flight.seed, GetParam().seed);
}

// The seed index is the last draw × 19, cut down: 0 gives 0, 0.5 gives 9.5 so 9, and 0.999 gives
// 18.98 so 18. The end point lies on x −40 or 1000 and y 20 or 620.
INSTANTIATE_TEST_SUITE_P(Flights, Scene04FlightTest,
                         ::testing::Values(
                             // x3 = 480 and y3 = 300: left and top.
                             Flight4{{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0}, -40, 20, 0},
                             // x3 = 481 and y3 = 301: right and bottom.
                             Flight4{{0.5, 0.5, 0.5, 0.5, 0.503, 0.503, 0.999}, 1000, 620, 18},
                             Flight4{{0, 0, 0, 0, 0, 0, 0.5}, -40, 20, 9}));

TEST(Scene04FlightRuleTest, TheFirstPointsStayInTheirRanges) {
    // With every draw 0 and one seed, the first point lands at (330, 225), the second x at 130 and
    // the third y at −175.
    auto flight = Level03Scene04::flightPath([] { return 0.0; }, 1);
    EXPECT_DOUBLE_EQ(flight.points[0].x, 330);
    EXPECT_DOUBLE_EQ(flight.points[0].y, 225);
    EXPECT_DOUBLE_EQ(flight.points[1].x, 130);
    EXPECT_DOUBLE_EQ(flight.points[2].y, -175);
}

class Scene04Test : public Level03SceneTest {
  protected:
    std::shared_ptr<Level03Scene04> scene4() const { return scene<Level03Scene04>(); }
    // A game resumed standing in scene 4 with the seeds `gone` blown off.
    void standInScene4(const std::vector<int>& gone = {}, bool taken = false) {
        // Each gone seed is a true flag "p" + n in record 4, for n from 1 to SEEDS.
        // pampeliskaTaken records that the head was taken.
        resume(4, [gone, taken](Records& r) {
            r[4]["visited"] = true;
            for (int n : gone)
                r[4][platform::cat("p", n)] = true;
            r[4]["pampeliskaTaken"] = taken;
        });
        tick();
    }
    // Counts the seed flags set in record 4, from p1 to pSEEDS.
    int seedsGone() const {
        int gone = 0;
        for (int n = 1; n <= Level03Scene04::SEEDS; ++n)
            gone += record(4)[platform::cat("p", n)].toBoolean() ? 1 : 0;
        return gone;
    }
    void grabStalk() {
        auto at = centre("pampeliska.drag");
        touchBegin(at.x, at.y);
        tick();
    }
    void moveTo(double x) {
        // y stays 300 on every move, since only x bends the stalk.
        touchMove(x, 300);
        tick();
    }
    void letGo(double x) {
        touchEnd(x, 300);
        tick();
    }
    // The x of a finger at bend step `step`.
    static double atStep(int step) { return Level03Scene04::BEND_CENTRE_X + step * 8 + (step < 0 ? -1 : 1); }
    std::vector<int> allButLast() const {
        std::vector<int> gone;
        // Seeds 1 to SEEDS − 1, which leaves only the last seed on the ball.
        for (int n = 1; n < Level03Scene04::SEEDS; ++n)
            gone.push_back(n);
        return gone;
    }
};

TEST_F(Scene04Test, ASlowDragBendsWithoutLosingASeedAndASwingOfNineTearsOneOff) {
    standInScene4();
    grabStalk();
    EXPECT_FALSE(scene4()->travelButtonsAllowed());
    // Steps 1 to 8 change by one each move and tear nothing. The pose is frame 58, which is 50 +
    // 8.
    for (int step = 1; step <= 8; ++step)
        moveTo(atStep(step));
    EXPECT_EQ(seedsGone(), 0);
    EXPECT_EQ(clip("pampeliska")->currentFrame(), 58);
    // Going from step 8 to 17 is a swing of 9 and tears one seed. Both the creak and the flight
    // sound start.
    moveTo(atStep(17));
    EXPECT_EQ(seedsGone(), 1);
    EXPECT_EQ(playing(Level03Scene04::CREAK_CHANNEL), "scene04vrznuti_stonku2");
    EXPECT_EQ(playing(Level03Scene04::FLIGHT_CHANNEL), "scene04odlitava_chmiri");
    // At most one seed per move, however far the jump.
    moveTo(0);
    EXPECT_EQ(seedsGone(), 2);
    // Lifting the finger rearms travel. Sixty frames later the stalk is back at REST_POSE.
    letGo(0);
    EXPECT_TRUE(scene4()->travelButtonsAllowed());
    // The stalk springs back to its rest.
    tick(60);
    EXPECT_EQ(clip("pampeliska")->currentFrame(), Level03Scene04::REST_POSE);
}

TEST_F(Scene04Test, TheLastBendStepOutlivesTheDrag) {
    standInScene4();
    grabStalk();
    moveTo(atStep(8));
    letGo(atStep(8));
    // The next drag's first move is compared with step 8.
    grabStalk();
    // Going from 8 to 0 is a swing of 8 and tears nothing. Going from 0 to −9 is a swing of 9 and
    // tears one, so 9 is the least swing that tears.
    moveTo(atStep(0));
    EXPECT_EQ(seedsGone(), 0);
    moveTo(atStep(-9));
    EXPECT_EQ(seedsGone(), 1);
    letGo(atStep(-9));
}

TEST_F(Scene04Test, AFlyingSeedLeavesTheBallForTheSceneAndEndsOutOfThePicture) {
    standInScene4();
    grabStalk();
    moveTo(atStep(20));
    letGo(atStep(20));
    int flown = 0;
    // No seed was gone before this drag, so the only set flag marks the seed that flew.
    for (int n = 1; n <= Level03Scene04::SEEDS; ++n)
        if (record(4)[platform::cat("p", n)].toBoolean()) flown = n;
    ASSERT_NE(flown, 0);
    auto seed = clip(platform::cat("p", flown));
    ASSERT_TRUE(seed);
    // The flying seed is moved from the ball to the movie root. Within 130 frames its tween ends
    // on one of the off-picture corners.
    EXPECT_EQ(seed->parent().get(), movie().get());
    EXPECT_TRUE(platform::TweenMax::isTweening(seed));
    tick(130);
    EXPECT_FALSE(platform::TweenMax::isTweening(seed));
    EXPECT_TRUE(seed->x() == -40 || seed->x() == 1000);
    EXPECT_TRUE(seed->y() == 20 || seed->y() == 620);
}

TEST_F(Scene04Test, TheLastSeedMakesTheHeadTappableAtOnceAndTheStalkInert) {
    standInScene4(allButLast());
    // With one seed left the head button is hidden. It must appear during the drag, as soon as the
    // last seed is torn.
    EXPECT_FALSE(clip("pampeliska.kouleButton")->visible());
    grabStalk();
    moveTo(atStep(20));
    EXPECT_EQ(seedsGone(), Level03Scene04::SEEDS);
    EXPECT_TRUE(clip("pampeliska.kouleButton")->visible());
    // The finger still bends the stalk until it lifts.
    moveTo(atStep(-5));
    EXPECT_EQ(clip("pampeliska")->currentFrame(),
              Level03Scene04::poseFrame(Level03Scene04::bendStep(atStep(-5))));
    letGo(atStep(-5));
    tick(60);
    // A new drag after the last seed leaves the stalk at REST_POSE, even at step 30.
    grabStalk();
    moveTo(atStep(30));
    EXPECT_EQ(clip("pampeliska")->currentFrame(), Level03Scene04::REST_POSE);
    letGo(atStep(30));
}

TEST_F(Scene04Test, TakingTheHeadPutsTheItemInTheBarWithoutACard) {
    std::vector<int> all = allButLast();
    all.push_back(Level03Scene04::SEEDS);
    standInScene4(all);
    const int cards = card("cardIndex").toInt();
    EXPECT_TRUE(clip("pampeliska.kouleButton")->visible());
    // The tap sets pampeliskaTaken, hides the button and plays the gain sound on channel 9. Within
    // 30 frames the head fades to alpha 0, cardIndex stays unchanged, and the item shows in the
    // objectives bar.
    tapOn("pampeliska.kouleButton");
    EXPECT_TRUE(record(4)["pampeliskaTaken"].toBoolean());
    EXPECT_FALSE(clip("pampeliska.kouleButton")->visible());
    EXPECT_EQ(playing(9), "scene04ziskaji_seminko");
    tick(30);
    EXPECT_DOUBLE_EQ(clip("pampeliska.koule")->alpha(), 0);
    EXPECT_EQ(card("cardIndex").toInt(), cards);
    // objectivesSprite must be a container, or getChildByName cannot be reached.
    auto bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(level()->objectivesSprite);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->getChildByName("pampeliska")->visible());
}

// The seeds gone, whether the head was taken, the seeds still shown on the ball, and whether the
// head button shows.
struct Ball4 {
    std::vector<int> gone;
    bool taken;
    int onBall;
    bool headTappable;
};

class Scene04BallTest : public Scene04Test, public ::testing::WithParamInterface<Ball4> {};

TEST_P(Scene04BallTest, ARestoreShowsTheBallAsItWasLeft) {
    const auto& ball = GetParam();
    standInScene4(ball.gone, ball.taken);
    int shown = 0;
    for (int n = 1; n <= Level03Scene04::SEEDS; ++n)
        shown += clip(platform::cat("pampeliska.padacky.p", n))->visible() ? 1 : 0;
    EXPECT_EQ(shown, ball.onBall);
    EXPECT_EQ(clip("pampeliska.kouleButton")->visible(), ball.headTappable);
    EXPECT_EQ(clip("pampeliska.koule")->visible(), !ball.taken);
}

// None gone shows 19. Three gone shows 16. A taken head shows no seeds and no button. All 19 gone
// shows the button.
INSTANTIATE_TEST_SUITE_P(
    Balls, Scene04BallTest,
    ::testing::Values(
        Ball4{{}, false, 19, false}, Ball4{{2, 5, 19}, false, 16, false}, Ball4{{}, true, 0, false},
        Ball4{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, false, 0, true}));

TEST_F(Scene04Test, LeavingWhileSeedsFlyEndsTheirFlightsAndTheFlightSoundsFade) {
    standInScene4();
    grabStalk();
    // Step 20 and then back to 0 are two swings of 20, and each tears one seed, so two fly when
    // the listeners are removed.
    moveTo(atStep(20));
    moveTo(atStep(0));
    letGo(atStep(0));
    ASSERT_EQ(seedsGone(), 2);
    auto scene = scene4();
    scene->removeListeners();
    for (int n = 1; n <= Level03Scene04::SEEDS; ++n) {
        // Only flown seeds are children of the movie named pN, so only those are checked for a
        // running tween.
        if (auto seed = std::dynamic_pointer_cast<platform::MovieClip>(child(platform::cat("p", n)))) {
            EXPECT_FALSE(platform::TweenMax::isTweening(seed)) << n;
        }
    }
    EXPECT_EQ(scene->schedule().pendingTweens(), 0);
    // The 4 s fade of the flight sound never comes; the teardown's own fade ends the channel.
    tick(150);
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene04::FLIGHT_CHANNEL));
    EXPECT_EQ(seedsGone(), 2);
}

TEST_F(Scene04Test, TheFlightSoundFadesAwayAfterTheFingerLifts) {
    standInScene4();
    grabStalk();
    moveTo(atStep(20));
    letGo(atStep(20));
    // Ninety frames after the lift the flight sound is still at full volume. Eighty frames later
    // it has reached 0.
    tick(90);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Level03Scene04::FLIGHT_CHANNEL), 1);
    // 4 s after the finger lifted the fade begins; the seed's landing at 5 s keeps it fading.
    tick(80);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Level03Scene04::FLIGHT_CHANNEL), 0);
}

TEST_F(Scene04Test, TheFirstArrivalWalksInOnTheTimelineAndCountsAsVisitedAtTheCrossroads) {
    resume(3);
    arrive(4, 3);
    // The first arrival from scene 3 runs on the scene's main timeline. visited stays false until
    // the crossroads at 04-rozcesti01.
    EXPECT_FALSE(record(4)["visited"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return scene4()->travelButtonsAllowed(); }, 80));
    EXPECT_EQ(movie()->currentFrame(), frameOf("04-rozcesti01"));
    EXPECT_TRUE(record(4)["visited"].toBoolean());
    // Later arrivals walk on the walk clip.
    arrive(4, 3);
    // value_or("") makes a clip with no current label fail the comparison instead of failing to
    // unwrap.
    EXPECT_EQ(clip("run")->currentLabel().value_or(""), "04-z-03-do-04B");
    ASSERT_TRUE(tickUntil([&] { return scene4()->travelButtonsAllowed(); }, 80));
    level()->holdChanges = true;
    tapOn("button3");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
    // button3 leads back to scene 3.
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(3, 0));
}

}  // namespace
}  // namespace verdigrove::level03::testing
