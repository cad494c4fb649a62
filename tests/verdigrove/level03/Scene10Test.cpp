// Scene 10 on its movie: every arrival stands at the crossroads with the three exits and the
// background beds; the exits walk to their scenes; the pidalka gives its card once and is tappable
// again only at rest.
#include <gtest/gtest.h>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene10.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene10;

class Scene10Test : public Level03SceneTest {
  protected:
    bool standsAtTen() const {
        auto s = scene<Level03Scene10>();
        return s && s->travelButtonsAllowed() && movie()->currentFrame() == frameOf("10-rozcesti01");
    }
};

TEST_F(Scene10Test, EveryArrivalStandsAtTheCrossroads) {
    for (int from : {10, 9, 11, 16}) {
        SCOPED_TRACE(from);
        arrive(10, from);
        ASSERT_TRUE(tickUntil([&] { return standsAtTen(); }, 40));
        EXPECT_TRUE(record(10)["visited"].toBoolean());
        EXPECT_TRUE(sounds()->loopedMusic());
    }
}

TEST_F(Scene10Test, ExitsWalkToTheirScenes) {
    for (int target : {9, 11, 16}) {
        SCOPED_TRACE(target);
        arrive(10, 10);
        ASSERT_TRUE(tickUntil([&] { return standsAtTen(); }, 5));
        level()->holdChanges = true;
        tapOn(platform::cat("button", target));
        EXPECT_FALSE(scene<Level03Scene10>()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(target, 0));
        level()->heldChanges.clear();
    }
}

TEST_F(Scene10Test, ThePidalkaGivesItsCardOnceAndRestsBeforeTheNextTap) {
    resume(10);
    tapOn("pidalka.button");
    const int place = card("pidalka").toInt();
    EXPECT_NE(place, 0);
    EXPECT_GT(clip("pidalka")->currentFrame(), 1);
    // Not tappable while it plays.
    const int frame = clip("pidalka")->currentFrame();
    tapOn("pidalka.button");
    EXPECT_GT(clip("pidalka")->currentFrame(), frame);
    ASSERT_TRUE(tickUntil([&] { return clip("pidalka")->currentFrame() == 1; }, 40));
    tick();
    tapOn("pidalka.button");
    EXPECT_GT(clip("pidalka")->currentFrame(), 1);
    EXPECT_EQ(card("pidalka").toInt(), place);
}

}  // namespace
}  // namespace verdigrove::level03::testing
