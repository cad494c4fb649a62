// The lantern's dream bubble on a fixture clip: the bubble still at its rest, the pull back from a
// swing, the finger's side choosing the walk, the walk cycle, and the burst past the last roll frame
// that hands the lantern back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DreamBubbleTestSupport.h"
#include "verdigrove/level04/entities/Scene07LampionBublina.h"

namespace verdigrove::level04::testing {
namespace {

using L = entities::Scene07LampionBublina;

constexpr int LAMPION_STOP = 5, LAMPION_BURST = 10, LAMPION_LANDS = 20, LAMPION_END = 30;

class Scene07LampionBublinaTest : public DreamBubbleTest {
  protected:
    std::string gameClip() const override { return "lampionBublina"; }
    void buildGame(platform::MovieBuilder& b) override {
        b.symbol("walker").frames(L::WALK_FRAMES).rect(-20, -25, 40, 50, 0xE67E22);
        b.symbol("body").place("otoceni", "walker").at(0, 110);
        auto& roll = b.symbol("roll").frames(int(L::BURST_ABOVE));
        roll.ellipse(-150, -150, 300, 300, 0x9FD3F0, 0.4);
        roll.place("telo", "body");
        b.symbol("pivot").rect(-5, -5, 10, 10, 0x3C6E91);
        auto& g = b.symbol("lampionBublina").frames(LAMPION_END);
        g.label("stop", LAMPION_STOP).label("Lampion-bublina-prasknuti", LAMPION_BURST);
        g.label("dopadneSound", LAMPION_LANDS).label("end", LAMPION_END);
        g.place("behani", "roll");
        g.place("centerCircle", "pivot");
    }

    std::shared_ptr<L> play() {
        auto game = startGame<L>();
        if (!game) return nullptr;
        EXPECT_FALSE(clip("lampionBublina.behani")->visible());
        EXPECT_TRUE(tickUntil([&] { return game->enterFrameExecute; }, 20));
        return game;
    }
    std::shared_ptr<platform::MovieClip> roll() const { return gameChild("behani"); }
    std::shared_ptr<platform::MovieClip> walker() const { return gameChild("behani.telo.otoceni"); }
    // A finger held at (dx, dy) stage units from the pivot.
    void holdFinger(double dx, double dy) {
        const auto pivot = centre("lampionBublina.centerCircle");
        touchBegin(pivot.x + dx, pivot.y + dy);
    }
    void setRoll(L& game, double frame, double velocity) {
        game.velocityFrame = frame;
        game.velocity = velocity;
        game.velocityMax = L::START_DRIVE;
        game.velocityMin = -L::START_DRIVE;
    }
};

TEST_F(Scene07LampionBublinaTest, WithoutAFingerTheBubbleRestsOrSwingsBackByTheFixedPull) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(roll()->visible());
    EXPECT_EQ(playing(L::WALK_CHANNEL), "07lampion_chodi");
    EXPECT_EQ(sounds()->getVolume(L::WALK_CHANNEL), 0);
    tick(20);
    EXPECT_EQ(game->velocityFrame, L::REST);
    EXPECT_EQ(game->velocity, 0);
    EXPECT_EQ(roll()->currentFrame(), int(L::REST));

    struct Case {
        double frame;
        double change;
    };
    // Past 50 frames from the rest the pull is 1.4 a frame towards it; within them the two drives
    // cancel.
    for (const Case& c : {Case{800, -1.4}, Case{640, 1.4}, Case{760, 0}, Case{690, 0}}) {
        SCOPED_TRACE(c.frame);
        setRoll(*game, c.frame, 0);
        tick();
        EXPECT_NEAR(game->velocity, c.change, 1e-12);
        EXPECT_NEAR(game->velocityFrame, c.frame + c.change, 1e-9);
        EXPECT_EQ(roll()->currentFrame(), int(c.frame + c.change));
    }
}

TEST_F(Scene07LampionBublinaTest, TheFingersSideChoosesTheWalkAndTheWalkingLoopRisesToThree) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    struct Case {
        double dx, dy;
        double scaleX;
        double change;  // of the speed from the rest
    };
    // Right of the pivot: 270°, forward; left: 90°, backward; straight below: 179° (the game's degree
    // factor is a little over 180 / π), on a bubble turned 179°, passive although the finger is down.
    for (const Case& c : {Case{150, 0, 1, 0.8}, Case{-150, 0, -1, -0.8}, Case{0, 150, 1, 0}}) {
        SCOPED_TRACE(c.dx);
        setRoll(*game, c.dy > 0 ? 718 : L::REST, 0);
        walker()->setScaleX(-c.scaleX);
        holdFinger(c.dx, c.dy);
        tick();
        EXPECT_EQ(walker()->scaleX(), c.scaleX);
        EXPECT_NEAR(game->velocity, c.change, 1e-12);
        touchEnd(0, 0);
        tick();
    }
    // Held on one side, the walk cycles through its ten frames and the loop comes up to 3.
    setRoll(*game, L::REST, 0);
    holdFinger(150, 0);
    std::vector<int> frames;
    for (int i = 0; i < 12; ++i) {
        tick();
        frames.push_back(walker()->currentFrame());
    }
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], frames[i - 1] == L::WALK_FRAMES ? 1 : frames[i - 1] + 1) << i;
    advance(0.3);
    EXPECT_NEAR(sounds()->getVolume(L::WALK_CHANNEL), L::WALK_VOLUME, 1e-9);
    touchEnd(0, 0);
}

TEST_F(Scene07LampionBublinaTest, PastTheLastRollFrameTheBubbleBurstsAndTheLanternComesBack) {
    auto game = play();
    ASSERT_NE(game, nullptr);
    house()->driving = false;
    // Just short of the last frame: no burst.
    setRoll(*game, 1420, 8.4);
    house()->driving = true;
    tick();
    EXPECT_LT(game->velocityFrame, L::BURST_ABOVE);
    EXPECT_TRUE(game->enterFrameExecute);
    setRoll(*game, 1428, 5);
    tick();
    EXPECT_FALSE(game->enterFrameExecute);
    EXPECT_GE(game->movie()->currentFrame(), LAMPION_BURST);
    EXPECT_EQ(playing(L::FALL_CHANNEL), "07lampion_pada_do_zla");
    ASSERT_TRUE(tickUntil([&] { return game->movie()->currentFrame() >= LAMPION_LANDS; }, 30));
    EXPECT_EQ(playing(L::FALL_CHANNEL), "07lampion_dopadne");
    ASSERT_TRUE(tickUntil([&] { return !house()->backs.empty(); }, 30));
    EXPECT_EQ(house()->backs, (std::vector<BubbleHouse::Back>{{"lampion", true}}));
    advance(0.6);
    EXPECT_EQ(playing(L::WALK_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level04::testing
