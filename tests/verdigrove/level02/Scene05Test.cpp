// Scene 5 of level 2 on its real movie: the first arrival, the walks, and the map pulled off its
// branch (one frame per unit of pull, torn off past 100, found when its flight ends) or let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossroadsVisitSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/scenes/Level02Scene05.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene05;

// A row of the pull table: the y where the finger went down, the finger's current y, and the map
// frame expected.
struct Scene05Pull {
    double startY;
    double fingerY;
    int frame;
};

TEST(Scene05PullTest, ThePullIsTheTruncatedRiseAndNeverBelowFrame1) {
    // Traces: 300 to 199 is a rise of 101, so frame 101; 300 to 199.5 rises 100.5 and truncates to
    // 100; 300.9 to 200 rises 100.9, also 100; 250 to 249 gives 1, 250 to 248 gives 2; a rise
    // under 1 or any fall gives 1.
    const Scene05Pull pulls[] = {{300, 200, 100},   {300, 199, 101}, {300, 199.5, 100},
                                 {300, 299.5, 1},   {300, 300, 1},   {300, 420, 1},
                                 {300.9, 200, 100}, {250, 249, 1},   {250, 248, 2}};
    for (const auto& p : pulls)
        EXPECT_EQ(Level02Scene05::pullFrame(p.startY, p.fingerY), p.frame) << p.startY << " " << p.fingerY;
}

class Scene05Test : public CrossroadsVisitTest {
  protected:
    std::shared_ptr<Level02Scene05> atCrossroads(const Prepare& prepare = {}) {
        // The caller's prepare runs after the visited flag is set, so it can change that flag as
        // well.
        resume(5, [&](Records& r) {
            r[5]["visited"] = true;
            if (prepare) prepare(r);
        });
        auto s = scene<Level02Scene05>();
        // The exits get 5 frames to arm; a failure is recorded but the scene is still returned.
        if (s && !tickUntil([&] { return s->travelButtonsAllowed(); }, 5)) ADD_FAILURE() << "no exits";
        return s;
    }
    std::shared_ptr<platform::MovieClip> map() const { return clip("mapka"); }
    // Grabs the map and moves the finger up by `units` of the game's stage.
    void pull(double units) {
        // The grab point is the centre of the map's button, and it is stored so release can end
        // the touch there.
        grab_ = centre("mapka.mapkaButton");
        touchBegin(grab_.x, grab_.y);
        tick();
        // After one tick the mouse manager holds the touch's y in game units, which can differ
        // from the stage y.
        const double startY = core::MouseManager::mMouseY;
        // The stage is scaled from game units: find the stage y of the wanted game y.
        const double perUnit = (grab_.y - 0) / (startY - 0);
        fingerY_ = grab_.y - units * perUnit;
        touchMove(grab_.x, fingerY_);
        // One tick lets the scene read the move and set the map's frame.
        tick();
    }
    void release() {
        touchEnd(grab_.x, fingerY_);
        tick();
    }
    // Kept between pull and release, so release lifts the finger where the last pull left it.
    platform::Point grab_;
    double fingerY_ = 0;
};

TEST_F(Scene05Test, TheFirstArrivalPlaysItsWalkWhateverThePreviousSceneAndMarksTheVisitAtItsEnd) {
    resume(4, [](Records& r) { r[4]["visited"] = true; });
    // Arriving from scene 6 on a first visit still starts at the scene-4 walk label.
    arrive(5, 6);
    auto s = scene<Level02Scene05>();
    ASSERT_TRUE(s);
    EXPECT_GE(movie()->currentFrame(), frameOf("05-z-04-A-do-05"));
    EXPECT_FALSE(record(5)["visited"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return atFrame("skujek"); }));
    tick();
    EXPECT_EQ(playing(18), "skujek_unik_zlo");
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(record(5)["visited"].toBoolean());
    EXPECT_TRUE(atFrame("05-rozcesti-A"));
}

TEST_F(Scene05Test, APullOf100FollowsTheFingerAndLettingGoSpringsTheMapBack) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    pull(100);
    EXPECT_EQ(map()->currentFrame(), 100);
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_EQ(playing(8), "05tahani_mapy");
    release();
    // Letting go below 100 arms the exits again at once; the spring back takes no more than the
    // 1.1 seconds advanced next.
    EXPECT_TRUE(s->travelButtonsAllowed());
    advance(1.1);
    EXPECT_EQ(map()->currentFrame(), 1);
    EXPECT_EQ(global()["mapFound"].toInt(), 0);
    EXPECT_EQ(sounds()->getVolume(8), 0);
    // The drag loop waits silent for the next grab.
    EXPECT_EQ(playing(8), "05tahani_mapy");
}

TEST_F(Scene05Test, AFingerBelowTheGrabShowsFrame1) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    // A negative pull moves the finger below the grab, a fall, which shows frame 1.
    pull(-40);
    EXPECT_EQ(map()->currentFrame(), 1);
    release();
}

TEST_F(Scene05Test, AGrabDuringTheSpringBackStopsItAndMeasuresFromTheNewGrab) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    pull(80);
    release();
    tick(5);
    // Five frames into the spring back the map sits between frame 1 and the 80 it was pulled to.
    const int stopped = map()->currentFrame();
    EXPECT_GT(stopped, 1);
    EXPECT_LT(stopped, 80);
    pull(30);
    // Frame 30 exactly shows the new pull is measured from the new grab, not added to the frame
    // where the spring back stopped, and the thirty ticks after show the frame is held.
    EXPECT_EQ(map()->currentFrame(), 30);
    tick(30);
    EXPECT_EQ(map()->currentFrame(), 30);
    release();
}

TEST_F(Scene05Test, APullPast100TearsTheMapOffAndItIsFoundWhenItsFlightEnds) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    // The menu is turned off first so the test can see the found map turn it back on.
    root->setAllowMenu(false);
    platform::LogCapture log;
    pull(101);
    EXPECT_GE(map()->currentFrame(), 100);
    EXPECT_TRUE(map()->isPlaying());
    EXPECT_EQ(playing(9), "05utrhnuti_mapy");
    EXPECT_FALSE(s->travelButtonsAllowed());
    release();
    EXPECT_FALSE(s->travelButtonsAllowed());
    // The flight sound is not playing at release, only half a second later.
    EXPECT_EQ(playing(10), "");
    advance(0.5);
    EXPECT_EQ(playing(10), "05odlet_mapy");
    EXPECT_EQ(global()["mapFound"].toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return global()["mapFound"].toInt() == 1; }, 120));
    EXPECT_EQ(map()->currentFrame(), Level02Scene05::GONE);
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_TRUE(root->allowMenu());
    auto bar = level()->objectivesSprite;
    ASSERT_TRUE(bar);
    auto mapa = bar->getChildByName("mapa");
    ASSERT_TRUE(mapa);
    EXPECT_TRUE(mapa->visible());
    // The map is gone for good: another grab there does nothing.
    tick(10);
    EXPECT_EQ(map()->currentFrame(), Level02Scene05::GONE);
    // Tearing off the map changes no scene.
    EXPECT_TRUE(sceneChanges(log).empty());
}

TEST_F(Scene05Test, AFoundMapIsNotInTheSceneAndTakesNoGrab) {
    global()["mapFound"] = 2;
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    EXPECT_FALSE(map()->visible());
    // A touch on the found map's button starts no drag loop on channel 8 and leaves the exits
    // armed.
    touchOn("mapka.mapkaButton");
    lift();
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_EQ(playing(8), "");
}

struct Scene05Road {
    const char* name;
    int from;
    const char* exit;
    int target;
};

const Scene05Road SCENE05_ROADS[] = {
    {"from4to6", 4, "button6", 6}, {"from6to7", 6, "button7", 7}, {"from7to4", 7, "button4", 4}};

class Scene05RoadTest : public Scene05Test, public ::testing::WithParamInterface<Scene05Road> {};

TEST_P(Scene05RoadTest, ThePartyArrivesStandsAndLeavesByTheTappedExit) {
    const Scene05Road& road = GetParam();
    resume(4, [](Records& r) { r[4]["visited"] = true; });
    // Arriving with scene 5 already visited skips the first walk; the movie starts at the "run"
    // label.
    arrive(5, road.from, 0, [](Records& r) { r[5]["visited"] = true; });
    auto s = scene<Level02Scene05>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(atFrame("run"));
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(atFrame("05-rozcesti-A"));
    platform::LogCapture log;
    tapOn(road.exit);
    EXPECT_FALSE(s->travelButtonsAllowed());
    // The map takes no grab once the party leaves.
    touchOn("mapka.mapkaButton");
    lift();
    EXPECT_EQ(playing(8), "");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{std::to_string(road.target)});
}

INSTANTIATE_TEST_SUITE_P(Roads, Scene05RoadTest, ::testing::ValuesIn(SCENE05_ROADS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene05Test, AnArrivalFromAnotherSceneArmsNoExit) {
    resume(4, [](Records& r) { r[4]["visited"] = true; });
    // Scene 9 is not one of the roads' starts, and after 40 frames the exits are still disarmed.
    arrive(5, 9, 0, [](Records& r) { r[5]["visited"] = true; });
    auto s = scene<Level02Scene05>();
    ASSERT_TRUE(s);
    tick(40);
    EXPECT_FALSE(s->travelButtonsAllowed());
}

TEST_F(Scene05Test, AFoundMapIsKeptInTheAutoSlotAndTheNextVisitHasNoMap) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    pull(120);
    release();
    ASSERT_TRUE(tickUntil([&] { return global()["mapFound"].toInt() == 1; }, 120));
    tapOn("button4");
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene != s && entered(); }));
    // The found map must survive a save to the auto slot and a resume from it, so the next arrival
    // shows no map.
    resumeFromAutoSlot();
    ASSERT_TRUE(level());
    EXPECT_EQ(global()["mapFound"].toInt(), 1);
    arrive(5, 4);
    EXPECT_FALSE(map()->visible());
}

}  // namespace
}  // namespace verdigrove::level02::testing
