// Scene 28 on its real movie: winding the crank (forward, backward, across the seam), the frames and
// loudness it drives, the swing and run-down of a released crank, the start above ten turns with the
// card, and the way back to scene 24.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene28.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene28;

class Scene28Test : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene28> atCrank() {
        resume(28);
        level()->holdChanges = true;
        auto s = scene<Level02Scene28>();
        if (s) tickUntil([&] { return movie()->currentFrame() == frameOf("r2") && !movie()->isPlaying(); });
        return s;
    }
    // The finger at `degrees` round the crank's pivot (0 to the right, clockwise positive).
    platform::Point around(double degrees) const {
        auto crank = child("klika");
        auto pivot = crank->localToGlobal({0, 0});
        const double r = degrees * std::numbers::pi / 180;
        return {pivot.x + 150 * std::cos(r), pivot.y + 150 * std::sin(r)};
    }
    void press() {
        finger_ = centre("klika.handle");
        touchBegin(finger_.x, finger_.y);
        tick();
    }
    // The crank turned to `rotation` (whole degrees) by the finger; the finger's angle is nudged
    // away from zero so that its truncation gives the whole degree.
    void turnTo(double rotation) {
        const double a = std::remainder(rotation + 90, 360);
        finger_ = around(a + (a >= 0 ? 0.3 : -0.3));
        touchMove(finger_.x, finger_.y);
        tick();
    }
    // The finger lifted where it is, so that the end brings no move with it.
    void release() {
        touchEnd(finger_.x, finger_.y);
        tick();
    }
    double rotation() const { return child("klika")->rotation(); }

    platform::Point finger_;
};

TEST(Scene28Rules, CrankFramesAndTheShrinkingSwing) {
    const struct {
        int turnOn, steps, frame;
    } frames[] = {{0, 50, 125},  {3600, 50, 175}, {3600, 49, 174}, {72, 50, 126},
                  {71, 50, 125}, {300, 49, 129},  {3700, 50, 176}, {3601, 49, 174}};
    for (const auto& c : frames)
        EXPECT_EQ(Level02Scene28::crankFrame(c.turnOn, c.steps), c.frame) << c.turnOn << "/" << c.steps;
    std::vector<int> bounds{15};
    while (bounds.back() > 0)
        bounds.push_back(Level02Scene28::shrunkMaxMomentum(bounds.back()));
    EXPECT_EQ(bounds, (std::vector<int>{15, 12, 9, 7, 5, 4, 3, 2, 1, 0}));
}

TEST_F(Scene28Test, TheFirstForwardStepPlaysTheTenFrameTweenThenFramesFollowTheWinding) {
    auto s = atCrank();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->kolotocSoundManager());
    press();
    EXPECT_TRUE(s->klikaMove());
    turnTo(0);
    turnTo(60);
    EXPECT_EQ(s->klikaTurnOn(), 60);
    EXPECT_NEAR(s->kolotocSoundManager()->rate(), 60.0 / 3600, 1e-9);
    // While the tween runs, steps count but show no crank frame.
    turnTo(120);
    EXPECT_EQ(s->klikaTurnOn(), 120);
    EXPECT_LT(movie()->currentFrame(), Level02Scene28::CRANK_FIRST_FRAME);
    tick(12);
    EXPECT_EQ(movie()->currentFrame(), frameOf("r2end"));
    turnTo(150);
    EXPECT_EQ(s->klikaTurnOn(), 150);
    EXPECT_EQ(movie()->currentFrame(), Level02Scene28::crankFrame(150, 50));
}

TEST_F(Scene28Test, BackwardStepsComplainAndAcrossTheSeamCountsAsBackward) {
    auto s = atCrank();
    ASSERT_TRUE(s);
    press();
    // Backward first: crank frame 125 at once, the complaint at five times full volume.
    turnTo(-30);
    EXPECT_EQ(s->klikaTurnOn(), 0);
    EXPECT_EQ(movie()->currentFrame(), 125);
    EXPECT_EQ(playing(10), "scene28kolotoc_spatne");
    EXPECT_EQ(sounds()->getVolume(10), 5);
    for (double r : {10.0, 60.0, 110.0, 160.0, 170.0})
        turnTo(r);
    EXPECT_EQ(s->klikaTurnOn(), 200);
    // The next forward step has faded the complaint out.
    advance(0.4);
    EXPECT_EQ(playing(10), "");
    // 170 to -170 clockwise across the seam, and a step of exactly 180, are backward steps.
    turnTo(-170);
    EXPECT_EQ(s->klikaTurnOn(), 190);
    EXPECT_EQ(playing(10), "scene28kolotoc_spatne");
    turnTo(10);
    EXPECT_EQ(s->klikaTurnOn(), 180);
}

TEST_F(Scene28Test, ReleasedTheCrankSwingsOutAndTheWindingRunsDown) {
    auto s = atCrank();
    ASSERT_TRUE(s);
    press();
    turnTo(0);
    tick(12);
    for (double r : {40.0, 80.0, 120.0, 160.0})
        turnTo(r);
    ASSERT_EQ(s->klikaTurnOn(), 160);
    release();
    EXPECT_FALSE(s->klikaMove());
    EXPECT_EQ(s->klikaMaxMomentum(), 15);
    std::vector<int> turnOn;
    for (int i = 0; i < 400 && s->klikaTurnOn() > 0; ++i) {
        tick();
        turnOn.push_back(s->klikaTurnOn());
    }
    ASSERT_FALSE(turnOn.empty());
    EXPECT_EQ(turnOn.back(), 0);
    EXPECT_EQ(s->kolotocSoundManager()->rate(), 0);
    EXPECT_EQ(movie()->currentFrame(), 125);
    tick(300);
    EXPECT_EQ(s->klikaMomentum(), 0);
    EXPECT_EQ(s->klikaMaxMomentum(), 0);
    EXPECT_TRUE(std::abs(rotation()) <= 15);
}

TEST_F(Scene28Test, MoreThanTenTurnsStartTheCarouselAndGiveTheCard) {
    card("cardIndex") = 7;
    card("kolotoc") = 7;
    auto s = atCrank();
    ASSERT_TRUE(s);
    EXPECT_EQ(card("kolotoc").toInt(), 0);
    EXPECT_EQ(card("cardIndex").toInt(), 6);
    auto& app = *core::LevelLoader::instance()->rootApplication;
    press();
    EXPECT_FALSE(app.allowMenu());
    turnTo(0);
    tick(12);
    // A clockwise turn crosses the seam, which counts as a backward step: 90 + 90 - 10 + 90 a turn.
    for (int turn = 0; turn < 13; ++turn)
        for (double r : {90.0, 180.0, -90.0, 0.0})
            turnTo(r);
    EXPECT_EQ(s->klikaTurnOn(), 13 * 260);
    for (double r : {90.0, 180.0, -170.0, -120.0})
        turnTo(r);
    EXPECT_EQ(s->klikaTurnOn(), 3600);
    EXPECT_FALSE(s->kolotocTurnedOn());
    EXPECT_EQ(movie()->currentFrame(), 175);
    turnTo(-119);
    EXPECT_EQ(s->klikaTurnOn(), 3601);
    EXPECT_TRUE(s->kolotocTurnedOn());
    EXPECT_EQ(movie()->currentFrame(), frameOf("pout"));
    EXPECT_TRUE(app.allowMenu());
    EXPECT_TRUE(clip("kolotoc")->isPlaying());
    EXPECT_TRUE(clip("kolotoc.kruh")->isPlaying());
    EXPECT_FALSE(clip("kolotoc.pirko")->isPlaying());
    EXPECT_EQ(card("kolotoc").toInt(), 7);
    EXPECT_EQ(s->kolotocSoundManager()->rate(), 1);
    // The crank cannot be grabbed any more; the button takes the party home.
    release();
    press();
    EXPECT_FALSE(s->klikaMove());
    release();
    tapOn("button");
    EXPECT_EQ(clip("kolotoc.lampion")->currentFrame(), 2);
    EXPECT_EQ(playing(9), "kratka_frkacka");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
}

// The frame that asks for scene 24 still runs the per-frame steps: the carousel's ring stops at its
// last frame there too.
TEST_F(Scene28Test, TheFrameThatLeavesStillStopsTheRing) {
    auto s = atCrank();
    ASSERT_TRUE(s);
    movie()->gotoAndPlay(frameOf("trumpetistaEnd") - 1);
    auto ring = clip("kolotoc.kruh");
    ring->gotoAndPlay(99);
    tick();
    ASSERT_EQ(movie()->currentFrame(), frameOf("trumpetistaEnd"));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
    EXPECT_EQ(ring->currentFrame(), 100);
    EXPECT_FALSE(ring->isPlaying());
}

TEST_F(Scene28Test, APressWithoutAMoveLeavesARestingCrankAtRest) {
    auto s = atCrank();
    ASSERT_TRUE(s);
    press();
    turnTo(0);
    turnTo(50);
    turnTo(100);
    release();
    ASSERT_TRUE(tickUntil([&] { return s->klikaMomentum() == 0 && s->klikaMaxMomentum() == 0; }, 3000));
    const double rest = rotation();
    ASSERT_LT(std::abs(rest), 20);
    // The last drag step started at 50: a tap must not swing the crank back from there.
    press();
    release();
    EXPECT_LE(std::abs(s->klikaMomentum()), 1);
    tick(5);
    EXPECT_LE(std::abs(rotation() - rest), 2);
}

TEST_F(Scene28Test, LeavingStopsTheCarouselSoundAndGivesTheMenuBack) {
    auto s = atCrank();
    ASSERT_TRUE(s);
    press();
    turnTo(0);
    turnTo(90);
    auto carousel = s->kolotocSoundManager();
    auto channel = carousel->channel();
    ASSERT_TRUE(channel);
    level()->holdChanges = false;
    level()->changeScene(27);
    ASSERT_TRUE(tickUntil([&] { return entered(); }));
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(core::LevelLoader::instance()->rootApplication->allowMenu());
}

}  // namespace
}  // namespace verdigrove::level02::testing
