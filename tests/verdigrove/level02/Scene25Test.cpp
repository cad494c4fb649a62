// Scene 25 on its real movie: the two swing stops, the flight to the moon with the card taken back
// on entry and awarded again there, the moon's stop and tap, the way back to scene 24.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene25.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene25;

class Scene25Test : public Level02SceneTest {
  protected:
    // The wish place entered with the card "mesic" held as the newest of `held` cards.
    std::shared_ptr<Level02Scene25> visit(int held = 0) {
        if (held > 0) {
            card("cardIndex") = held;
            card("mesic") = held;
        }
        resume(25);
        level()->holdChanges = true;
        return scene<Level02Scene25>();
    }
    bool atLabelFrame(const char* label) const { return movie()->currentFrame() == frameOf(label); }
};

TEST_F(Scene25Test, TheWholeVisitFromTheSwingToTheMoonAndBack) {
    auto s = visit(3);
    ASSERT_TRUE(s);
    EXPECT_TRUE(record(25)["visited"].toBoolean());
    EXPECT_EQ(card("mesic").toInt(), 0);
    EXPECT_EQ(card("cardIndex").toInt(), 2);
    EXPECT_EQ(playing(15), "scene25podklad_v_prirode_dole");

    ASSERT_TRUE(tickUntil([&] { return atLabelFrame("r1") && !movie()->isPlaying(); }));
    EXPECT_TRUE(child("button")->visible());
    tapOn("button");
    EXPECT_EQ(playing(9), "scene25skoci_na_houpacku");
    EXPECT_FALSE(child("button")->visible());

    ASSERT_TRUE(tickUntil([&] { return atLabelFrame("r2") && !movie()->isPlaying(); }));
    tapOn("button");
    EXPECT_EQ(playing(10), "scene25tresen");

    // "r2end" sends the timeline on to the flight the next frame; the leaves go while it is up.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("kosmir02"); }));
    EXPECT_EQ(movie()->currentFrame(), frameOf("kosmir02"));
    EXPECT_EQ(playing(10), "scene25leti_nahoru");
    EXPECT_FALSE(child("leaf01")->visible());
    EXPECT_FALSE(child("leaf08")->visible());

    ASSERT_TRUE(tickUntil([&] { return s->moon() != nullptr; }));
    EXPECT_EQ(card("mesic").toInt(), 3);
    EXPECT_EQ(card("cardIndex").toInt(), 3);
    EXPECT_EQ(card("lastCard").toString(), "mesic");
    EXPECT_EQ(playing(2), "scene25podklad_kosmonaut_na_mesici");

    // The moon lands and holds both timelines until its own button is tapped.
    auto moonClip = clip("moon.moonClip");
    ASSERT_TRUE(tickUntil([&] { return !moonClip->isPlaying(); }));
    EXPECT_EQ(playing(11), "scene25pristava");
    const int held = movie()->currentFrame();
    tick();
    tick();
    EXPECT_EQ(movie()->currentFrame(), held);
    tapOn("moon.moonClip.button");
    EXPECT_EQ(playing(12), "scene25kosmonaut_a_obliuda");
    EXPECT_TRUE(child("moon.moonClip.button")->visible());

    ASSERT_TRUE(tickUntil([&] { return s->moon() == nullptr; }));
    ASSERT_TRUE(tickUntil([&] { return atLabelFrame("padani"); }));
    EXPECT_EQ(playing(13), "scene25pad_dolu");
    ASSERT_TRUE(tickUntil([&] { return child("leaf01")->visible(); }));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
    EXPECT_EQ(playing(14), "_zmizeni");
}

TEST_F(Scene25Test, AFirstVisitTakesNothingBackAndAwardsTheNextCard) {
    card("cardIndex") = 5;
    auto s = visit();
    ASSERT_TRUE(s);
    EXPECT_EQ(card("cardIndex").toInt(), 5);
    for (const char* stop : {"r1", "r2"}) {
        ASSERT_TRUE(tickUntil([&] { return atLabelFrame(stop) && !movie()->isPlaying(); }));
        tapOn("button");
    }
    ASSERT_TRUE(tickUntil([&] { return s->moon() != nullptr; }));
    EXPECT_EQ(card("mesic").toInt(), 6);
}

TEST_F(Scene25Test, LeavingAtTheMoonStopsTheMoonAndDisarmsIt) {
    auto s = visit();
    ASSERT_TRUE(s);
    for (const char* stop : {"r1", "r2"}) {
        ASSERT_TRUE(tickUntil([&] { return atLabelFrame(stop) && !movie()->isPlaying(); }));
        tapOn("button");
    }
    ASSERT_TRUE(tickUntil([&] { return s->moon() != nullptr; }));
    auto moon = s->moon();
    level()->holdChanges = false;
    level()->changeScene(26);
    ASSERT_TRUE(tickUntil([&] { return entered(); }));
    EXPECT_FALSE(moon->movieFrameExecute);
    EXPECT_EQ(s->moon(), nullptr);
}

}  // namespace
}  // namespace verdigrove::level02::testing
