// Level 4's records: the defaults of a level never played, a reset over progress, and a save from
// before a key existed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level04TestSupport.h"

namespace verdigrove::level04::testing {
namespace {

using platform::Value;

// The fixture adds nothing to the world test; each test builds a bare Level04Model with no level
// or scene around it.
class Level04ModelTest : public core::testing::LevelWorldTest {};

TEST_F(Level04ModelTest, ANewLevelHasEveryRecordWithItsDefaults) {
    // A new model already holds 24 records: index 0 for the level's own state, then one record per
    // scene for 1 through 23.
    Level04Model model;
    ASSERT_EQ(model.scenes.size(), 24u);
    EXPECT_EQ(model.levelId(), 4);
    // Record 0 is compared as one whole object, not key by key.
    EXPECT_EQ(model.scenes[0], Value::object({{"currentSceneId", 1},
                                              {"previousSceneId", 1},
                                              {"exitId", 1},
                                              {"objectives", "none"},
                                              {"partyTraveling", true},
                                              {"levelDone", false}}));
    // Each scene's keys after `visited`, in order (all 0 but the one named otherwise).
    const std::vector<std::vector<std::string>> keys = {
        {},
        {"kure01", "kure02", "kure03", "kure04", "kure05", "kure06", "kure07", "kure08", "kure09", "kure10",
         "kure11", "kure12", "kure13", "kure14"},
        {"mince", "vysedeneVejce", "kureHitX"},
        {"saman", "vejce"},
        {"bonzai1", "bonzai2", "bonzai3", "bonzai4", "bonzai5", "bonzai6", "bonzaie", "vcely", "rachejtle",
         "rachejtle2", "plodnice", "bonzaiRust", "lampion", "bonzai"},
        {"zaba", "snek"},
        {"mince"},
        {"state", "lampion", "houba", "vetev", "makovice", "pirko"},
        {"automat", "mince"},
        {"dyne", "jedlik"},
        {"modlaRevisit"},
        {"kastrol1", "kastrol2", "skritek", "skritekPostel", "skrinka", "mince"},
        {"banka", "skrin"},
        {"snezidlo", "sanky", "mince", "tucnaci"},
        {"pravidla", "vyhra"},
        {"vetesnictvi", "balon", "balonO", "klavir", "trezor", "mop", "kybl", "fotak", "slunecnik", "modla",
         "mura"},
        {"zombieWaked", "usedVejce", "cifernik1", "cifernik2", "cifernik3", "cifernik4", "cifernik5"},
        {"krabice"},
        {"lampionLost"},
        {},
        {"spuntOut"},
        {"penizek"},
        {},
        {}};
    // Index 0 is skipped because its record was checked whole above; the empty first entry of keys
    // only keeps the indices in line with the scenes.
    for (size_t i = 1; i < 24; ++i) {
        SCOPED_TRACE(i);
        // Every scene record must begin with visited and then list its own keys, so a key added,
        // dropped or moved in the defaults fails the comparison below.
        std::vector<std::string> expected = {"visited"};
        expected.insert(expected.end(), keys[i].begin(), keys[i].end());
        std::vector<std::string> actual;
        for (const auto& [key, value] : model.scenes[i].members()) {
            actual.push_back(key);
            if (key == "visited") {
                EXPECT_EQ(value, Value(false));
            } else if (i == 7 && key == "state") {
                // Not null, not undefined: house 7 compares it with the empty text.
                EXPECT_EQ(value, Value(""));
                EXPECT_TRUE(value.isString());
            } else if (i == 20 && key == "spuntOut") {
                // The cork is a flag from the start, as the nest writes it.
                EXPECT_EQ(value, Value(false));
            } else {
                EXPECT_EQ(value, Value(0)) << key;
                // Checking the type as well rejects a default written as a double or a flag that
                // merely compares equal to 0.
                EXPECT_TRUE(value.isInt()) << key;
            }
        }
        EXPECT_EQ(actual, expected);
    }
}

// Progress, a changed level record and an unknown key are all written before the reset, so each
// kind of leftover is checked afterwards.
TEST_F(Level04ModelTest, ResetReplacesEveryRecordOfAPlayedLevel) {
    Level04Model model;
    model.scenes[1]["kure07"] = 20;
    model.scenes[9]["visited"] = true;
    model.scenes[9]["stray"] = 5;
    model.scenes[0]["currentSceneId"] = 22;
    model.reset();
    ASSERT_EQ(model.scenes.size(), 24u);
    EXPECT_EQ(model.scenes[1]["kure07"], Value(0));
    EXPECT_EQ(model.scenes[9]["visited"], Value(false));
    // The stray key is gone, not zeroed, so the reset builds new records instead of clearing the
    // old ones in place.
    EXPECT_FALSE(model.scenes[9].hasOwnProperty("stray"));
    EXPECT_EQ(model.scenes[0]["currentSceneId"], Value(1));
}

// An older save lacks a key: it reads as its default; a key only the save has is kept.
TEST_F(Level04ModelTest, ASaveIsLaidOverTheDefaultsKeyByKey) {
    Level04Model model;
    Value scenes = Value::array();
    for (int i = 0; i < 24; ++i)
        scenes.push(Value::object({{"visited", true}}));
    // The saved record 0 has no objectives key; the model must then read it as its default,
    // "none".
    scenes[0] = Value::object({{"currentSceneId", 22}, {"previousSceneId", 3}, {"exitId", 3}});
    scenes[2] = Value::object({{"visited", true}, {"mince", 10}, {"older", "yes"}});
    scenes[6] = Value::object({{"mince", 20}});
    model.loadModel(Value::object({{"visited", true}, {"scenes", scenes}}));
    EXPECT_EQ(model.scenes[0]["currentSceneId"], Value(22));
    EXPECT_EQ(model.scenes[0]["objectives"], Value("none"));
    EXPECT_EQ(model.scenes[2]["mince"], Value(10));
    // Saved scene 2 has no kureHitX, so it reads 0, while its extra key older is kept as it was
    // saved.
    EXPECT_EQ(model.scenes[2]["kureHitX"], Value(0));
    EXPECT_EQ(model.scenes[2]["older"], Value("yes"));
    // The five coin places are separate.
    EXPECT_EQ(model.scenes[6]["mince"], Value(20));
    // Scene 6 was saved with mince 20, but scene 8's mince stays 0, because keys with the same
    // name in different records never share a value.
    EXPECT_EQ(model.scenes[8]["mince"], Value(0));
    // The saved scene 6 has no visited key, so it falls back to false, even though every other
    // saved record has it set to true.
    EXPECT_EQ(model.scenes[6]["visited"], Value(false));
    EXPECT_EQ(model.scenes[7]["state"], Value(""));
}

}  // namespace
}  // namespace verdigrove::level04::testing
