// Level 3's records: the defaults of a new game, a save from before a key existed, and the two
// counts the bar and scene 9 read from them (children found, items held).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::level03::testing {
namespace {

using platform::Value;

// The shared world fixture is used as is; every test builds its own Level03Model.
class Level03ModelTest : public core::testing::LevelWorldTest {};

TEST_F(Level03ModelTest, ANewGameHasEveryRecordWithItsDefaults) {
    Level03Model model;
    // Record 0 holds the level's own state and records 1..25 one scene each, which is why scene
    // ids index the array directly.
    ASSERT_EQ(model.scenes.size(), 26u);
    struct Case {
        int record;
        const char* key;
        Value value;
    };
    const std::vector<Case> cases = {
        {0, "currentSceneId", 1},
        {0, "previousSceneId", 0},
        {0, "exitId", 0},
        {0, "objectives", "none"},
        {0, "partyTraveling", true},
        {0, "levelDone", false},
        {1, "mrtvolaState", 0},
        {4, "p1", false},
        {4, "p19", false},
        {4, "pampeliskaTaken", false},
        {7, "pampeliskaUsed", false},
        {9, "child3State", 0},
        {11, "zizalaUsed", false},
        {11, "rakFished", false},
        {11, "rakTaken", false},
        {12, "from13firstTime", false},
        {12, "zabaState", 0},
        {12, "zabaClicked4", false},
        {13, "vyhonek0State", 1},
        {13, "vyhonek1State", 2},
        {13, "vyhonek6State", 1},
        {13, "slahoun11State", 0},
        {13, "svolavacState", 0},
        {13, "vytahState", 0},
        {13, "backTo12", false},
        {13, "clicks", 0},
        {14, "zizalaTaken", false},
        {15, "kastanState", 0},
        {16, "komarFound", false},
        {17, "skakavec", 0},
        {18, "pavoukState", 0},
        {18, "rakUsed", false},
        {18, "hintUsed", 0},
        {19, "ovce0", true},
        {19, "ovce12", true},
        {19, "kastanState", 0},
        {20, "plasickaUsed", false},
        {20, "pavoukState", 0},
        {20, "broukState", 0},
        {21, "kastanState", 0},
        {22, "plasickaOnEdge", false},
        {22, "plasickaDown", false},
        {22, "plasickaTaken", false},
        {22, "vysatec", 0},
        {23, "hrusakState", 0},
        {23, "snekState", 0},
        {23, "snekFrame", 1},
        {23, "listovecState", 0},
        {24, "krabState", 0},
        {24, "pisk02", false},
        {24, "pisk05", false},
        {24, "rak02Taken", false},
        {24, "rybarAnimation", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::cat(c.record, ".", c.key));
        EXPECT_EQ(model.scenes[size_t(c.record)][c.key], c.value);
        // Ints stay ints in the save.
        EXPECT_EQ(model.scenes[size_t(c.record)][c.key].kind(), c.value.kind());
    }
    // Record 0 has no visited flag, while every scene record starts with visited false.
    EXPECT_FALSE(model.scenes[0].hasOwnProperty("visited"));
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(model.scenes[size_t(i)]["visited"], Value(false)) << i;
    // No key beyond the table: a few records whose only key is `visited`.
    for (int i : {2, 3, 5, 6, 8, 10, 25})
        EXPECT_EQ(model.scenes[size_t(i)].size(), 1u) << i;
    // These key counts pin each record's size, so a key added to or dropped from the defaults
    // fails here. Record 24 has pisk02 and pisk05 but no pisk01.
    EXPECT_EQ(model.scenes[4].size(), 21u);
    EXPECT_EQ(model.scenes[19].size(), 15u);
    EXPECT_FALSE(model.scenes[24].hasOwnProperty("pisk01"));
}

// After reset, a changed key goes back to its default, an extra key is gone, and currentSceneId
// returns to 1, so nothing from the old records survives.
TEST_F(Level03ModelTest, ResetReplacesTheRecordsInsteadOfMerging) {
    Level03Model model;
    model.scenes[4]["p7"] = true;
    model.scenes[4]["stray"] = 5;
    model.scenes[0]["currentSceneId"] = 12;
    model.reset();
    EXPECT_EQ(model.scenes[4]["p7"], Value(false));
    EXPECT_FALSE(model.scenes[4].hasOwnProperty("stray"));
    EXPECT_EQ(model.scenes[0]["currentSceneId"], Value(1));
}

// Every record in this save lacks some default keys, and record 0 has only two keys. Loaded values
// such as currentSceneId 23 and snekState 1 are kept, and missing keys such as snekFrame and the
// ovce flags get their defaults.
TEST_F(Level03ModelTest, ASaveFromBeforeAKeyExistedLoadsWithItsDefault) {
    Level03Model model;
    Value scenes = Value::array();
    for (int i = 0; i < 26; ++i)
        scenes.push(Value::object({{"visited", true}}));
    scenes[0] = Value::object({{"currentSceneId", 23}, {"exitId", 2}});
    scenes[23] = Value::object({{"visited", true}, {"snekState", 1}});
    model.loadModel(Value::object({{"visited", true}, {"scenes", scenes}}));
    EXPECT_EQ(model.scenes[0]["currentSceneId"], Value(23));
    EXPECT_EQ(model.scenes[0]["exitId"], Value(2));
    EXPECT_EQ(model.scenes[23]["snekState"], Value(1));
    EXPECT_EQ(model.scenes[23]["snekFrame"], Value(1));
    EXPECT_EQ(model.scenes[19]["ovce0"], Value(true));
    EXPECT_EQ(model.scenes[19]["ovce12"], Value(true));
}

// A child counts only when its own record holds its own value: 3 in 15, 1 in 19, 2 in 21. Traced:
// 3.0 counts as 3, the strings "3", "1" and "2" count nothing, and true in record 19 is not 1, so
// that last case finds only record 21's child.
TEST_F(Level03ModelTest, ChildrenCountAtTheirOwnRecordsValue) {
    struct Case {
        Value scene15, scene19, scene21;
        int found;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0},
        {3, 0, 0, 1},
        {0, 1, 0, 1},
        {0, 0, 2, 1},
        {3, 1, 0, 2},
        {3, 1, 2, 3},
        {4, 0, 0, 0},
        {1, 0, 0, 0},
        {2, 0, 0, 0},
        // Another record's value does not count: 3 in scene 19's record, 1 in scene 21's.
        {0, 3, 1, 0},
        {3.0, 1, 2, 3},
        {"3", "1", "2", 0},
        {Value(), true, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            platform::cat(c.scene15.toString(), "/", c.scene19.toString(), "/", c.scene21.toString()));
        Level03Model model;
        model.scenes[15]["kastanState"] = c.scene15;
        model.scenes[19]["kastanState"] = c.scene19;
        model.scenes[21]["kastanState"] = c.scene21;
        EXPECT_EQ(model.childrenFound(), c.found);
    }
}

// Each item's taken flag and used flag live in different records (rak is taken in 11 and used in
// 18). holds is true only from the taking to the use and only for that item. kastan is not an
// item, so it is never held.
TEST_F(Level03ModelTest, AnItemIsHeldFromItsTakingToItsUse) {
    struct Case {
        const char* item;
        int takenRecord;
        const char* taken;
        int usedRecord;
        const char* used;
    };
    const std::vector<Case> cases = {{"pampeliska", 4, "pampeliskaTaken", 7, "pampeliskaUsed"},
                                     {"zizala", 14, "zizalaTaken", 11, "zizalaUsed"},
                                     {"rak", 11, "rakTaken", 18, "rakUsed"},
                                     {"plasicka", 22, "plasickaTaken", 20, "plasickaUsed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Level03Model model;
        EXPECT_FALSE(model.holds(c.item));
        model.scenes[size_t(c.takenRecord)][c.taken] = true;
        EXPECT_TRUE(model.holds(c.item));
        for (const auto& other : cases) {
            if (std::string(other.item) != c.item) {
                EXPECT_FALSE(model.holds(other.item)) << other.item;
            }
        }
        model.scenes[size_t(c.usedRecord)][c.used] = true;
        EXPECT_FALSE(model.holds(c.item));
    }
    EXPECT_FALSE(Level03Model().holds("kastan"));
}

}  // namespace
}  // namespace verdigrove::level03::testing
