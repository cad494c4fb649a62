// Scene 13 of level 5, the chase maze "blud", on its movie (data/05/5_13): the network's tree, the
// route table's rows, the catch's point search and the way home, the sun's drag along the walls, the
// win and its card, the caterpillar's catch and reset, the attack at the maze's end and the retreat,
// and leaving while a catch or the attack is still due.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/scenes/Level05Scene13.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene13;

class ProbeScene13 : public Level05Scene13 {
  public:
    using Level05Scene13::cervBackPath;
    using Level05Scene13::chytiHandler;
    using Level05Scene13::decideNextPath;
    using Level05Scene13::findSegment;
    using Level05Scene13::getSluncePath;
    using Level05Scene13::resetGame;
    using Level05Scene13::slunceTahani;
};

class Level05Scene13Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        platform::Random::seed(13);
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id == Level05Scene13::SCENE_ID) return std::make_shared<ProbeScene13>();
            return nullptr;
        };
    }
    std::shared_ptr<ProbeScene13> maze() const { return scene<ProbeScene13>(); }
    // A game resumed in the maze, standing at its mouth with the exit and the sun armed.
    bool standing(int slunce = 0) {
        resume(13, [&](Records& r) { r.at(13)["slunce"] = slunce; });
        return maze() && tickUntil([&] { return maze()->travelButtonsAllowed(); }, 60);
    }
    void placeSun(double x, double y) const {
        clip("slunce")->setX(x);
        clip("slunce")->setY(y);
        clip("hvezdaButton")->setX(x);
        clip("hvezdaButton")->setY(y);
    }
    static void finger(double x, double y) {
        core::MouseManager::mMouseX = x;
        core::MouseManager::mMouseY = y;
    }
    // The chase under way with the head standing in `state` (the sun in a wall, region `region`).
    void chaseAt(int state, int lastPath, int region) {
        auto m = maze();
        m->isMoving = true;
        m->enterFrameTahani = true;
        m->currentPath = state;
        m->lastPath = lastPath;
        m->sluncePath = region;
        placeSun(5, 300);
        finger(5, 300);
    }
    std::vector<int> pointNumbers() const {
        std::vector<int> out;
        for (const auto& node : maze()->bezierPoints) {
            for (int n = 0; n < Level05Scene13::NODES; ++n) {
                const auto& other = maze()->nodes[size_t(n)];
                if (other.x == node.x && other.y == node.y && other.previous == node.previous) {
                    out.push_back(n);
                    break;
                }
            }
        }
        return out;
    }
    // Frames of a finger held `dx`, `dy` from the sun until `frames` have passed or `done`.
    void drag(double dx, double dy, int frames) {
        for (int i = 0; i < frames && !maze()->vyhra; ++i) {
            auto sun = clip("slunce");
            finger(sun->x() + dx, sun->y() + dy);
            tick();
        }
    }
};

TEST_F(Level05Scene13Test, TheNetworkIsOneTreeRootedAtTheBurrow) {
    ASSERT_TRUE(standing());
    const auto& nodes = maze()->nodes;
    ASSERT_EQ(nodes.size(), size_t(Level05Scene13::NODES));
    EXPECT_EQ(Level05Scene13::links().size(), 35u);
    EXPECT_EQ(Level05Scene13::segmentNodes().size(), 28u);
    int deepest = 0;
    std::set<int> parents;
    for (int n = 0; n < Level05Scene13::NODES; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(nodes[size_t(n)].x, child("n" + std::to_string(n))->x());
        EXPECT_EQ(nodes[size_t(n)].previous == -1, n == Level05Scene13::HOME);
        int node = n, steps = 0;
        while (nodes[size_t(node)].previous != -1 && steps <= Level05Scene13::NODES) {
            node = nodes[size_t(node)].previous;
            ++steps;
        }
        EXPECT_EQ(node, Level05Scene13::HOME);
        deepest = std::max(deepest, steps);
        if (nodes[size_t(n)].previous >= 0) parents.insert(nodes[size_t(n)].previous);
    }
    EXPECT_EQ(deepest, 106);
    std::vector<int> leaves;
    for (int n = 0; n < Level05Scene13::NODES; ++n) {
        if (!parents.count(n)) leaves.push_back(n);
    }
    EXPECT_EQ(leaves,
              (std::vector<int>{4,   7,   12,  28,  48,  53,  64,  72,  76,  80,  83,  85,  93,  97,
                                105, 108, 113, 122, 123, 132, 135, 139, 148, 153, 161, 168, 170, 176}));
}

// Each row's condition and move, from a state with the sun in a given region.
TEST_F(Level05Scene13Test, TheRouteRowsChooseByRegionAndLastState) {
    ASSERT_TRUE(standing());
    EXPECT_EQ(Level05Scene13::routes().size(), 74u);
    struct Case {
        int state, last, region;
        std::vector<int> points;
        int newLast, newState;
    };
    const std::vector<Case> cases = {
        {0, 1, 7, {65, 66, 67, 68}, 67, 68},
        {0, 0, 7, {1, 2}, 1, 2},
        {2, 1, 4, {8, 9, 10, 11}, 10, 11},
        {2, 1, 33, {8, 9, 10, 11}, 10, 11},
        {2, 1, 3, {3}, 2, 3},
        {3, 5, 33, {2, 1, 0}, 1, 0},
        {3, 5, 4, {2, 8, 9, 10, 11}, 10, 11},
        {3, 2, 3, {69, 4}, 69, 4},
        {3, 2, 2, {5, 6, 7, 15}, 6, 7},
        {5, 6, 2, {3}, 5, 3},
        {7, 6, 5, {14, 13, 11}, 13, 11},
        {7, 6, 33, {14, 13, 11}, 13, 11},
        {7, 6, 6, {16, 17, 18, 19}, 18, 19},
        {11, 10, 5, {12}, 11, 12},
        {11, 10, 7, {13, 14, 15}, 13, 14},
        {11, 13, 7, {10, 9, 8}, 9, 8},
        {14, 13, 1, {7, 6, 5}, 6, 5},
        {27, 26, 6, {28}, 27, 28},
        {94, 87, 18, {114, 115, 116}, 115, 116},
        {94, 87, 22, {95, 96}, 95, 96},
        {107, 106, 22, {108}, 107, 108},
        {120, 119, 24, {123}, 120, 123},
        {145, 144, 29, {149, 150, 151, 152, 153}, 152, 153},
        {169, 167, 11, {171, 172, 173, 174, 175}, 174, 175},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.state << " region " << c.region);
        chaseAt(c.state, c.last, c.region);
        maze()->decideNextPath();
        EXPECT_EQ(pointNumbers(), c.points);
        EXPECT_EQ(maze()->lastPath, c.newLast);
        EXPECT_EQ(maze()->currentPath, c.newState);
        EXPECT_DOUBLE_EQ(maze()->goTime, c.points.size() * (c.state == 0 && c.last != 1 ? 0.63 : 0.45));
        platform::TweenMax::killTweensOf(clip("hlava"));
    }
}

TEST_F(Level05Scene13Test, StatesWithoutARowRepeatRestOrReport) {
    ASSERT_TRUE(standing());
    // State 2 with the sun behind the head runs the leg through 1 and 2 again.
    chaseAt(0, 0, 7);
    maze()->decideNextPath();
    maze()->sluncePath = 1;
    maze()->decideNextPath();
    EXPECT_EQ(pointNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(maze()->currentPath, 2);
    EXPECT_NEAR(maze()->goTime, 1.26, 1e-9);
    // The dead end 4 rests silently; node 108 reports.
    platform::LogCapture log;
    chaseAt(4, 69, 3);
    maze()->decideNextPath();
    EXPECT_FALSE(log.contains("NO PATH"));
    chaseAt(107, 106, 22);
    maze()->decideNextPath();
    maze()->decideNextPath();
    EXPECT_TRUE(log.contains("NO PATH lastPath:107"));
    EXPECT_TRUE(log.contains(" / currentPath:108"));
    EXPECT_EQ(maze()->currentPath, 108);
}

TEST_F(Level05Scene13Test, TheRegionLookupTakesTheHighestShapeAndKeepsTheLast) {
    ASSERT_TRUE(standing());
    auto m = maze();
    placeSun(Level05Scene13::SUN_X, Level05Scene13::SUN_Y);
    m->getSluncePath();
    EXPECT_EQ(m->sluncePath, 33);
    // The long dead end of node 94 (region 19) holds the smaller ends 20, 21 and 22.
    const auto& n97 = m->nodes[97];
    placeSun(n97.x, n97.y);
    m->getSluncePath();
    EXPECT_EQ(m->sluncePath, 20);
    placeSun(5, 300);
    m->getSluncePath();
    EXPECT_EQ(m->sluncePath, 20) << "a sun in the walls keeps the last region";
}

TEST_F(Level05Scene13Test, TheCatchSearchTakesTheLowerPointOnABoundary) {
    ASSERT_TRUE(standing());
    auto m = maze();
    m->bezierPoints = {m->nodes[65], m->nodes[66], m->nodes[67], m->nodes[68]};
    struct Case {
        double progress;
        int point;
    };
    for (const auto& c :
         std::vector<Case>{{0, 0}, {0.25, 0}, {0.26, 1}, {0.5, 1}, {0.75, 2}, {0.76, 3}, {1, 3}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(m->findSegment(c.progress), c.point);
    }
}

// A catch halfway through the leg 20 … 24 crawls home from node 22 in five legs, 20 points at
// 0.15 s each, then the game resets.
TEST_F(Level05Scene13Test, TheWayHomeRunsItsLegsInTurnAndResets) {
    ASSERT_TRUE(standing());
    chaseAt(19, 18, 7);
    maze()->decideNextPath();
    ASSERT_EQ(pointNumbers(), (std::vector<int>{20, 21, 22, 23, 24}));
    maze()->cervTween->setCurrentProgress(0.5);
    maze()->chytiHandler();
    EXPECT_EQ(maze()->foundSegment, 2);
    EXPECT_TRUE(maze()->cervChytil);
    tick(14);
    ASSERT_EQ(maze()->backTweens.size(), 5u);
    EXPECT_TRUE(maze()->cervFast);
    double total = 0;
    for (const auto& tween : maze()->backTweens)
        total += tween->duration();
    EXPECT_NEAR(total, 3.0, 1e-9);
    EXPECT_TRUE(tickUntil([&] { return !maze()->isMoving; }, 120));
    EXPECT_NEAR(clip("hlava")->x(), 259, 1e-9);
    EXPECT_EQ(clip("slunce")->x(), Level05Scene13::SUN_X);
    EXPECT_FALSE(maze()->enterFrameTahani);
    EXPECT_TRUE(
        tickUntil([&] { return child("hvezdaButton")->visible() && clip("cerv")->currentFrame() == 1; }, 80))
        << "back asleep, the sun armed again";
}

TEST_F(Level05Scene13Test, TheSunStepsTowardTheFingerAndSlidesAlongWalls) {
    ASSERT_TRUE(standing());
    auto m = maze();
    auto sun = clip("slunce");
    m->enterFrameTahani = true;
    struct Case {
        double x, y, fx, fy;
        double wantX, wantY;
    };
    const std::vector<Case> cases = {
        {400, 335, 410, 335, 403.6, 335},  // 2, then 1.6
        {400, 335, 500, 335, 408, 335},    // the limit, 4 a pass
        {922, 335, 952, 365, 922, 343},    // the end wall: down along it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        placeSun(c.x, c.y);
        sun->setRotation(0);
        finger(c.fx, c.fy);
        m->slunceTahani();
        EXPECT_NEAR(sun->x(), c.wantX, 1e-9);
        EXPECT_NEAR(sun->y(), c.wantY, 1e-9);
        EXPECT_NEAR(sun->rotation(), c.wantX - c.x + c.wantY - c.y, 1e-6);
        EXPECT_EQ(clip("hvezdaButton")->x(), sun->x());
    }
    // Out of reach: no move, the sun shrinks to no less than 0.6.
    placeSun(400, 335);
    finger(700, 335);
    for (int i = 0; i < 6; ++i)
        m->slunceTahani();
    EXPECT_EQ(sun->x(), 400);
    EXPECT_NEAR(sun->scaleX(), 0.6, 0.051);
    EXPECT_GT(sun->scaleX(), 0.55);
}

TEST_F(Level05Scene13Test, TheSunAtTheEndIsWonWithTheCardOnce) {
    for (int found : {0, 1}) {
        SCOPED_TRACE(found);
        ASSERT_TRUE(standing());
        card("cervpac") = found;
        const int index = card("cardIndex").toInt();
        tapOn("hvezdaButton");
        const auto& end = maze()->nodes[Level05Scene13::END_NODE];
        placeSun(end.x + 30, end.y);
        finger(end.x, end.y);
        ASSERT_TRUE(tickUntil([&] { return maze()->vyhra; }, 10));
        EXPECT_EQ(record(13)["slunce"].toInt(), 10);
        EXPECT_EQ(card("cardIndex").toInt(), found ? index : index + 1);
        EXPECT_EQ(card("cervpac").toInt(), found ? 1 : index + 1);
        EXPECT_EQ(playing(9), "13vitezstvi");
        EXPECT_TRUE(tickUntil([&] { return !child("slunce")->visible(); }, 20));
        EXPECT_TRUE(child("slunceMizeni")->visible());
        EXPECT_TRUE(maze()->travelButtonsAllowed());
        EXPECT_TRUE(tickUntil([&] { return clip("slunceMizeni")->currentFrame() == 36; }, 60));
        tick(3);
        EXPECT_EQ(clip("slunceMizeni")->currentFrame(), 36);
        level()->destroy();
        level_.reset();
        tick(5);
    }
}

TEST_F(Level05Scene13Test, AWonSunIsNotOfferedAgain) {
    for (int slunce : {10, 20}) {
        SCOPED_TRACE(slunce);
        ASSERT_TRUE(standing(slunce));
        EXPECT_FALSE(child("slunce")->visible());
        tapOn("hvezdaButton");
        tick(3);
        EXPECT_FALSE(maze()->enterFrameTahani);
        EXPECT_TRUE(record(13)["visited"].toBoolean());
        level()->destroy();
        level_.reset();
        tick(5);
    }
}

// The player's drag from the start along the corridors reaches the end before the caterpillar.
TEST_F(Level05Scene13Test, ADragAlongTheCorridorsWinsTheSun) {
    ASSERT_TRUE(standing());
    tapOn("hvezdaButton");
    EXPECT_FALSE(maze()->travelButtonsAllowed());
    drag(40, 0, 100);   // row 3 to its end
    drag(0, 40, 25);    // down
    drag(-40, 0, 120);  // row 4 to its left end
    drag(0, -40, 45);   // up the left side
    EXPECT_TRUE(maze()->isMoving) << "the caterpillar is out";
    EXPECT_TRUE(child("hlava")->visible());
    drag(40, 0, 120);   // row 2
    drag(0, -40, 25);   // up
    drag(-40, 0, 120);  // row 1 to the end
    EXPECT_TRUE(maze()->vyhra);
    EXPECT_FALSE(maze()->cervChytil);
    EXPECT_EQ(record(13)["slunce"].toInt(), 10);
}

// Left at the burrow, the sun is fetched: the caterpillar wakes, runs home and catches it 0.1 s
// later, carries it home and goes back to sleep; the sun is armed again.
TEST_F(Level05Scene13Test, ASunLeftAtTheBurrowIsCaughtAndTheGameResets) {
    ASSERT_TRUE(standing());
    platform::LogCapture log;
    tapOn("hvezdaButton");
    finger(Level05Scene13::SUN_X, Level05Scene13::SUN_Y);
    EXPECT_TRUE(tickUntil([&] { return clip("cerv")->currentFrame() > 1; }, 40));
    EXPECT_EQ(playing(8), "13housenka_se_probudi");
    EXPECT_TRUE(tickUntil([&] { return maze()->isMoving; }, 90));
    EXPECT_EQ(maze()->currentPath, 68);
    EXPECT_TRUE(tickUntil([&] { return maze()->cervChytil; }, 5));
    EXPECT_EQ(playing(9), "13zvuk3");
    EXPECT_TRUE(tickUntil([&] { return !maze()->isMoving; }, 120));
    EXPECT_FALSE(maze()->enterFrameTahani);
    EXPECT_FALSE(child("hlava")->visible());
    EXPECT_TRUE(
        tickUntil([&] { return maze()->travelButtonsAllowed() && child("hvezdaButton")->visible(); }, 80));
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// At the maze's end first: the attack on the timeline, the retreat home without a catch on the way
// (a sun in the head's way home is left alone), one reset, then the mouth again.
TEST_F(Level05Scene13Test, TheAttackAndTheRetreatTakeNoCatchOnTheWayHome) {
    ASSERT_TRUE(standing());
    platform::LogCapture log;
    tapOn("hvezdaButton");
    chaseAt(175, 174, 11);
    maze()->decideNextPath();
    EXPECT_TRUE(tickUntil([&] { return movie()->currentFrame() > frameOf("cervAnim"); }, 20));
    EXPECT_FALSE(child("hlava")->visible());
    EXPECT_FALSE(maze()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return maze()->cervFast; }, 40)) << "the retreat at \"zajede\"";
    EXPECT_EQ(playing(14), "13housenka_se_lekne");
    for (int i = 0; i < 600 && maze()->isMoving; ++i) {
        auto head = clip("hlava");
        placeSun(head->x(), head->y());
        finger(head->x(), head->y());
        tick();
    }
    EXPECT_FALSE(maze()->isMoving);
    EXPECT_FALSE(maze()->cervChytil);
    int ways = 0, searches = 0;
    for (const auto& line : log.lines()) {
        ways += line.rfind("segments:", 0) == 0;
        searches += line.rfind("progress:", 0) == 0;
    }
    EXPECT_EQ(ways, 1) << "one way home";
    EXPECT_EQ(searches, 1) << "the retreat's search only, no catch";
    EXPECT_TRUE(tickUntil([&] { return maze()->travelButtonsAllowed(); }, 60));
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// The scene is left while the delayed catch (state 0, region 33) and while the attack (state 175) are
// still due: neither runs after the teardown.
TEST_F(Level05Scene13Test, LeavingEndsADueCatchAndADueAttack) {
    for (int state : {0, 175}) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(standing());
        platform::LogCapture log;
        chaseAt(state, state == 0 ? 0 : 174, 33);
        placeSun(Level05Scene13::SUN_X, Level05Scene13::SUN_Y);
        maze()->decideNextPath();
        auto left = maze();
        level()->destroyScene(true, true);
        tick(30);
        EXPECT_FALSE(left->cervChytil);
        EXPECT_NE(playing(9), "13zvuk3");
        EXPECT_FALSE(log.contains("Uncaught error"));
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        level()->destroy();
        level_.reset();
    }
}

TEST_F(Level05Scene13Test, ArrivalsExitAndTheSoundsOfTheVisit) {
    ASSERT_TRUE(arrive(13, 10));
    EXPECT_EQ(sounds()->podkladId(), 2);
    EXPECT_EQ(playing(7), "13podklad_spi");
    EXPECT_EQ(playing(8), "13chrapani_housenky");
    EXPECT_FALSE(maze()->travelButtonsAllowed()) << "walking in";
    EXPECT_TRUE(tickUntil([&] { return maze()->travelButtonsAllowed(); }, 40));
    EXPECT_EQ(maze()->lucerny != nullptr, true);
    level()->holdChanges = true;
    tapOn("button10");
    EXPECT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(10, 0));
}

}  // namespace
}  // namespace verdigrove::level05::testing
