// The road through scenes 18, 16 and 17 with the taps of data/scripts/level2-s17-18.script (and
// scene 16's piece between its two parts): the ghost chased from 18 through 16 to 17, its eggs
// hatched, the fourth key taken, and out through 16 to 15.
#include <gtest/gtest.h>

#include <string>

#include "ForestSceneTest.h"
#include "verdigrove/level02/scenes/Level02Scene15.h"
#include "verdigrove/level02/scenes/Level02Scene16.h"
#include "verdigrove/level02/scenes/Level02Scene17.h"
#include "verdigrove/level02/scenes/Level02Scene18.h"

namespace verdigrove::level02::testing {
namespace {

class ForestRoadTest : public ForestSceneTest {
  protected:
    // Waits until the scene `label` belongs to stands on it, then `delay` frames more.
    template <class S>
    void waitAt(const std::string& label, int delay) {
        ASSERT_TRUE(tickUntil(
            [&] { return scene<S>() && entered() && movie()->currentFrame() == frameOf(label); }, 400))
            << label;
        tick(delay);
    }
    // A script's tap: left out when the target is not there.
    void tapIfThere(const std::string& path) {
        if (child(path)) tapOn(path);
    }
    void waitShown(const std::string& path, int delay) {
        ASSERT_TRUE(tickUntil(
            [&] {
                auto c = child(path);
                return c && c->visible() && c->parent() && c->parent()->visible();
            },
            400))
            << path;
        tick(delay);
    }
};

TEST_F(ForestRoadTest, TheGhostIsChasedFrom18Through16To17WhereItLeavesTheFourthKey) {
    resume(16);
    tapOn("button18");
    // Scene 18.
    waitAt<scenes::Level02Scene18>("18-rozcesti", 10);
    tapOn("duch.button");
    tick(40);
    tapOn("button16");
    // Scene 16 (its own piece): the ghost, then on to 17.
    waitAt<scenes::Level02Scene16>("16-rozcesti", 10);
    EXPECT_EQ(record(18)["duchState"].toInt(), 1);
    tapOn("duch.button");
    tick(50);
    tapOn("button17");
    // Scene 17.
    waitAt<scenes::Level02Scene17>("17-rozcesti", 5);
    for (int i = 0; i < 3; ++i) {
        tapIfThere("duch.button");
        tick(18);
    }
    EXPECT_GE(record(18)["duchState"].toInt(), 3);
    waitShown("duch.vejce01", 12);
    tapOn("duch.vejce01");
    waitShown("duch.klicButton", 10);
    tapOn("duch.klicButton");
    EXPECT_EQ(level()->keysFound(), 1);
    // The cheer runs to "juchuend", which puts the party back at the crossroads at once.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("juchu"); }, 100));
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("17-rozcesti"); }, 100));
    tick(5);
    tapOn("button16");
    waitAt<scenes::Level02Scene16>("16-rozcesti", 10);
    tapOn("button15");
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level02Scene15>() && entered(); }, 200));

    EXPECT_EQ(record(18)["duchState"].toInt(), 5);
    EXPECT_TRUE(record(17)["keyFound"].toBoolean());
    EXPECT_GT(card("strasidylko").toInt(), 0);
    EXPECT_TRUE(record(17)["visited"].toBoolean());
    EXPECT_TRUE(record(18)["visited"].toBoolean());
}

}  // namespace
}  // namespace verdigrove::level02::testing
