// Scene 16 of level 3 on its movie: the arrivals by the scene and exit id the party comes from, a
// resumed game standing at the crossroads, and the four exits with the exit ids they pass on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene16.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene16;

// These helpers read the run clip's labels and whether scene 16 stands at its crossroads.
class Level03Scene16Test : public Level03SceneTest {
  protected:
    std::shared_ptr<Level03Scene16> scene16() const { return scene<Level03Scene16>(); }
    // The helper looks the label up among the run clip's labels and returns 0 when it is absent.
    int runFrameOf(const std::string& label) const {
        for (const auto& l : clip("run")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    bool inWalk(const std::string& walk) const {
        const int frame = clip("run")->currentFrame();
        // A walk spans from its label to the same name with "end" appended, both ends included;
        // labels at frames 40 and 55 accept frames 40 to 55. An empty or unknown walk gives 0 and
        // fails the first check, and a missing end label fails the last one.
        return runFrameOf(walk) != 0 && frame >= runFrameOf(walk) && frame <= runFrameOf(walk + "end");
    }
    bool standing() const {
        // Standing needs both the crossroads frame and allowed travel buttons.
        return movie()->currentFrame() == frameOf("16-rozcesti01") && scene16()->travelButtonsAllowed();
    }
};

TEST_F(Level03Scene16Test, TheArrivalWalkFollowsTheSceneAndTheExitIdOfScene17) {
    struct Case {
        int previous;
        int exitId;
        const char* walk;
    };
    // From 17, exit ids 0 to 3 each pick their own walk, while 4, -1, an arrival from 16 itself
    // and one from 9 all give an empty walk. From 10 the exit id does not change the walk.
    const Case cases[] = {{10, 0, "16-z-10-do-16"},
                          {10, 5, "16-z-10-do-16"},
                          {17, 0, "16-z-17-do-16A"},
                          {17, 1, "16-z-17-do-16AA"},
                          {17, 2, "16-z-17-do-16B"},
                          {17, 3, "16-z-17-do-16BB"},
                          {17, 4, ""},
                          {17, -1, ""},
                          {20, 2, "16-z-20-do-16"},
                          {16, 0, ""},
                          {9, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.previous << "/" << c.exitId);
        EXPECT_EQ(Level03Scene16::arrivalWalk(c.previous, c.exitId), c.walk);
    }
}

TEST_F(Level03Scene16Test, EachArrivalWalksToTheCrossroadsAndArmsTheExits) {
    const std::pair<int, int> arrivals[] = {{17, 2}, {17, 3}, {17, 0}, {10, 0}, {20, 0}};
    for (auto [from, exitId] : arrivals) {
        SCOPED_TRACE(::testing::Message() << from << "/" << exitId);
        arrive(16, from, exitId);
        // The expected walk comes from arrivalWalk itself, so this checks that the movie plays
        // what the table returns.
        const auto walk = Level03Scene16::arrivalWalk(from, exitId);
        EXPECT_TRUE(inWalk(walk));
        // The exits stay off during the walk; once standing, the run clip is hidden and the visit
        // is recorded.
        EXPECT_FALSE(scene16()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
        EXPECT_FALSE(clip("run")->visible());
        EXPECT_TRUE(record(16)["visited"].toBoolean());
    }
}

TEST_F(Level03Scene16Test, AResumedGameStandsAtTheCrossroadsWithoutAWalk) {
    resume(16);
    // A resumed game reaches the crossroads within five ticks, with no run clip and with looped
    // music.
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
    EXPECT_FALSE(clip("run")->visible());
    EXPECT_TRUE(sounds()->loopedMusic());
}

// Describes one exit: the button tapped, the run clip walk it plays, and the scene and exit id the
// change passes on.
struct Exit16 {
    const char* button;
    const char* walk;
    int scene;
    int exitId;
};

class Level03Scene16ExitTest : public Level03Scene16Test, public ::testing::WithParamInterface<Exit16> {};

TEST_P(Level03Scene16ExitTest, AnExitWalksOutAndPassesItsExitId) {
    const auto& c = GetParam();
    resume(16);
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
    level()->holdChanges = true;
    tapOn(c.button);
    EXPECT_FALSE(scene16()->travelButtonsAllowed());
    EXPECT_TRUE(inWalk(c.walk));
    // Another exit does nothing while the party walks.
    tapOn(std::string(c.button) == "button10" ? "button20" : "button10");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // Exactly one change is held, so the second tap during the walk added nothing.
    ASSERT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(c.scene, c.exitId));
}

// button17a and button17b both lead to scene 17 and differ only in exit id, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Exits, Level03Scene16ExitTest,
                         ::testing::Values(Exit16{"button10", "16-z-16-do-10", 10, 0},
                                           Exit16{"button17a", "16-z-16-do-17A", 17, 0},
                                           Exit16{"button17b", "16-z-16-do-17B", 17, 1},
                                           Exit16{"button20", "16-z-16-do-20", 20, 0}));

}  // namespace
}  // namespace verdigrove::level03::testing
