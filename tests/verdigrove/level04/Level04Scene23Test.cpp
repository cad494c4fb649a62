// The level's end on its bare movie (data/04/4_23): a game that stands there has the level done.
#include <gtest/gtest.h>

#include "Level04TestSupport.h"
#include "verdigrove/level04/scenes/Level04Scene23.h"

namespace verdigrove::level04::testing {
namespace {

TEST_F(Level04SceneTest, TheLevelsEndMarksTheLevelDone) {
    ASSERT_NE(resume(23), nullptr);
    ASSERT_NE(scene<scenes::Level04Scene23>(), nullptr);
    EXPECT_TRUE(record(0)["levelDone"].toBoolean());
    const int frame = movie()->currentFrame();
    tick(5);
    EXPECT_EQ(movie()->currentFrame(), frame);
}

}  // namespace
}  // namespace verdigrove::level04::testing
