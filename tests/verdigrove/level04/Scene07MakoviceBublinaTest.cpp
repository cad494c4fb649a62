// The poppy head's dream bubble on a fixture clip: a plain bubble caught grows the poppy's bubble and
// brings the next group; the chicken's bubble caught wins, the villain's loses (each written to the
// house's record before the poppy head comes back); chicken 14 at home skips its bubble; no shot past
// the eighth; the walk after the finger and its wall.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DreamBubbleTestSupport.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/entities/Scene07MakoviceBublina.h"

namespace verdigrove::level04::testing {
namespace {

using M = entities::Scene07MakoviceBublina;

// The "stop" label and the ends of the lost and won runs; the tests compare the game's final frame
// with MAKOVICE_LOST_END or MAKOVICE_WON_END.
constexpr int MAKOVICE_STOP = 5, MAKOVICE_LOST = 10, MAKOVICE_LOST_END = 20, MAKOVICE_WON = 25,
              MAKOVICE_WON_END = 35;

class Scene07MakoviceBublinaTest : public DreamBubbleTest {
  protected:
    std::string gameClip() const override { return "makoviceBublina"; }
    // Builds only the children the game reaches by name: the poppy head with its standing pose,
    // stepping pose and bubble; the blower's "fuk"; and eight shot bubbles, where b4 alone carries
    // a chick ("kure") inside its own "bublina".
    void buildGame(platform::MovieBuilder& b) override {
        b.symbol("pose").rect(-20, -20, 40, 40, 0xD35400);
        b.symbol("skin").ellipse(-40, -40, 80, 80, 0x9FD3F0, 0.4);
        b.symbol("ball").ellipse(-25, -25, 50, 50, 0x9FD3F0, 0.6);
        b.symbol("chick").rect(-12, -12, 24, 24, 0xF1C40F);
        auto& poppy = b.symbol("poppy");
        poppy.place("makovice", "pose");
        poppy.place("makoviceKrok", "pose");
        poppy.place("bublina", "skin");
        // The blow gets BLOW_LAST_FRAME frames so the blower can play a full puff and come back to
        // frame 1.
        b.symbol("blow").frames(M::BLOW_LAST_FRAME).rect(-15, -30, 30, 60, 0x16A085);
        b.symbol("blower").place("fuk", "blow");
        auto& chicken = b.symbol("chickenBubble");
        chicken.place("kure", "chick");
        chicken.place("bublina", "ball");
        // The clip ends on "vyhraend", so the won run finishes on the clip's last frame.
        auto& g = b.symbol("makoviceBublina").frames(MAKOVICE_WON_END);
        g.label("stop", MAKOVICE_STOP)
            .label("neuspech", MAKOVICE_LOST)
            .label("neuspechend", MAKOVICE_LOST_END);
        g.label("vyhra", MAKOVICE_WON).label("vyhraend", MAKOVICE_WON_END);
        g.place("makovice", "poppy").at(0, 200);
        g.place("bublifuk", "blower").at(0, -220);
        for (const char* name : {"b1", "b2_1", "b2_2", "b3_1", "b3_2", "b3_3", "b5"})
            g.place(name, "ball");
        g.place("b4", "chickenBubble");
    }

    // The game running at "stop" with the finger over the poppy head (it stands).
    std::shared_ptr<M> play() {
        // A tap on the poppy head starts the game; the finger is lifted after one frame so no walk
        // follows, then the test waits up to 20 frames for the per-frame handler.
        auto game = startGame<M>();
        if (!game) return nullptr;
        const auto at = centre("makoviceBublina.makovice");
        touchBegin(at.x, at.y);
        tick();
        touchEnd(at.x, at.y);
        EXPECT_TRUE(tickUntil([&] { return game->enterFrameExecute; }, 20));
        return game;
    }
    // The next shot at once: the bubbles before `next` caught and counted.
    static void shootNext(M& game, int next) {
        // Marking earlier bubbles COUNTED and zeroing vystrelCounter makes bubble `next` the one
        // the blower fires.
        for (int i = 0; i < next; ++i)
            game.bState[size_t(i)] = M::COUNTED;
        game.state = next;
        game.vystrelCounter = 0;
    }
};

TEST_F(Scene07MakoviceBublinaTest, APlainBubbleCaughtGrowsThePoppysBubbleAndBringsTheNextGroup) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(playing(M::RUN_CHANNEL), "07t_behani_v_bubline");
    // Once b1 flies, vystrelCounter sits within 10 of NEVER, so no second shot is pending while it
    // is in the air.
    ASSERT_TRUE(tickUntil([&] { return game->bState[0] == M::FLYING; }, 80));
    EXPECT_GT(game->vystrelCounter, M::NEVER - 10);
    EXPECT_TRUE(clip("makoviceBublina.b1")->visible());
    ASSERT_TRUE(tickUntil([&] { return game->bState[0] == M::STUCK; }, 60));
    EXPECT_EQ(game->bubScale, 1 + M::GROW);
    EXPECT_EQ(playing(M::STICK_CHANNEL), "07t_splasknuti_bubliny");
    // After a little over a second the poppy's bubble has eased to scale 1.25 and lifted to a
    // quarter of GROW_LIFT.
    advance(1.05);
    EXPECT_NEAR(gameChild("makovice.bublina")->scaleX(), 1.25, 1e-9);
    EXPECT_NEAR(gameChild("makovice.bublina")->y(), 0.25 * M::GROW_LIFT, 1e-9);
    ASSERT_TRUE(tickUntil([&] { return game->bState[0] == M::COUNTED; }, 20));
    EXPECT_FALSE(clip("makoviceBublina.b1")->visible());
    // The pair comes next, 25 frames on.
    ASSERT_TRUE(tickUntil([&] { return game->bState[1] == M::FLYING; }, 60));
    // state counts the bubbles fired, so it reads 2 once the pair's first bubble is flying.
    EXPECT_EQ(game->state, 2);
}

TEST_F(Scene07MakoviceBublinaTest, TheChickensBubbleWinsTheVillainsLosesAndTheResultIsRecorded) {
    // Each case gives the chicken's home flag, the bubble shot, the result the house must record,
    // and the frame the game ends on.
    struct Case {
        bool chickenHome;
        int next;
        int result;
        int endFrame;
    };
    // The chicken at home: its bubble is skipped and the villain's comes instead.
    for (const Case& c : {Case{false, M::CHICKEN, M::WON, MAKOVICE_WON_END},
                          Case{false, M::VILLAIN, M::LOST, MAKOVICE_LOST_END},
                          Case{true, M::CHICKEN, M::LOST, MAKOVICE_LOST_END}}) {
        // c.result * 10 + c.next folds both values into one traced number.
        SCOPED_TRACE(c.result * 10 + c.next);
        // TearDown and SetUp give each case a fresh house and clip, since a finished game cannot
        // be restarted.
        TearDown();
        SetUp();
        auto game = play();
        ASSERT_NE(game, nullptr);
        // Record 1's "kure14" tells the game whether chicken 14 is at home; record 7's "makovice"
        // is where the result lands.
        record(1)["kure14"] = c.chickenHome ? Level04Model::GONE : 0;
        shootNext(*game, c.next);
        ASSERT_TRUE(tickUntil([&] { return !house()->backs.empty(); }, 200));
        EXPECT_EQ(house()->backs, (std::vector<BubbleHouse::Back>{{"makovice", true}}));
        EXPECT_EQ(record(7)["makovice"].toInt(), c.result);
        EXPECT_EQ(game->movie()->currentFrame(), c.endFrame);
        if (c.result == M::WON) {
            EXPECT_EQ(game->bState[M::VILLAIN], M::GONE);
            EXPECT_FALSE(clip("makoviceBublina.b4.bublina")->visible());
        } else {
            EXPECT_EQ(game->bState[M::CHICKEN], M::GONE);
            EXPECT_EQ(playing(M::EATEN_CHANNEL), "07makovice_sezrat_zlo");
            EXPECT_EQ(playing(M::VILLAIN_CHANNEL), "07t_zloun");
            // Passes when b4 is hidden or the chicken's bubble is GONE.
            EXPECT_FALSE(clip("makoviceBublina.b4")->visible() && game->bState[M::CHICKEN] != M::GONE);
        }
    }
}

TEST_F(Scene07MakoviceBublinaTest, AShotPastTheEighthBubbleDoesNothing) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    // With every shot used, the blower still puffs once, but nothing is fired and the game never
    // ends.
    shootNext(*game, M::SHOTS);
    const auto blow = gameChild("bublifuk.fuk");
    ASSERT_TRUE(tickUntil([&] { return blow->isPlaying(); }, 5));
    ASSERT_TRUE(tickUntil([&] { return !blow->isPlaying(); }, 40));
    EXPECT_EQ(game->state, M::SHOTS);
    EXPECT_EQ(blow->currentFrame(), 1);
    EXPECT_TRUE(house()->backs.empty());
}

// A finger far to the right makes the poppy step WALK_STEP a frame in its stepping pose with the
// run sound rising to 1.5. It stops in the one step before WALK_BAND − 40, standing again, and the
// sound fades to 0.
TEST_F(Scene07MakoviceBublinaTest, ThePoppyHeadWalksAfterTheFingerUpToTheWall) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    auto poppy = gameChild("makovice");
    const double x = poppy->x();
    touchBegin(1000, 300);
    tick();
    EXPECT_DOUBLE_EQ(poppy->x(), x + M::WALK_STEP);
    EXPECT_TRUE(gameChild("makovice.makoviceKrok")->visible());
    EXPECT_FALSE(gameChild("makovice.makovice")->visible());
    advance(0.4);
    EXPECT_NEAR(sounds()->getVolume(M::RUN_CHANNEL), 1.5, 1e-9);
    ASSERT_TRUE(tickUntil([&] { return !gameChild("makovice.makoviceKrok")->visible(); }, 60));
    EXPECT_GE(poppy->x(), M::WALK_BAND - 40);
    EXPECT_LT(poppy->x(), M::WALK_BAND - 40 + M::WALK_STEP);
    advance(0.4);
    EXPECT_NEAR(sounds()->getVolume(M::RUN_CHANNEL), 0, 1e-9);
    touchEnd(1000, 300);
}

}  // namespace
}  // namespace verdigrove::level04::testing
