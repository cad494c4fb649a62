/*
 * Tests CardAward against the global world model while a stub level is loaded. award gives a new
 * card the next value of cardIndex and records it as highlight and lastCard. It answers false for
 * a card already counted or an unknown key. takeBack clears a card and closes the gap in the
 * discovery numbers, so a card given again becomes the newest.
 */
#include "verdigrove/core/CardAward.h"

#include <gtest/gtest.h>

#include "LevelTestSupport.h"

namespace verdigrove::core::testing {
namespace {

using platform::Value;

class CardAwardTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        // A fresh stub level per test; TearDown drops it before the world fixture is torn down.
        level = makeLevel(1, 3, 1, "1", false);
    }
    void TearDown() override {
        level.reset();
        LevelWorldTest::TearDown();
    }
    std::shared_ptr<StubLevel> level;
};

TEST_F(CardAwardTest, ACardFoundIsCountedOnce) {
    EXPECT_TRUE(CardAward::award(*level, "vtak"));
    // The second award answers false and leaves cardIndex at 1, so one card never takes two
    // places.
    EXPECT_FALSE(CardAward::award(*level, "vtak"));
    EXPECT_EQ(global()["cardIndex"], Value(1));
    EXPECT_EQ(global()["vtak"], Value(1));
    EXPECT_EQ(global()["highlight"], Value(1));
    EXPECT_EQ(global()["lastCard"], Value("vtak"));
}

TEST_F(CardAwardTest, AKeyThatIsNoCardIsReportedAndNotGiven) {
    platform::LogCapture log;
    EXPECT_FALSE(CardAward::award(*level, "vtakk"));
    // An unknown key is only logged once; no property is created for it and the counter stays 0.
    EXPECT_EQ(countLines(log, "CardAward no such card:vtakk"), 1u);
    EXPECT_EQ(global()["cardIndex"], Value(0));
    EXPECT_FALSE(global().hasOwnProperty("vtakk"));
}

TEST_F(CardAwardTest, TakingACardBackKeepsTheAlbumOrder) {
    for (const char* card : {"vtak", "mesic", "hrusky", "santa"})
        ASSERT_TRUE(CardAward::count(card));
    global()["lastCard"] = "santa";

    EXPECT_TRUE(CardAward::takeBack("mesic"));
    // A card already taken back is no longer counted, so a second takeBack answers false, as it
    // does for kolotoc, which was never counted.
    EXPECT_FALSE(CardAward::takeBack("mesic"));
    EXPECT_FALSE(CardAward::takeBack("kolotoc"));
    // The cards found after it move down a place; highlight and lastCard stay.
    EXPECT_EQ(global()["vtak"], Value(1));
    EXPECT_EQ(global()["mesic"], Value(0));
    // mesic held place 2, so hrusky moves from 3 to 2 and santa from 4 to 3, and cardIndex drops
    // from 4 to 3.
    EXPECT_EQ(global()["hrusky"], Value(2));
    EXPECT_EQ(global()["santa"], Value(3));
    EXPECT_EQ(global()["cardIndex"], Value(3));
    EXPECT_EQ(global()["lastCard"], Value("santa"));
    EXPECT_EQ(global()["highlight"], Value(1));

    // Given again it is the newest card, and no two cards share a place.
    EXPECT_TRUE(CardAward::award(*level, "mesic"));
    // With cardIndex at 3 the next award gives mesic 4, above santa's 3.
    EXPECT_EQ(global()["mesic"], Value(4));
    EXPECT_EQ(global()["cardIndex"], Value(4));
}

}  // namespace
}  // namespace verdigrove::core::testing
