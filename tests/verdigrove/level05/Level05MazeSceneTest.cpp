// The underwater maze's scenes on their movies (data/05/5_28 … 5_42): the glide in by the scene
// left, the arm hidden until won, the bobbing, steering by touches near the edges, every exit's glide
// off and scene change, the turned-back exits while the arm is towed, the arm and eye at the mouth,
// the music from scene to scene, and the teardown: mid-glide, and after a set-up stopped by a
// creature the movie lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level05/MazeTables.h"
#include "verdigrove/level05/VodaPrisery.h"
#include "verdigrove/level05/scenes/Level05MazeScene.h"
#include "verdigrove/level05/scenes/Level05Scene28.h"
#include "verdigrove/level05/scenes/Level05Scene40.h"
#include "verdigrove/level05/scenes/Level05Scene41.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Point;
using scenes::Level05MazeScene;
using MazeDir = MazeTables::Direction;

constexpr int kMazeFps = 25;

// Ticks for a tween of `seconds`, a little more so that it has surely ended.
int mazeTicksFor(double seconds) {
    return int(std::ceil(seconds * kMazeFps)) + 2;
}

// A touch near the edge in each direction.
Point mazeEdgePoint(int direction) {
    static const std::map<int, Point> points = {
        {MazeDir::TOP_LEFT, {30, 30}},       {MazeDir::TOP, {480, 30}},
        {MazeDir::TOP_RIGHT, {930, 30}},     {MazeDir::RIGHT, {930, 300}},
        {MazeDir::BOTTOM_RIGHT, {930, 570}}, {MazeDir::BOTTOM, {480, 570}},
        {MazeDir::BOTTOM_LEFT, {30, 570}},   {MazeDir::LEFT, {30, 300}}};
    return points.at(direction);
}

// The submarine's pose in each movie.
Point mazeRestPose(int scene) {
    static const std::map<int, Point> poses = {
        {28, {480, 350}}, {33, {496, 285}}, {37, {480, 217}}, {40, {560, 308}}, {41, {560, 330}}};
    auto it = poses.find(scene);
    return it == poses.end() ? Point{480, 320} : it->second;
}

class Level05MazeSceneTest : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05MazeScene> maze() const { return scene<Level05MazeScene>(); }
    std::shared_ptr<platform::MovieClip> ponorka() const { return clip("ponorka"); }
    // The party comes to `sceneId` from `from` with the arm in state `tahani`.
    void visit(int sceneId, int from, int tahani = 0) {
        ASSERT_TRUE(arrive(sceneId, from, 0, [&](Records& r) { r.at(41)["tahani"] = tahani; }));
        ASSERT_NE(maze(), nullptr);
        ASSERT_EQ(maze()->sceneId(), sceneId);
        level()->heldChanges.clear();
    }
    // A tween's end is checked on its last frame or the one before (its ease then a hair away).
    void expectPose(Point at, double rotation, double tolerance = 0.01) const {
        EXPECT_NEAR(ponorka()->x(), at.x, tolerance);
        EXPECT_NEAR(ponorka()->y(), at.y, tolerance);
        EXPECT_NEAR(ponorka()->rotation(), rotation, tolerance);
    }
    // The arrow's state.
    bool arrowShown() const { return shown("travel") && clip("travel")->alpha() == 1; }
    // The arm's end as the game computes it: the mouth's position within the body, `offset` lower,
    // mapped through the mouth's own transform (the submarine upright).
    Point mouthTarget(int offset) const {
        auto telo = clip("ponorka.telo");
        auto pusa = clip("ponorka.telo.pusa");
        return {ponorka()->x() + 2 * pusa->x(), ponorka()->y() + telo->y() + 2 * pusa->y() + offset};
    }
};

// Every row of the arrival table: the submarine starts at the row's pose and glides to its own in
// half the nominal time; an id without a row stands at once.
TEST_F(Level05MazeSceneTest, EachArrivalStartsFromItsRowAndGlidesToThePoseOfTheMovie) {
    for (const auto& row : MazeTables::arrivals()) {
        SCOPED_TRACE(::testing::Message() << row.scene << " from " << row.from);
        visit(row.scene, row.from);
        ASSERT_NE(maze()->ponorkaTween, nullptr);
        EXPECT_EQ(maze()->ponorkaTween->timeScale(), 2);
        // Back to its start (the visit has run a frame or two of it).
        maze()->ponorkaTween->setCurrentProgress(0);
        expectPose({row.x, row.y}, row.rotation, 1e-9);
        tick(mazeTicksFor(row.duration / 2) - 4);
        EXPECT_TRUE(platform::TweenMax::isTweening(ponorka())) << "still gliding";
        tick(4);
        expectPose(mazeRestPose(row.scene), 0);
        EXPECT_TRUE(record(row.scene)["visited"].toBoolean());
    }
    visit(33, 33);
    EXPECT_EQ(maze()->ponorkaTween, nullptr);
    expectPose(mazeRestPose(33), 0);
}

// The arm and its eye: hidden while not won where the scene says so; scene 30 shows them as the movie
// has them (scene 41 has a rule of its own, Level05Scene41Test); the scenes without an arm have
// neither clip.
TEST_F(Level05MazeSceneTest, TheArmIsHiddenUntilWonWhereTheSceneSaysSo) {
    const std::vector<int> hiding = {28, 29, 32, 33, 36, 37, 40};
    const std::vector<int> showing = {30};
    const std::vector<int> none = {34, 35, 38, 39, 42};
    for (int tahani : {0, 1, 2}) {
        for (int id : hiding) {
            visit(id, id, tahani);
            EXPECT_EQ(shown("tahadlo"), tahani != 0) << id;
            EXPECT_EQ(shown("oko"), tahani != 0) << id;
        }
        for (int id : showing) {
            visit(id, id, tahani);
            EXPECT_TRUE(shown("tahadlo") && shown("oko")) << id;
        }
        for (int id : none) {
            visit(id, id, tahani);
            EXPECT_EQ(child("tahadlo"), nullptr) << id;
            EXPECT_EQ(child("oko"), nullptr) << id;
        }
    }
}

// The body rises to -30 and sinks to -6 every 4 s; the arm's anchor goes 24 up and back with it in
// the scenes with the full bobbing, in scene 40 only while the arm is towed.
TEST_F(Level05MazeSceneTest, TheBobbingCycle) {
    struct Case {
        int scene;
        int tahani;
        bool armBobs;
    };
    const std::vector<Case> cases = {{29, 0, true},  {30, 0, false}, {41, 1, false},
                                     {40, 0, false}, {40, 1, true},  {35, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene << " tahani " << c.tahani);
        visit(c.scene, c.scene, c.tahani);
        auto telo = clip("ponorka.telo");
        auto arm = std::dynamic_pointer_cast<platform::MovieClip>(child("tahadlo"));
        const double armY = arm ? arm->y() : 0;
        EXPECT_NEAR(telo->y(), -6, 0.1) << "the first cycle starts from the authored y";
        for (int cycle = 0; cycle < 2; ++cycle) {
            tick(2 * kMazeFps);
            EXPECT_NEAR(telo->y(), -30, 0.2);
            if (arm) {
                EXPECT_NEAR(arm->y(), c.armBobs ? armY - 24 : armY, 0.2);
            }
            tick(2 * kMazeFps);
            EXPECT_NEAR(telo->y(), -6, 0.2);
            if (arm) {
                EXPECT_NEAR(arm->y(), armY, 0.2);
            }
        }
    }
}

// Touches in scene 29: away from the edges nothing; a finger moved to an edge with an exit shows the
// arrow there and lifting it departs nowhere; with the map or album open nothing; a touch that comes
// down at the left edge departs to 41 at once, and from then on the scene takes no touch.
TEST_F(Level05MazeSceneTest, SteeringByTouchesNearTheEdges) {
    visit(29, 29);
    level()->holdChanges = true;
    tap(480, 300);
    EXPECT_FALSE(arrowShown());
    EXPECT_TRUE(maze()->travelButtonsAllowed());
    EXPECT_EQ(maze()->travelIndex, MazeDir::RIGHT);

    touchBegin(480, 300);
    tick();
    touchMove(30, 300);
    tick();
    EXPECT_TRUE(arrowShown());
    EXPECT_EQ(clip("travel")->x(), 30);
    EXPECT_EQ(clip("travel")->rotation(), 0);
    touchMove(480, 30);  // the top: no exit from 29
    tick();
    EXPECT_FALSE(arrowShown());
    touchMove(480, 570);
    tick();
    EXPECT_TRUE(arrowShown());
    EXPECT_EQ(clip("travel")->rotation(), -90) << "270°, pointing down";
    touchEnd(480, 570);
    tick();
    EXPECT_FALSE(arrowShown());
    EXPECT_TRUE(maze()->travelButtonsAllowed());

    core::MouseManager::enabled = false;
    tap(30, 300);
    EXPECT_FALSE(arrowShown());
    EXPECT_TRUE(maze()->travelButtonsAllowed());
    core::MouseManager::enabled = true;

    touchBegin(30, 300);
    tick();
    EXPECT_FALSE(maze()->travelButtonsAllowed()) << "departing";
    EXPECT_EQ(maze()->travelIndex, MazeDir::LEFT);
    touchEnd(30, 300);
    tick();
    tap(480, 570);
    tick(mazeTicksFor(1));
    ASSERT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{41, 0}}));
    expectPose({-100, 410}, -20);
}

// Every exit of the maze: the touch in its direction glides the submarine to the row's end pose in the
// row's time and asks for the target scene once, with exit id 0.
TEST_F(Level05MazeSceneTest, EachExitGlidesOffAndChangesTheScene) {
    for (const auto& exit : MazeTables::exits()) {
        SCOPED_TRACE(::testing::Message() << exit.scene << " -> " << exit.target);
        visit(exit.scene, exit.scene);
        level()->holdChanges = true;
        const auto at = mazeEdgePoint(exit.direction);
        tap(at.x, at.y);
        ASSERT_NE(maze()->ponorkaTween, nullptr);
        tick(int(exit.time * kMazeFps) - 4);
        EXPECT_TRUE(level()->heldChanges.empty());
        tick(6);
        ASSERT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{exit.target, 0}}));
        expectPose({exit.x, exit.y}, exit.rotation);
    }
}

// While the arm is towed the eight turned-back exits lunge at the exit for 2 s and spring back for
// 4 s, upright, the steering off meanwhile; no scene change; the same exit again repeats it. With the
// arm given away (2) they depart.
TEST_F(Level05MazeSceneTest, TurnedBackExitsWhileTheArmIsTowed) {
    for (const auto& back : MazeTables::turnBacks()) {
        SCOPED_TRACE(::testing::Message() << back.scene << " -> " << back.target);
        visit(back.scene, back.scene, 1);
        level()->holdChanges = true;
        const auto* exit = MazeTables::exitTo(back.scene, back.target);
        const auto at = mazeEdgePoint(exit->direction);
        for (int time = 0; time < 2; ++time) {
            tap(at.x, at.y);
            EXPECT_FALSE(maze()->travelButtonsAllowed());
            EXPECT_EQ(maze()->ponorkaTween, nullptr) << "the lunge is not a glide off";
            // The lunge ends on the 50th frame from the touch's; the spring-back takes over there.
            tick(2 * kMazeFps - 2);
            expectPose({back.lungeX, back.lungeY}, back.lungeRotation);
            EXPECT_EQ(clip("oko")->rotation(), ponorka()->rotation()) << "the eye turns with the submarine";
            tap(at.x, at.y);  // taken by nothing
            tick(4 * kMazeFps);
            expectPose({back.backX, back.backY}, 0);
            EXPECT_TRUE(maze()->travelButtonsAllowed());
            EXPECT_TRUE(level()->heldChanges.empty());
        }
    }
    visit(33, 33, 2);
    level()->holdChanges = true;
    const auto at = mazeEdgePoint(MazeDir::BOTTOM_RIGHT);
    tap(at.x, at.y);
    tick(mazeTicksFor(1));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{38, 0}}));
}

// While towed the arm reaches from its anchor to the mouth every frame and the eye sits there; the
// mouth point is taken through the mouth's own transform. Scene 30 shows its arm before it is won,
// unplaced; scenes without an arm place nothing.
TEST_F(Level05MazeSceneTest, TheArmFollowsTheMouthWhileTowed) {
    for (int id : {28, 29, 30, 32, 33, 36, 37, 41}) {
        SCOPED_TRACE(id);
        visit(id, id, 1);
        tick(17);
        const auto target = mouthTarget(MazeTables::scene(id).mouthOffset);
        auto eye = clip("oko");
        auto arm = clip("tahadlo");
        EXPECT_NEAR(eye->x(), target.x, 1e-6);
        EXPECT_NEAR(eye->y(), target.y, 0.5) << "the body moves on within the frame";
        const auto pose = Level05MazeScene::armPose({arm->x(), arm->y()}, {eye->x(), eye->y()});
        EXPECT_NEAR(arm->rotation(), pose.rotation, 1e-6);
        EXPECT_NEAR(arm->scaleY(), pose.scaleY, 1e-9);
    }
    visit(30, 30, 0);
    const double scaleY = clip("tahadlo")->scaleY();
    const double eyeX = clip("oko")->x();
    tick(30);
    EXPECT_TRUE(shown("tahadlo"));
    EXPECT_EQ(clip("tahadlo")->scaleY(), scaleY);
    EXPECT_EQ(clip("oko")->x(), eyeX);
}

// Scene 40's arm by `isDragging`: the finger with its stretch loop by length, "oko2", the insect's
// marker; "oko2" kept at the arm's end.
TEST_F(Level05MazeSceneTest, Scene40AimsTheArmByWhatTheDragSays) {
    visit(40, 40, 1);
    auto scene40 = scene<scenes::Level05Scene40>();
    ASSERT_NE(scene40, nullptr);
    auto anchor = clip("tahadlo");
    scene40->isDragging = scenes::Level05Scene40::AT_FINGER;
    scene40->dragSound = 1;
    touchBegin(110, 500);
    tick();
    EXPECT_EQ(clip("oko")->x(), 110);
    EXPECT_EQ(clip("oko2")->y(), 500);
    const double length = Point::distance({anchor->x(), anchor->y()}, {110, 500});
    const int level = scenes::Level05Scene40::stretchLevel(length);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(playing(5), "40natahovani3");
    EXPECT_NEAR(sounds()->mVolumes[5], 0.8, 1e-9);
    touchMove(200, 400);
    tick();
    EXPECT_EQ(playing(5), "40natahovani1");
    EXPECT_NEAR(sounds()->mVolumes[5], 0.6, 1e-9);
    EXPECT_EQ(scene40->lastDragSound, 1);
    touchEnd(200, 400);
    tick();
    scene40->isDragging = scenes::Level05Scene40::AT_OKO2;
    clip("oko2")->setX(333);
    tick();
    EXPECT_EQ(clip("oko")->x(), 333);
    scene40->isDragging = scenes::Level05Scene40::AT_INSECT;
    tick();
    EXPECT_EQ(clip("oko")->x(), clip("plosticePoint")->x());
    EXPECT_EQ(clip("oko2")->x(), clip("plosticePoint")->x());
}

// The submarine's bed runs on from scene to scene; the creature loops of the scene left fade out and
// the new scene's start (a loop in both starts again).
TEST_F(Level05MazeSceneTest, TheMusicFromSceneToScene) {
    visit(28, 19);
    EXPECT_EQ(playing(3), "19PODKLAD_ponorka");
    EXPECT_EQ(playing(8), "19potvora2");
    EXPECT_EQ(playing(7), "19potvora1");
    const auto bed = sounds()->channels[3];
    visit(29, 28);
    EXPECT_EQ(sounds()->channels[3], bed) << "unbroken";
    tick(mazeTicksFor(2));
    EXPECT_EQ(playing(7), "");
    EXPECT_EQ(playing(8), "19potvora2");
    visit(42, 38);
    tick(mazeTicksFor(2));
    EXPECT_EQ(playing(8), "");
    EXPECT_EQ(playing(3), "19PODKLAD_ponorka");
}

// Left while the glide off runs (and while the glide in runs): the teardown ends the glides, the
// bobbing and the listeners, and the glide's scene change never comes.
TEST_F(Level05MazeSceneTest, ASceneLeftMidGlideEndsEverything) {
    platform::LogCapture log;
    for (bool departing : {true, false}) {
        SCOPED_TRACE(departing);
        visit(28, 29, 1);
        auto left = maze();
        auto sub = ponorka();
        auto body = clip("ponorka.telo");
        auto arm = clip("tahadlo");
        if (departing) {
            tap(480, 570);
            tick(5);
        }
        EXPECT_TRUE(platform::TweenMax::isTweening(sub));
        log.clear();
        visit(30, 28);
        EXPECT_TRUE(platform::TweenMax::getTweensOf(sub).empty());
        EXPECT_TRUE(platform::TweenMax::getTweensOf(body).empty());
        EXPECT_TRUE(platform::TweenMax::getTweensOf(arm).empty());
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        EXPECT_EQ(left->schedule().listenerCount(), 0);
        tick(mazeTicksFor(2));
        EXPECT_EQ(sceneChanges(log), (std::vector<std::string>{"30"}));
        EXPECT_FALSE(log.contains("Uncaught error"));
    }
}

// A movie that lacks a creature stops the set-up there (reported by the framework); leaving such a
// scene still tears down what was set up, without an error.
constexpr char kMaze28MissingCreature[] = "b5";
using Scene28WithoutB5 = SceneWithout<scenes::Level05Scene28, kMaze28MissingCreature>;

TEST_F(Level05MazeSceneTest, ATeardownAfterASetUpStoppedByAMissingCreature) {
    platform::LogCapture log;
    VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        if (id == 28) return std::make_shared<Scene28WithoutB5>();
        return nullptr;
    };
    visit(29, 29);
    // The set-up fails, so the scene is never shown: no `visit`.
    level()->changeScene(28, 0);
    ASSERT_TRUE(tickUntil([&] { return log.contains("scene::nextFrameHandler ERROR:"); }, 300));
    tick(2);
    EXPECT_FALSE(maze()->travelButtonsAllowed()) << "no steering";
    EXPECT_EQ(maze()->ponorkaTween, nullptr) << "stopped before the glide";
    auto left = maze();
    log.clear();
    visit(29, 28);
    EXPECT_FALSE(log.contains("Uncaught error"));
    EXPECT_FALSE(log.contains("ERROR"));
    EXPECT_EQ(left->schedule().listenerCount(), 0);
    EXPECT_EQ(left->vodaPrisery, nullptr);
    EXPECT_TRUE(maze()->travelButtonsAllowed());
}

// A creature stroked in scene 28: remembered, the card and the sound; the sound's fade-out, still to
// come when the scene is left, ends with the scene.
TEST_F(Level05MazeSceneTest, ACreatureTouchAndItsFadeOutEndingWithTheScene) {
    visit(28, 28);
    ASSERT_NE(maze()->vodaPrisery, nullptr);
    EXPECT_EQ(maze()->vodaPrisery->prisery().size(), 7u);
    const auto b1 = centre("b1");
    touchBegin(b1.x - 20, b1.y);
    tick();
    touchMove(b1.x + 20, b1.y);
    tick();
    touchEnd(b1.x + 20, b1.y);
    tick();
    ASSERT_FALSE(maze()->priseraOver.empty());
    EXPECT_TRUE(maze()->priseraOver[0]);
    EXPECT_NE(card("bojka").toInt(), 0);
    EXPECT_EQ(playing(5), "19potvora5");
    auto left = maze();
    visit(29, 28);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(left->vodaPrisery, nullptr);
    tick(mazeTicksFor(2));
    EXPECT_EQ(sounds()->mVolumes[5], 1) << "no fade-out from the scene left";
}

// The hooks of the puzzle scenes: scene 40 glides in after the steering and enters at the glide's
// end from 37 (at once from elsewhere), scene 41 likewise from 29 and 32; the set-up's steps in order.
template <class Base>
class MazeHookProbe : public Base {
  public:
    std::vector<std::string> calls;

  protected:
    void beforeSetUpStep(int step) override { calls.push_back(std::to_string(step)); }
    void fEnter() override { calls.push_back("fEnter"); }
    void ownSetUp() override { calls.push_back("own"); }
};

TEST_F(Level05MazeSceneTest, HooksOfThePuzzleScenes) {
    VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        if (id == 40) return std::make_shared<MazeHookProbe<scenes::Level05Scene40>>();
        if (id == 41) return std::make_shared<MazeHookProbe<scenes::Level05Scene41>>();
        return nullptr;
    };
    struct Case {
        int scene, from;
        std::vector<std::string> atOnce;
    };
    const std::vector<Case> cases = {
        {40, 37, {"2", "3", "5", "6", "7", "8", "4", "own", "9", "10", "11"}},
        {40, 33, {"2", "3", "5", "6", "7", "8", "4", "fEnter", "own", "9", "10", "11"}},
        {41, 29, {"2", "3", "4", "5", "6", "7", "8", "own", "9", "10", "11"}},
        {41, 32, {"2", "3", "4", "5", "6", "7", "8", "own", "9", "10", "11"}},
        {41, 41, {"2", "3", "4", "fEnter", "5", "6", "7", "8", "own", "9", "10", "11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene << " from " << c.from);
        visit(c.scene, c.from);
        std::vector<std::string>* calls = nullptr;
        if (auto p40 = scene<MazeHookProbe<scenes::Level05Scene40>>()) calls = &p40->calls;
        if (auto p41 = scene<MazeHookProbe<scenes::Level05Scene41>>()) calls = &p41->calls;
        ASSERT_NE(calls, nullptr);
        EXPECT_EQ(*calls, c.atOnce);
        tick(mazeTicksFor(1));
        const auto entered = std::count(calls->begin(), calls->end(), "fEnter");
        EXPECT_EQ(entered, 1) << "once, at the glide's end or at once";
    }
}

// Scene 41's bottom band: right of x 350 it departs bottom-right to 32, resetting the fast travel and
// the arrow's frame first; left of it there is no exit. Scene 32 logs the edge distance.
TEST_F(Level05MazeSceneTest, Scene41SplitsItsBottomBandAndScene32LogsTheDistance) {
    visit(41, 41);
    level()->holdChanges = true;
    level()->setPartyFastTraveling(3);
    tap(100, 590);
    EXPECT_TRUE(maze()->travelButtonsAllowed());
    tap(500, 550);
    EXPECT_EQ(level()->partyFastTraveling(), 0);
    EXPECT_EQ(maze()->lastTravelIndex, MazeDir::BOTTOM_RIGHT);
    tick(mazeTicksFor(2));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{32, 0}}));

    platform::LogCapture log;
    visit(32, 32);
    tap(480, 250);
    EXPECT_TRUE(log.contains("shortestDistance:250"));
}

}  // namespace
}  // namespace verdigrove::level05::testing
