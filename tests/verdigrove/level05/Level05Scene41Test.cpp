// Scene 41 of level 5 on its movie (data/05/5_41): the tongue creature idling until the submarine has
// come to rest, its tentacle pulled to the submarine's mouth and fastened there as the tow arm (card
// "jazylka"), the stretch loops by the pull's length, the spring-back of a tentacle let go, the scene
// with the arm already won, a finger on the tentacle's pivot, and the scene left in the middle of a
// pull and of a spring-back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level05/scenes/Level05Scene41.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Point;
using Scene41 = scenes::Level05Scene41;

class Level05Scene41Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Scene41> scene41() const { return scene<Scene41>(); }
    // The party comes to 41 from `from` with the arm in state `tahani`.
    void visit41(int from, int tahani = 0) {
        ASSERT_TRUE(arrive(41, from, 0, [&](Records& r) { r.at(41)["tahani"] = tahani; }));
        ASSERT_NE(scene41(), nullptr);
        level()->heldChanges.clear();
    }
    // Where the tentacle pivots.
    Point pivot() const { return {clip("tahadlo")->x(), clip("tahadlo")->y()}; }
    // The mouth point `offset` below the mouth, taken through the mouth's own transform (the submarine
    // upright, at rest).
    Point mouthTarget(int offset) const {
        auto pusa = clip("ponorka.telo.pusa");
        return {clip("ponorka")->x() + 2 * pusa->x(),
                clip("ponorka")->y() + clip("ponorka.telo")->y() + 2 * pusa->y() + offset};
    }
    // A finger takes the creature and moves on to `to` (a frame after each).
    void grabAndMove(Point to) {
        const auto at = centre("button");
        touchBegin(at.x, at.y);
        tick();
        touchMove(to.x, to.y);
        tick();
    }
    bool pulling() const { return shown("tahadlo") && !scene41()->travelButtonsAllowed(); }
    int tahani() const { return record(41)["tahani"].toInt(); }
};

// A saved game resumed in 41 (no glide in): the creature idles, its tentacle shrunk and hidden with
// its eye kept round, the tow arm's eye hidden; the creature can be grabbed at once. The set-up's own
// console lines come in order.
TEST_F(Level05Scene41Test, TheCreatureIdlesAndCanBeGrabbedAtOnceWithoutAGlide) {
    platform::LogCapture log;
    visit41(41);
    EXPECT_EQ(scene41()->ponorkaTween, nullptr);
    EXPECT_FALSE(shown("tahadlo"));
    EXPECT_TRUE(shown("tahadlo.oko"));
    EXPECT_FALSE(shown("oko"));
    EXPECT_TRUE(shown("jazylkaAnim"));
    EXPECT_TRUE(clip("jazylkaAnim")->isPlaying());
    EXPECT_FALSE(clip("jazylka")->isPlaying());
    EXPECT_DOUBLE_EQ(clip("tahadlo")->scaleY(), 0.1);
    EXPECT_DOUBLE_EQ(clip("tahadlo.oko")->scaleY(), 10);
    EXPECT_TRUE(record(41)["visited"].toBoolean());
    const auto& lines = log.lines();
    std::vector<std::string> prd;
    for (const auto& line : lines)
        if (line.rfind("prd ", 0) == 0) prd.push_back(line);
    // The game started in 41 and entered it once more.
    EXPECT_EQ(prd, (std::vector<std::string>{"prd 1", "prd 2", "prd 3", "prd 1", "prd 2", "prd 3"}));

    const auto at = centre("button");
    touchBegin(at.x, at.y);
    tick();
    EXPECT_TRUE(pulling());
    EXPECT_FALSE(shown("jazylkaAnim"));
    EXPECT_FALSE(root->allowMenu());
    EXPECT_EQ(scene41()->dragSound, 1);
}

// Arriving from 29 or 32 the creature can be grabbed only once the submarine has glided in.
TEST_F(Level05Scene41Test, FromANeighbourTheGrabWaitsForTheGlideIn) {
    for (int from : {29, 32}) {
        SCOPED_TRACE(from);
        visit41(from);
        ASSERT_NE(scene41()->ponorkaTween, nullptr);
        tapOn("button");
        EXPECT_FALSE(shown("tahadlo")) << "not yet armed";
        EXPECT_TRUE(scene41()->travelButtonsAllowed());
        tick(28);
        const auto at = centre("button");
        touchBegin(at.x, at.y);
        tick();
        EXPECT_TRUE(pulling());
        touchEnd(at.x, at.y);
        tick(20);
    }
}

// The main road: the tentacle follows the finger (its tip on the finger, its eye unstretched, the
// creature drawn out), and as soon as its tip comes within 50 units of the mouth point it is fastened,
// without the finger lifting: `tahani` 1, card "jazylka", the fastening sound, the tow arm's eye
// shown; the menu and the steering are back. From the next frame the arm reaches to the mouth; the
// finger's lift finds nothing to do; the submarine then leaves with its arm.
TEST_F(Level05Scene41Test, TheTentaclePulledToTheMouthBecomesTheTowArm) {
    visit41(41);
    level()->holdChanges = true;
    const Point halfway{340, 340};
    grabAndMove(halfway);
    EXPECT_TRUE(pulling());
    auto s = scene41();
    EXPECT_NEAR(s->okoLocal.x, halfway.x, 1e-3);
    EXPECT_NEAR(s->okoLocal.y, halfway.y, 1e-3);
    const double d = Point::distance(pivot(), halfway);
    EXPECT_NEAR(clip("tahadlo")->scaleY(), d / 500, 1e-9);
    EXPECT_NEAR(clip("tahadlo")->rotation(),
                std::atan2(halfway.y - pivot().y, halfway.x - pivot().x) * 180 / std::numbers::pi - 90, 1e-4);
    EXPECT_NEAR(clip("tahadlo.oko")->scaleY() * clip("tahadlo")->scaleY(), 1, 1e-12);
    EXPECT_EQ(clip("jazylka")->currentFrame(), Scene41::creatureFrame(d));
    EXPECT_EQ(tahani(), 0);

    // The mouth clip's own position is not the point the tip is fastened to.
    const auto mouth = clip("ponorka.telo.pusa")->localToGlobal({0, 0});
    touchMove(mouth.x, mouth.y);
    tick();
    EXPECT_GE(Point::distance(s->okoLocal, s->pusaLocal), 50);
    EXPECT_EQ(tahani(), 0);

    const auto target = mouthTarget(50);
    touchMove(target.x + 30, target.y);
    tick();
    EXPECT_NEAR(s->pusaLocal.x, target.x, 1e-6);
    EXPECT_NEAR(s->pusaLocal.y, target.y, 1.5) << "the body bobs on";
    EXPECT_EQ(tahani(), 1);
    EXPECT_NE(card("jazylka").toInt(), 0);
    EXPECT_EQ(playing(5), "41pripevnime_chapadlo");
    EXPECT_FALSE(shown("tahadlo.oko"));
    EXPECT_TRUE(shown("oko"));
    EXPECT_TRUE(shown("tahadlo"));
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_TRUE(root->allowMenu());

    tick();
    const auto mouthEnd = mouthTarget(31);
    EXPECT_NEAR(clip("oko")->x(), mouthEnd.x, 1e-6);
    EXPECT_NEAR(clip("oko")->y(), mouthEnd.y, 0.5);
    EXPECT_NEAR(clip("tahadlo")->scaleY(),
                Point::distance(pivot(), {clip("oko")->x(), clip("oko")->y()}) / 500, 1e-9);
    const int frame = clip("jazylka")->currentFrame();
    touchEnd(target.x + 30, target.y);
    tick(20);
    EXPECT_EQ(clip("jazylka")->currentFrame(), frame) << "no spring-back";
    EXPECT_FALSE(shown("jazylkaAnim"));
    EXPECT_EQ(playing(5), "41pripevnime_chapadlo");
    tapOn("button");
    EXPECT_TRUE(s->travelButtonsAllowed()) << "nothing left to grab";

    tap(500, 550);
    tick(2 * 25 + 2);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{32, 0}}));
    EXPECT_NEAR(clip("oko")->x(), mouthTarget(31).x, 5) << "the arm goes with the submarine (a frame behind)";
}

// On the frame the tentacle is fastened, before the steering has placed the tow arm, the arm's eye
// stands at the tentacle's tip, never where the movie put it.
TEST_F(Level05Scene41Test, OnTheFrameItIsFastenedTheArmsEyeStandsAtTheTentaclesTip) {
    visit41(41);
    level()->holdChanges = true;
    grabAndMove({340, 340});
    auto eye = clip("oko");
    const Point moviePose{eye->x(), eye->y()};
    const auto target = mouthTarget(50);
    touchMove(target.x + 30, target.y);
    tick();
    ASSERT_EQ(tahani(), 1);
    auto s = scene41();
    EXPECT_GT(Point::distance(moviePose, s->okoLocal), 10);
    EXPECT_NEAR(eye->x(), s->okoLocal.x, 1e-9);
    EXPECT_NEAR(eye->y(), s->okoLocal.y, 1e-9);
    EXPECT_DOUBLE_EQ(eye->rotation(), clip("ponorka")->rotation());
    EXPECT_TRUE(shown("oko"));
}

// The length rules: the creature's frame and the stretch loop's number.
TEST_F(Level05Scene41Test, TheCreaturesFrameAndTheStretchLoopByLength) {
    const std::vector<std::pair<double, int>> frames = {{0, 1},     {51.9, 1}, {52, 2},
                                                        {99.9, 49}, {100, 50}, {2000, 50}};
    for (const auto& [distance, frame] : frames)
        EXPECT_EQ(Scene41::creatureFrame(distance), frame) << distance;
    const std::vector<std::pair<double, int>> sounds = {{0, 1},   {49.9, 1},  {50, 2},  {100, 3},
                                                        {150, 4}, {199.9, 4}, {200, 5}, {10000, 5}};
    for (const auto& [distance, number] : sounds)
        EXPECT_EQ(Scene41::stretchSound(distance), number) << distance;
}

// The grab sound gives way to the first stretch loop on the first pull frame; a finger staying within
// one 50-unit step keeps its loop running, each crossing starts the loop of the new step once, at its
// volume.
TEST_F(Level05Scene41Test, TheStretchLoopChangesOncePerStep) {
    visit41(41);
    const auto at = centre("button");
    // The grab's touch is within the first step of the pivot.
    ASSERT_LT(Point::distance(pivot(), at), 50);
    touchBegin(at.x, at.y);
    tick();
    EXPECT_EQ(playing(5), "40natahovani1");
    EXPECT_NEAR(sounds()->mVolumes[5], 0.6, 1e-9);
    const auto first = sounds()->channels[5];
    const auto p = pivot();
    touchMove(p.x + 20, p.y);
    tick();
    touchMove(p.x + 40, p.y);
    tick();
    EXPECT_EQ(sounds()->channels[5], first) << "not restarted";
    touchMove(p.x + 60, p.y);
    tick();
    EXPECT_EQ(playing(5), "40natahovani2");
    EXPECT_NEAR(sounds()->mVolumes[5], 0.7, 1e-9);
    const auto second = sounds()->channels[5];
    touchMove(p.x + 70, p.y);
    tick();
    EXPECT_EQ(sounds()->channels[5], second);
    touchMove(p.x + 260, p.y);
    tick();
    EXPECT_EQ(playing(5), "40natahovani5");
    EXPECT_NEAR(sounds()->mVolumes[5], 1.0, 1e-9);
    EXPECT_EQ(clip("jazylka")->currentFrame(), 50);
    touchMove(p.x + 30, p.y);
    tick();
    EXPECT_EQ(playing(5), "40natahovani1");
    EXPECT_EQ(scene41()->lastDragSound, 1);
}

// A finger lifted short of the mouth: the tentacle springs back in 0.5 s, the creature cannot be
// grabbed meanwhile, the stretch loop fades to silence but runs on; then the creature idles and can
// be pulled again, this time to the mouth.
TEST_F(Level05Scene41Test, ATentacleLetGoSpringsBackAndCanBePulledAgain) {
    visit41(41);
    const auto p = pivot();
    grabAndMove({p.x + 120, p.y - 60});
    ASSERT_TRUE(pulling());
    touchEnd(p.x + 120, p.y - 60);
    tick();
    EXPECT_TRUE(scene41()->travelButtonsAllowed());
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(shown("tahadlo")) << "springing back";
    tapOn("button");
    EXPECT_TRUE(scene41()->travelButtonsAllowed()) << "no grab while it springs back";
    tick(12);
    auto arm = clip("tahadlo");
    EXPECT_FALSE(shown("tahadlo"));
    EXPECT_DOUBLE_EQ(arm->rotation(), 0);
    EXPECT_DOUBLE_EQ(arm->scaleY(), 0.1);
    EXPECT_DOUBLE_EQ(clip("tahadlo.oko")->scaleX(), 1);
    EXPECT_DOUBLE_EQ(clip("tahadlo.oko")->scaleY(), 10);
    EXPECT_EQ(clip("jazylka")->currentFrame(), 1);
    EXPECT_TRUE(shown("jazylkaAnim"));
    EXPECT_TRUE(clip("jazylkaAnim")->isPlaying());
    EXPECT_EQ(playing(5), "40natahovani3") << "silent, not stopped";
    EXPECT_EQ(sounds()->mVolumes[5], 0);
    EXPECT_EQ(tahani(), 0);

    grabAndMove(mouthTarget(50));
    EXPECT_EQ(tahani(), 1);
    EXPECT_NE(card("jazylka").toInt(), 0);
}

// With the arm won the creature stays stretched (frame 50) with the arm fastened to the submarine and
// the tow arm's eye shown; the creature does nothing. With the arm given away in 40 it idles and still
// does nothing.
TEST_F(Level05Scene41Test, WithTheArmWonOrGivenAwayTheCreatureIsNotGrabbed) {
    visit41(41, 1);
    EXPECT_TRUE(shown("tahadlo"));
    EXPECT_FALSE(shown("tahadlo.oko"));
    EXPECT_TRUE(shown("oko"));
    EXPECT_FALSE(shown("jazylkaAnim"));
    EXPECT_EQ(clip("jazylka")->currentFrame(), 50);
    EXPECT_FALSE(clip("jazylka")->isPlaying());
    tapOn("button");
    EXPECT_TRUE(scene41()->travelButtonsAllowed());
    EXPECT_EQ(playing(5), "");
    EXPECT_NEAR(clip("oko")->x(), mouthTarget(31).x, 1e-6);

    visit41(29, 2);
    tick(28);
    EXPECT_FALSE(shown("tahadlo"));
    EXPECT_TRUE(shown("jazylkaAnim"));
    tapOn("button");
    EXPECT_FALSE(shown("tahadlo"));
    EXPECT_TRUE(scene41()->travelButtonsAllowed());
    EXPECT_EQ(tahani(), 2);
}

// A finger exactly on the tentacle's pivot: the pull is taken as one unit long, so the tentacle keeps
// a scale above 0 and its eye a finite counter-scale (instead of 0 and 1/0); its eye still shows at
// its own size.
TEST_F(Level05Scene41Test, AFingerOnThePivotKeepsTheTentacleAndItsEyeFinite) {
    visit41(41);
    const auto p = pivot();
    grabAndMove(p);
    auto arm = clip("tahadlo");
    auto eye = clip("tahadlo.oko");
    EXPECT_DOUBLE_EQ(arm->scaleY(), Scene41::SHORTEST_PULL / 500);
    EXPECT_TRUE(std::isfinite(eye->scaleY()));
    EXPECT_NEAR(arm->scaleY() * eye->scaleY(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(arm->rotation(), -90);
    const auto bounds = eye->getBounds(&platform::Player::instance().stage());
    EXPECT_TRUE(std::isfinite(bounds.x) && std::isfinite(bounds.y) && std::isfinite(bounds.width) &&
                std::isfinite(bounds.height));
    EXPECT_NEAR(bounds.height, 32, 1) << "the eye keeps its shape";
    EXPECT_EQ(clip("jazylka")->currentFrame(), 1);
    EXPECT_EQ(playing(5), "40natahovani1");
    touchMove(p.x + 100, p.y);
    tick();
    EXPECT_DOUBLE_EQ(arm->scaleY(), 0.2);
}

// Left in the middle of a pull (the finger still down) and in the middle of a spring-back: the pull's
// handlers and the spring-back's tweens end with the scene, the menu is back on, the arm stays unwon
// and the lifted finger reaches nothing of the scene left.
TEST_F(Level05Scene41Test, LeftMidPullOrMidSpringBackEndsEverything) {
    platform::LogCapture log;
    for (bool springingBack : {false, true}) {
        SCOPED_TRACE(springingBack);
        visit41(41);
        const auto p = pivot();
        const Point to{p.x + 120, p.y + 40};
        grabAndMove(to);
        ASSERT_TRUE(pulling());
        auto left = scene41();
        auto jazylka = clip("jazylka");
        auto arm = clip("tahadlo");
        auto eye = clip("tahadlo.oko");
        if (springingBack) {
            touchEnd(to.x, to.y);
            tick(3);
            ASSERT_TRUE(platform::TweenMax::isTweening(jazylka));
        }
        log.clear();
        ASSERT_TRUE(arrive(29, 41));
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        EXPECT_EQ(left->schedule().listenerCount(), 0);
        for (const auto& target : {jazylka, arm, eye})
            EXPECT_TRUE(platform::TweenMax::getTweensOf(target).empty());
        EXPECT_TRUE(root->allowMenu());
        EXPECT_EQ(tahani(), 0);
        const int frameLeft = jazylka->currentFrame();
        if (!springingBack) touchEnd(to.x, to.y);
        tick(20);
        EXPECT_EQ(jazylka->currentFrame(), frameLeft) << "the spring-back ended with the scene";
        EXPECT_FALSE(log.contains("Uncaught error"));
        EXPECT_FALSE(log.contains("ERROR"));
        EXPECT_EQ(card("jazylka").toInt(), 0);
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
