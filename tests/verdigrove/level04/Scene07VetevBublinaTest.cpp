// The branch's dream bubble on a fixture clip: the funnels' ranges and heights (blown, eaten, neither),
// their stages with the evil's sounds, the wall's knock-back, the first frames without steering, and
// the branch eaten on an evil funnel that hands it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DreamBubbleTestSupport.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/entities/Scene07VetevBublina.h"

namespace verdigrove::level04::testing {
namespace {

using V = entities::Scene07VetevBublina;

constexpr int VETEV_STOP = 5, VETEV_END = 15;
constexpr double FUNNEL_XS[] = {-320, -165, -10, 145, 310};

class Scene07VetevBublinaTest : public DreamBubbleTest {
  protected:
    std::string gameClip() const override { return "vetevBublina"; }
    void buildGame(platform::MovieBuilder& b) override {
        b.symbol("branch").rect(-40, -8, 80, 16, 0x6B4226);
        b.symbol("funnel").frames(V::EVIL).rect(-50, -40, 100, 80, 0x88C057);
        auto& g = b.symbol("vetevBublina").frames(VETEV_END);
        g.label("stop", VETEV_STOP).label("end", VETEV_END);
        g.place("vetev", "branch").at(0, -200);
        for (int k = 1; k <= V::FUNNELS; ++k)
            g.place("fukar" + std::to_string(k), "funnel").at(FUNNEL_XS[k - 1], 200);
    }

    // The game started and standing at "stop", its play running.
    std::shared_ptr<V> play() {
        auto game = startGame<V>();
        if (!game) return nullptr;
        EXPECT_TRUE(tickUntil([&] { return game->enterFrameExecute; }, 20));
        return game;
    }
    std::shared_ptr<platform::MovieClip> funnel(int k) const {
        return gameChild("fukar" + std::to_string(k));
    }
    std::shared_ptr<platform::MovieClip> branch() const { return gameChild("vetev"); }
    // Funnel k stands still at `frame`, known to the game as seen.
    static void standFunnel(V& game, const std::shared_ptr<platform::MovieClip>& f, int k, int frame) {
        f->gotoAndStop(frame);
        game.fukarFrame[size_t(k)] = frame;
    }
};

TEST_F(Scene07VetevBublinaTest, AFallingBranchIsBlownOrEatenOnlyPastItsFunnelsHeight) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    struct Case {
        double x;
        double y;  // after the frame's fall
        bool evil;
        enum { NONE, BLOWN, EATEN } outcome;
    };
    std::vector<Case> cases;
    const auto& table = V::funnels();
    for (int k = 0; k < V::FUNNELS; ++k) {
        const double x = FUNNEL_XS[k];
        cases.push_back({x, table[size_t(k)].blownBelow + 0.5, false, Case::BLOWN});
        cases.push_back({x, table[size_t(k)].blownBelow - 0.5, false, Case::NONE});
        // No funnel is met above y 40, however low its eating height.
        const double eaten = std::max(table[size_t(k)].eatenBelow, V::FUNNEL_ZONE);
        cases.push_back({x, eaten + 0.5, true, Case::EATEN});
        cases.push_back({x, eaten - 0.5, true, Case::NONE});
    }
    // Between two funnels nothing acts; beyond the band the branch is held over the last funnel.
    for (double x : {-240.0, -90.0, 70.0, 220.0})
        cases.push_back({x, 130, false, Case::NONE});
    cases.push_back({380, 50.5, false, Case::BLOWN});

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " y " << c.y << (c.evil ? " evil" : ""));
        for (int k = 1; k <= V::FUNNELS; ++k)
            standFunnel(*game, funnel(k), k, c.evil ? V::EVIL : 1);
        sounds()->stopChannel(V::BLOW_CHANNEL);
        game->ended = false;
        game->movie()->gotoAndStop(VETEV_STOP);
        game->hitWall = -100;
        game->velX = 0;
        game->velY = 0.9;
        branch()->setX(c.x);
        branch()->setY(c.y - 1);
        tick();
        const bool blown = game->velY == V::BLOW_SPEED;
        EXPECT_EQ(blown, c.outcome == Case::BLOWN);
        EXPECT_EQ(playing(V::BLOW_CHANNEL) == "07v_trychtyrek_odpali", c.outcome == Case::BLOWN);
        EXPECT_EQ(game->ended, c.outcome == Case::EATEN);
        EXPECT_EQ(game->movie()->isPlaying(), c.outcome == Case::EATEN);
        if (c.outcome == Case::NONE) {
            EXPECT_DOUBLE_EQ(game->velY, 1.0);
        }
        EXPECT_TRUE(house()->backs.empty());
    }
}

TEST_F(Scene07VetevBublinaTest, EachBlowAgesAFunnelByAStageAndTheFifthEvilFunnelSoundsTheAlarm) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    // The branch held still: only the blows of the test age the funnels.
    house()->driving = false;
    for (int k = 1; k <= V::FUNNELS; ++k) {
        SCOPED_TRACE(k);
        auto f = funnel(k);
        for (int stage : {V::STAGE1, V::STAGE2, V::STAGE3, V::EVIL}) {
            sounds()->stopChannel(V::EVIL_SHOWS_CHANNEL);
            f->play();
            ASSERT_TRUE(tickUntil([&] { return !f->isPlaying(); }, 30));
            EXPECT_EQ(f->currentFrame(), stage);
            EXPECT_EQ(playing(V::EVIL_SHOWS_CHANNEL) == "07v_objevi_se_zlo", stage == V::EVIL);
            EXPECT_EQ(playing(V::ALL_EVIL_CHANNEL) == "07v_vsude_zlouni",
                      k == V::FUNNELS && stage == V::EVIL);
        }
    }
}

TEST_F(Scene07VetevBublinaTest, TheWallKnocksTheBranchBackTowardsTheMiddleForTwentySixFrames) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    touchBegin(900, 300);
    tick();
    game->hitWall = -1;
    game->velX = 0;
    game->velY = 0.9;
    branch()->setX(-10);
    branch()->setY(-245);
    tick();
    EXPECT_EQ(game->hitWall, V::KNOCK_FRAMES);
    EXPECT_EQ(game->hitVelX, V::KNOCK_SPEED);
    EXPECT_DOUBLE_EQ(game->velY, 1.0 + V::KNOCK_DROP);
    // The finger on the right does not steer during the knock-back: it slides 6 a frame.
    const double x = branch()->x();
    tick(V::KNOCK_FRAMES + 1);
    EXPECT_DOUBLE_EQ(branch()->x(), x + 6 * (V::KNOCK_FRAMES + 1));
    touchEnd(900, 300);
}

TEST_F(Scene07VetevBublinaTest, TheBranchStartsUnsteeredAndIsEatenOnAnEvilFunnelAndComesBack) {
    auto game = startGame<V>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(playing(V::BED_CHANNEL), "07podklad_psy");
    touchBegin(900, 300);
    ASSERT_TRUE(tickUntil([&] { return game->enterFrameExecute; }, 20));
    const double x = branch()->x();
    tick(26);
    EXPECT_DOUBLE_EQ(branch()->x(), x);
    tick();
    EXPECT_GT(branch()->x(), x);
    touchEnd(900, 300);

    for (int k = 1; k <= V::FUNNELS; ++k)
        standFunnel(*game, funnel(k), k, V::EVIL);
    ASSERT_TRUE(tickUntil([&] { return !house()->backs.empty(); }, 400));
    EXPECT_TRUE(game->ended);
    EXPECT_EQ(house()->backs, (std::vector<BubbleHouse::Back>{{"vetev", true}}));
    EXPECT_EQ(playing(V::BLOW_CHANNEL), "07v_velky_zlo_sezere");
    EXPECT_EQ(game->movie()->currentFrame(), VETEV_END);
    EXPECT_FALSE(game->enterFrameExecute);
    advance(1.1);
    EXPECT_EQ(playing(V::BED_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level04::testing
