// The first shooting fight on its movie (data/06/6_06): the arrival at the crossroads and the way back
// to the hub, the path won, the loss that brings the party back to the crossroads inside the fade's
// jump, and leaving while the first charge and the shot's fade-in are pending.
#include <gtest/gtest.h>

#include <memory>

#include "Level06ShooterTestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene06;

class Level06Scene06Test : public Level06ShooterTest {
  protected:
    std::shared_ptr<Probe06> path() const { return scene<Probe06>(); }
    bool atCrossroads() const { return frame() == frameOf("05-rozcesti"); }
    // Shoots every monster that has started, straight onto it.
    void shootActive(ShooterHands& h) {
        for (int n = 1; n <= 6; ++n) {
            while (h.shooter().zlounState(n) == Level06ShooterScene::ACTIVE) {
                h.aimShot(0, n, 0, 0);
                h.flyOnce();
            }
        }
    }
};

TEST_F(Level06Scene06Test, FromTheHubToTheCrossroadsAndBack) {
    sounds()->playMusic("01podklad", Level06Scene06::MUSIC_CHANNEL, 1, 0);
    ASSERT_NE(arrive(6, 1), nullptr);
    level()->holdChanges = true;
    EXPECT_GT(frame(), frameOf("05-prichod"));
    EXPECT_EQ(playing(Level06Scene06::MUSIC_CHANNEL), "06podklad") << "the place's own music, anew";
    EXPECT_FALSE(path()->travelButtonsAllowed());
    ASSERT_TRUE(until("05-rozcesti", 40));
    tick();
    EXPECT_TRUE(atCrossroads());
    EXPECT_TRUE(path()->travelButtonsAllowed());
    EXPECT_TRUE(record(6)["visited"].toBoolean());
    EXPECT_TRUE(child("startButton")->visible());

    tapOn("button1");
    EXPECT_FALSE(child("startButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(1, 0));
}

TEST_F(Level06Scene06Test, ThePathsEndIsTheWin) {
    auto* h = resumeFight(6);
    ASSERT_NE(h, nullptr);
    tick();
    tapOn("startButton");
    EXPECT_FALSE(path()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil(
        [&] {
            shootActive(*h);
            return !level()->heldChanges.empty();
        },
        500));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(7, 0));
    EXPECT_EQ(playing(Level06Scene06::NEXT_CHANNEL), "06prechod_dalsi_casti");
    for (int n = 1; n <= 6; ++n)
        EXPECT_GE(h->shooter().zlounState(n), Level06ShooterScene::HIT) << n;
    EXPECT_EQ(h->shooter().gameState(), 1);
}

// A monster at its attack frame: the fade resets the fight at its frame 10, and at 14 the jump to the
// crossroads sets the crossroads up at once, inside the jump (the same tick), and once more on the next
// frame without a second registration.
TEST_F(Level06Scene06Test, ALossTriesAgainAtTheCrossroads) {
    auto* h = resumeFight(6);
    ASSERT_NE(h, nullptr);
    tick();
    tapOn("startButton");
    ASSERT_TRUE(tickUntil([&] { return h->shooter().gameState() == 2; }, 400));
    auto fade = clip("fade");
    EXPECT_TRUE(fade->visible());
    platform::LogCapture fadeLog;
    ASSERT_TRUE(tickUntil([&] { return fade->currentFrame() >= 11; }, 12));
    EXPECT_EQ(h->shooter().gameState(), 0);
    EXPECT_EQ(clip("z1")->currentFrame(), 1);
    EXPECT_FALSE(child("startButton")->visible());

    platform::LogCapture log;
    ASSERT_TRUE(tickUntil([&] { return fade->currentFrame() == 15; }, 6));
    EXPECT_TRUE(atCrossroads());
    EXPECT_TRUE(child("startButton")->visible()) << "set up inside the jump";
    EXPECT_TRUE(path()->travelButtonsAllowed());
    tick(2);
    EXPECT_TRUE(atCrossroads());
    // The fade goes on over the crossroads (taking the touches) and ends empty, still shown.
    ASSERT_TRUE(tickUntil([&] { return fade->currentFrame() == 1; }, 20));
    EXPECT_TRUE(fade->visible());
    // This fight's fade writes none of its frames to the console.
    EXPECT_EQ(countPrefix(fadeLog, "scene.fade.currentFrame"), 0u);

    tapOn("startButton");
    EXPECT_EQ(h->shooter().gameState(), 1);
    tick(6);
    EXPECT_EQ(countPrefix(log, "nabiLampion"), 1u) << "one start, one first charge";
    EXPECT_GT(frame(), frameOf("05-cesta01"));
}

// The path plays on between the fade's reset (its frame 10) and the jump back (14): a monster's label
// reached then starts nothing, so the next start finds every monster waiting at its first frame.
TEST_F(Level06Scene06Test, NoMonsterStartsBetweenTheResetAndTheCrossroads) {
    auto* h = resumeFight(6);
    ASSERT_NE(h, nullptr);
    tick();
    tapOn("startButton");
    movie()->gotoAndPlay(frameOf("z3") - 11);
    h->lose();
    ASSERT_TRUE(tickUntil([&] { return clip("fade")->currentFrame() == 15; }, 16));
    EXPECT_TRUE(atCrossroads());
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(h->shooter().zlounState(n), Level06ShooterScene::WAITING) << n;
        EXPECT_EQ(clip(cat("z", n))->currentFrame(), 1) << n;
    }
}

// The first charge (a delayed call of 4 frames) and the shot's fade-in are the scene's: leaving while
// they are pending ends them.
TEST_F(Level06Scene06Test, LeavingWhileTheFirstChargeIsPending) {
    auto* h = resumeFight(6);
    ASSERT_NE(h, nullptr);
    tick();
    auto six = path();
    touchBegin(centre("startButton").x, centre("startButton").y);
    level()->holdChanges = false;
    level()->changeScene(1);
    platform::LogCapture log;
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene != six && entered(); }, 300));
    touchEnd(0, 0);
    tick(60);
    EXPECT_EQ(six->pendingAtTeardown, 1) << "the departure came before the charge";
    EXPECT_EQ(six->schedule().pendingTweens(), 0);
    EXPECT_EQ(countPrefix(log, "nabiLampion"), 0u);
    EXPECT_EQ(playing(Level06Scene06::MUSIC_CHANNEL), "") << "back to the hub: the place's music ends";
}

TEST_F(Level06Scene06Test, LeavingWhileAChargedShotFadesIn) {
    auto* h = resumeFight(6);
    ASSERT_NE(h, nullptr);
    tick();
    auto six = path();
    h->charge();
    auto shot = clip("strela1");
    EXPECT_LT(shot->alpha(), 1);
    EXPECT_EQ(six->schedule().pendingTweens(), 1);
    level()->holdChanges = false;
    level()->changeScene(7);
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene != six && entered(); }, 300));
    EXPECT_EQ(six->pendingAtTeardown, 1) << "the departure came before the shot was in";
    EXPECT_EQ(six->schedule().pendingTweens(), 0);
}

TEST_F(Level06Scene06Test, BackFromTheSecondFightTheCrossroadsShowsAtOnce) {
    ASSERT_NE(resumeFight(6), nullptr);
    sounds()->playMusic("06podklad", Level06Scene06::MUSIC_CHANNEL, 1, 0);
    ASSERT_NE(arrive(6, 7), nullptr);
    level()->holdChanges = true;
    EXPECT_TRUE(atCrossroads());
    EXPECT_EQ(playing(Level06Scene06::MUSIC_CHANNEL), "06podklad");
    tick();
    EXPECT_TRUE(child("startButton")->visible());
}

}  // namespace
}  // namespace verdigrove::level06::testing
