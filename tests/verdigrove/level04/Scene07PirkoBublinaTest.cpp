// The feather's dream bubble on a fixture clip: the feather after the finger within its band, the
// spawns (radius before x, a slot still rising skipped), the blob's shift, the pushes, the bursts (on
// the feather, on a bubble inside the screen only) and both endings handing the feather back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DreamBubbleTestSupport.h"
#include "PirkoBublinaMovie.h"
#include "platform/utils/Random.h"
#include "verdigrove/level04/entities/Scene07PirkoBublina.h"

namespace verdigrove::level04::testing {
namespace {

using P = entities::Scene07PirkoBublina;

constexpr int PIRKO_END_GAME = PirkoBublinaMovie::END_GAME, PIRKO_FALL_END = PirkoBublinaMovie::FALL_END,
              PIRKO_BURST_END = PirkoBublinaMovie::BURST_END;

class Scene07PirkoBublinaTest : public DreamBubbleTest {
  protected:
    std::string gameClip() const override { return "pirkoBublina"; }
    void buildGame(platform::MovieBuilder& b) override { PirkoBublinaMovie::build(b); }

    // The game started with the finger on the middle of the stage (the feather stays put).
    std::shared_ptr<P> play() {
        auto game = startGame<P>();
        if (!game) return nullptr;
        const auto at = centre("pirkoBublina.pirko");
        touchBegin(at.x, at.y);
        tick();
        touchEnd(at.x, at.y);
        tick();
        return game;
    }
    // Slot n (bubble or blob) rising slowly at (x, y) with radius r.
    static void placeBubble(P& game, int n, double x, double y, int r) {
        game.bRadius[size_t(n)] = r;
        game.bVel[size_t(n)] = 0.001;
        game.b[size_t(n)]->setX(x);
        game.b[size_t(n)]->setY(y);
    }
    static void placeBlob(P& game, int n, double x, double y, int r) {
        game.zRadius[size_t(n)] = r;
        game.zVel[size_t(n)] = 0.001;
        game.z[size_t(n)]->setX(x);
        game.z[size_t(n)]->setY(y);
    }
    // Nothing spawns, nothing runs out, for the frames of a test.
    static void quiet(P& game) {
        game.bCounter = 100000;
        game.zCounter = 100000;
        game.timeCounter = 1100;
    }
};

TEST_F(Scene07PirkoBublinaTest, TheFeatherFollowsTheFingerWithALagAndStaysInItsBand) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    quiet(*game);
    auto feather = gameChild("pirko");
    const double x = feather->x();
    touchBegin(1000, 600);
    touchMove(1000, 600);
    tick();
    const double fingerX = core::MouseManager::mMouseX - 480;
    const double fingerY = core::MouseManager::mMouseY - 300;
    EXPECT_NEAR(feather->x(), x + (fingerX - x) / 10, 1e-9);
    tick(80);
    EXPECT_EQ(feather->x(), P::FEATHER_BAND);
    EXPECT_NEAR(feather->y(), fingerY, 1);
    EXPECT_GT(feather->y(), 0);
    touchEnd(1000, 600);
}

TEST_F(Scene07PirkoBublinaTest, ABubbleSpawnsRadiusFirstIntoAFreeSlotAndABusySlotWaits) {
    auto game = startGame<P>();
    ASSERT_NE(game, nullptr);
    house()->driving = false;
    game->bCounter = 0;
    game->timeCounter = 1100;
    platform::Random::seed(5);
    house()->driving = true;
    tick();
    platform::Random::seed(5);
    const int r = int(platform::Random::random() * 35 + 15);
    const double x = platform::Random::random() * 600 - 300;
    EXPECT_EQ(game->bRadius[0], r);
    EXPECT_NEAR(gameChild("b1")->width(), 2 * r, 1e-9);
    EXPECT_DOUBLE_EQ(game->bVel[0], 100.0 / r);
    EXPECT_NEAR(gameChild("b1")->x(), x, 1e-9);
    EXPECT_EQ(game->bIndex, 1);
    EXPECT_EQ(game->bCounter, 20);
    // Slot 1 still rising: the attempt resets the counter and waits on the same slot.
    placeBubble(*game, 1, 0, 0, 20);
    game->bCounter = 0;
    tick();
    EXPECT_EQ(game->bIndex, 1);
    EXPECT_EQ(game->bCounter, 20);
}

TEST_F(Scene07PirkoBublinaTest, ABlobNearTheNextBubbleMovesOver) {
    struct Case {
        double x;
        double moved;
    };
    // Within the distance: from −50 … 0 it ends where it started; at −50 or below it moves right; above
    // 0 left; far off it stays.
    for (const Case& c : {Case{-30, -30}, Case{-70, -20}, Case{-50, 0}, Case{30, -20}, Case{0, 0}})
        EXPECT_DOUBLE_EQ(P::shiftBlob(c.x, 0, 100), c.moved) << c.x;
    EXPECT_DOUBLE_EQ(P::shiftBlob(-70, 100, 100), -70);
    EXPECT_DOUBLE_EQ(P::shiftBlob(30, -30, 50), 30);
}

TEST_F(Scene07PirkoBublinaTest, OverlappingBubblesPushTheLowerIndexAndTheFeatherPushesBubbles) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    quiet(*game);
    placeBubble(*game, 0, 200, 0, 30);
    placeBubble(*game, 1, 240, 0, 30);
    tick();
    // Bubble 0 was pushed left by the whole overlap (20); bubble 1 stayed.
    EXPECT_NEAR(game->b[0]->x(), 180, 0.1);
    EXPECT_NEAR(game->b[1]->x(), 240, 1e-9);
    // The still feather pushes a bubble out of its 33 (the distance is measured in whole units).
    const auto feather = gameChild("pirko");
    placeBubble(*game, 2, feather->x(), feather->y() + 40, 20);
    tick();
    EXPECT_NEAR(game->b[2]->y(), feather->y() + 54, 0.05);
}

TEST_F(Scene07PirkoBublinaTest, ABlobBurstsTheFeathersBubbleOnItOrOnABubbleInsideTheScreenOnly) {
    struct Case {
        bool onFeather;
        double y;  // of the blob on a bubble
        bool bursts;
    };
    for (const Case& c :
         {Case{true, 0, true}, Case{false, 100, true}, Case{false, 285, false}, Case{false, -299, true}}) {
        SCOPED_TRACE(::testing::Message() << c.onFeather << " " << c.y);
        TearDown();
        SetUp();
        auto game = play();
        ASSERT_NE(game, nullptr);
        quiet(*game);
        const auto feather = gameChild("pirko");
        if (c.onFeather) {
            placeBlob(*game, 0, feather->x() + 20, feather->y(), 20);
        } else {
            placeBubble(*game, 3, 250, c.y, 20);
            placeBlob(*game, 0, 250, c.y + 10, 20);
        }
        tick();
        EXPECT_EQ(game->state == P::BURST, c.bursts);
        EXPECT_EQ(playing(P::BURST_CHANNEL) == "07pirko_praska_bublina", c.bursts);
        if (!c.onFeather) {
            EXPECT_EQ(game->b[3]->isPlaying(), c.bursts);
        }
    }
}

TEST_F(Scene07PirkoBublinaTest, BothEndingsHandTheFeatherBack) {
    struct Case {
        bool burst;
        const char* fall;
        int endFrame;
    };
    for (const Case& c : {Case{true, "07p_pada_do_zlouna", PIRKO_BURST_END},
                          Case{false, "07p_pada_v_bubline", PIRKO_FALL_END}}) {
        SCOPED_TRACE(c.burst);
        TearDown();
        SetUp();
        auto game = play();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(playing(P::BED_CHANNEL), "07podklad_psy");
        quiet(*game);
        if (c.burst) {
            const auto feather = gameChild("pirko");
            placeBlob(*game, 0, feather->x(), feather->y(), 20);
        } else {
            game->timeCounter = 0;
        }
        ASSERT_TRUE(tickUntil([&] { return game->movie()->currentFrame() > PIRKO_END_GAME; }, 120));
        EXPECT_FALSE(game->enterFrameExecute);
        EXPECT_EQ(playing(P::FALL_CHANNEL), c.fall);
        ASSERT_TRUE(tickUntil([&] { return !house()->backs.empty(); }, 60));
        EXPECT_EQ(house()->backs, (std::vector<BubbleHouse::Back>{{"pirko", true}}));
        EXPECT_EQ(game->movie()->currentFrame(), c.endFrame);
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
