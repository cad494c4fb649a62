// Scene 26 on its real movie: the lever dragged within its travel, fired past the bottom, creeping
// back up when let go; the gift's card and the way back to scene 24.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene26.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene26;

class Scene26Test : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene26> atLever() {
        resume(26);
        level()->holdChanges = true;
        auto s = scene<Level02Scene26>();
        if (s) tickUntil([&] { return movie()->currentFrame() == frameOf("r1") && !movie()->isPlaying(); });
        return s;
    }
    double leverY() const { return child("splachovadlo")->y(); }
    void grab() {
        auto grip = centre("button");
        touchBegin(grip.x, grip.y);
        tick();
    }
    void pullTo(double fingerY) {
        touchMove(centre("button").x, fingerY);
        tick();
    }
};

TEST_F(Scene26Test, TheLeverFollowsTheFingerWithinItsTravel) {
    auto s = atLever();
    ASSERT_TRUE(s);
    grab();
    ASSERT_TRUE(s->splachovadloMove());
    const struct {
        double finger;
        double lever;
    } cases[] = {{300, 170}, {200, 115}, {245, 115}, {345, 215}, {260.7, 130}};
    for (const auto& c : cases) {
        pullTo(c.finger);
        EXPECT_EQ(leverY(), c.lever) << "finger at " << c.finger;
    }
    EXPECT_EQ(movie()->currentFrame(), frameOf("r1"));
}

TEST_F(Scene26Test, LetGoTheLeverCreepsBackUpThreeAFrame) {
    auto s = atLever();
    ASSERT_TRUE(s);
    grab();
    pullTo(330);
    ASSERT_EQ(leverY(), 200);
    touchEnd(centre("button").x, 330);
    tick();
    EXPECT_FALSE(s->splachovadloMove());
    std::vector<double> heights{leverY()};
    for (int i = 0; i < 40; ++i) {
        tick();
        heights.push_back(leverY());
    }
    EXPECT_EQ(heights.back(), 113);
    for (size_t i = 1; i < heights.size(); ++i)
        EXPECT_TRUE(heights[i] == heights[i - 1] - 3 || heights[i] == 113) << i;
    // The press stays armed: the lever can be grabbed again.
    grab();
    EXPECT_TRUE(s->splachovadloMove());
}

TEST_F(Scene26Test, PulledPastTheBottomTheLeverFiresAndTheGiftGivesTheCard) {
    card("cardIndex") = 4;
    card("santa") = 4;
    auto s = atLever();
    ASSERT_TRUE(s);
    EXPECT_EQ(card("santa").toInt(), 0);
    EXPECT_EQ(card("cardIndex").toInt(), 3);
    EXPECT_TRUE(record(26)["visited"].toBoolean());
    grab();
    pullTo(346);
    EXPECT_FALSE(s->splachovadloMove());
    // Fired at 215 and played from its frame 40; the frame since has let it creep up once.
    EXPECT_EQ(leverY(), 212);
    EXPECT_EQ(clip("splachovadlo")->currentFrame(), Level02Scene26::LEVER_FIRE_FRAME + 1);
    EXPECT_EQ(playing(3), "scene26podklad_1_kolo_kdyz_zatahnou");
    // Further moves of the same finger no longer move it.
    pullTo(300);
    EXPECT_EQ(leverY(), 209);

    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("r2") && !movie()->isPlaying(); }));
    EXPECT_EQ(card("santa").toInt(), 4);
    EXPECT_EQ(card("lastCard").toString(), "santa");
    EXPECT_EQ(playing(9), "scene26santa_prilet_darek");
    ASSERT_TRUE(
        tickUntil([&] { return clip("splachovadlo")->currentFrame() == Level02Scene26::LEVER_LAST_FRAME; }));
    tick();
    EXPECT_EQ(clip("splachovadlo")->currentFrame(), Level02Scene26::LEVER_LAST_FRAME);

    tapOn("button");
    EXPECT_EQ(playing(10), "scene26bomba_syci_stromek");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
}

// The frame that asks for scene 24 still runs the per-frame steps: the lever creeps up there too.
TEST_F(Scene26Test, TheFrameThatLeavesStillLetsTheLeverCreep) {
    auto s = atLever();
    ASSERT_TRUE(s);
    movie()->gotoAndPlay(frameOf("animationEnd") - 1);
    child("splachovadlo")->setY(200);
    tick();
    ASSERT_EQ(movie()->currentFrame(), frameOf("animationEnd"));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
    EXPECT_EQ(leverY(), 197);
}

TEST_F(Scene26Test, LeavingMidDragGivesTheMenuBackAndFadesTheWinds) {
    auto s = atLever();
    ASSERT_TRUE(s);
    grab();
    pullTo(300);
    auto& app = *core::LevelLoader::instance()->rootApplication;
    EXPECT_FALSE(app.allowMenu());
    level()->holdChanges = false;
    level()->changeScene(27);
    ASSERT_TRUE(tickUntil([&] { return entered(); }));
    EXPECT_TRUE(app.allowMenu());
    advance(1);
    EXPECT_NE(playing(12), "scene26vitr");
    EXPECT_NE(playing(13), "scene26vitr2");
}

}  // namespace
}  // namespace verdigrove::level02::testing
