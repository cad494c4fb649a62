// Scene 3 on its movie: the arrivals from its four neighbours ending at the crossroads, and its exits.
#include <gtest/gtest.h>

#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene03.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene03;

// standing3 is true only while scene 3 is loaded with its exits armed.
class Scene03Test : public Level03SceneTest {
  protected:
    bool standing3() const {
        auto s = scene<Level03Scene03>();
        return s && s->travelButtonsAllowed();
    }
};

class Scene03ArrivalTest : public Scene03Test, public ::testing::WithParamInterface<int> {};

TEST_P(Scene03ArrivalTest, EveryArrivalEndsStandingAtTheCrossroads) {
    // The game first stands in scene 3, then arrives from each neighbour. visited must be set
    // right after the arrival, and every walk must end at rozcesti01 within 120 frames.
    resume(3);
    tick();
    ASSERT_TRUE(standing3());
    arrive(3, GetParam());
    EXPECT_TRUE(record(3)["visited"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return standing3(); }, 120));
    EXPECT_EQ(movie()->currentFrame(), frameOf("03-rozcesti01"));
}

// The four neighbours: scenes 2, 4, 5 and 6.
INSTANTIATE_TEST_SUITE_P(Arrivals, Scene03ArrivalTest, ::testing::Values(2, 4, 5, 6));

TEST_F(Scene03Test, AWalkOnTheWalkClipStopsAndArmsInTheSameFrameEvent) {
    resume(3);
    // No tick runs between the resume and the arrival. The crossroads frame and armed exits must
    // show up together, in the same frame.
    arrive(3, 5);
    // The walk's callback leaves the stop for the next frame event, which also arms the exits.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("03-rozcesti01"); }, 60));
    EXPECT_TRUE(standing3());
}

TEST_F(Scene03Test, TheWalkFromScene2HasItsFootstepsFrom40To47) {
    resume(3);
    arrive(3, 2);
    // After 38 frames the footsteps have not started, after 43 they play, and after 53 they have
    // faded to 0.
    tick(38);
    EXPECT_NE(playing(16), "chozeni");
    tick(5);
    EXPECT_EQ(playing(16), "chozeni");
    tick(10);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(16), 0);
}

struct Exit3 {
    const char* button;
    int target;
};

class Scene03ExitTest : public Scene03Test, public ::testing::WithParamInterface<Exit3> {};

TEST_P(Scene03ExitTest, EachExitLeadsToItsScene) {
    resume(3);
    tick();
    level()->holdChanges = true;
    tapOn(GetParam().button);
    // Travel is off right after the tap. Exactly one request reaches heldChanges, so a tap never
    // yields a second change.
    EXPECT_FALSE(standing3());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(GetParam().target, 0));
    EXPECT_EQ(level()->heldChanges.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Exits, Scene03ExitTest,
                         ::testing::Values(Exit3{"button2", 2}, Exit3{"button4", 4}, Exit3{"button5", 5},
                                           Exit3{"button6", 6}));

}  // namespace
}  // namespace verdigrove::level03::testing
