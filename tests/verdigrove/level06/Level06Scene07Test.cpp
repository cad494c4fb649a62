// The second shooting fight on its movie (data/06/6_07): the mushrooms coming out on their clip's clock
// (the big one shown only then), the fight won to scene 8, a loss back to scene 6, and an entry that
// starts nothing.
#include <gtest/gtest.h>

#include <memory>

#include "Level06ShooterTestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene07;

class Level06Scene07Test : public Level06ShooterTest {
  protected:
    int clock() const { return clip("houby")->currentFrame(); }
};

TEST_F(Level06Scene07Test, TheMushroomsComeOutAndTheFightIsWonToSceneEight) {
    auto* h = resumeFight(7);
    ASSERT_NE(h, nullptr);
    auto& shooter = h->shooter();
    EXPECT_FALSE(clip("houby.z7")->visible());
    const auto& out = Level06Scene07::comeOutFrames();
    int seen = 0;
    ASSERT_TRUE(tickUntil(
        [&] {
            for (int n = 1; n <= Level06Scene07::MONSTERS; ++n) {
                if (shooter.zlounState(n) != Level06ShooterScene::ACTIVE) continue;
                EXPECT_EQ(clock(), out[size_t(n - 1)]) << n;
                EXPECT_EQ(playing(Level06ShooterScene::START_CHANNEL), "06startuje_houbicka");
                if (n == Level06Scene07::VELKA) {
                    EXPECT_TRUE(clip("houby.z7")->visible());
                    EXPECT_EQ(clip("houby.z7.telo")->currentFrame(), 2);
                } else {
                    EXPECT_EQ(clip(cat("houby.z", n))->currentFrame(), 2);
                }
                ++seen;
                while (shooter.zlounState(n) == Level06ShooterScene::ACTIVE) {
                    h->aimShot(0, n, 0, 0);
                    h->flyOnce();
                }
            }
            return !level()->heldChanges.empty();
        },
        900));
    EXPECT_EQ(seen, Level06Scene07::MONSTERS);
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(8, 0));
    EXPECT_EQ(playing(Level06Scene07::NEXT_CHANNEL), "06prechod_dalsi_casti");
    EXPECT_EQ(clip("houby.z7.telo")->currentFrame(), Level06Scene07::VELKA_BODY_REST);
    EXPECT_EQ(shooter.gameState(), 1);
}

// A deadline reached by a monster that has not even come out is a loss too; the fade resets the fight
// at its frame 10 and sends the party back to scene 6 at 14.
TEST_F(Level06Scene07Test, ALossLeadsBackToTheFirstFight) {
    auto* h = resumeFight(7);
    ASSERT_NE(h, nullptr);
    clip("houby")->gotoAndPlay(Level06Scene07::deadlines()[0] - 2);
    ASSERT_TRUE(tickUntil([&] { return h->shooter().gameState() == 2; }, 3));
    EXPECT_EQ(clock(), Level06Scene07::deadlines()[0]);
    auto fade = clip("fade");
    platform::LogCapture log;
    ASSERT_TRUE(tickUntil([&] { return fade->currentFrame() == 11; }, 12));
    EXPECT_EQ(countLines(log, "scene.fade.currentFrame == 10"), 1u);
    EXPECT_EQ(h->shooter().gameState(), 0);
    EXPECT_FALSE(clip("houby.z7")->visible());
    EXPECT_TRUE(level()->heldChanges.empty());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 5));
    EXPECT_EQ(fade->currentFrame(), 14);
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(6, 0));
}

// A flying shot whose target is gone is written to the console; the other slot flies on.
TEST_F(Level06Scene07Test, AShotAtAMissingMonsterLeavesTheOtherFlying) {
    auto* h = resumeFight(7);
    ASSERT_NE(h, nullptr);
    hold(*h);
    h->aimShot(0, 3, -300, 0);
    h->aimShot(1, 4, -300, 0);
    const auto before = h->shotAt(1);
    auto houby = clip("houby");
    houby->removeChild(clip("houby.z3"));
    platform::LogCapture log;
    h->flyOnce();
    EXPECT_EQ(countPrefix(log, "ERR:"), 1u);
    EXPECT_EQ(h->shotAt(1).x - before.x, 300 / 20.0);
    EXPECT_EQ(h->shooter().slotState(0), Level06ShooterScene::FLYING + 3);
}

TEST_F(Level06Scene07Test, EnteredFromElsewhereNothingStarts) {
    ASSERT_NE(arrive(7, 1), nullptr);
    ASSERT_NE(hands(), nullptr);
    tick(10);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(hands()->shooter().gameState(), 0);
}

}  // namespace
}  // namespace verdigrove::level06::testing
