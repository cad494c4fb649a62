// Level 5's model: the 43 records of a new level, the keys that differ from the pattern, a second
// reset and a saved game's records over the defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05 {
namespace {

using platform::Value;

// Index 0 is the level record and indexes 1 to 42 are the scene records, one per scene id; this
// checks the level record's starting values and that every scene record opens with "visited" set
// to false.
TEST(Level05ModelTest, ANewLevelHas43RecordsWithTheLevelRecordFirst) {
    Level05Model model;
    ASSERT_EQ(model.scenes.size(), 43u);
    const auto& level = model.scenes[0];
    EXPECT_EQ(level["currentSceneId"], Value(1));
    // The value comparison above is not enough on its own, so the number type is checked
    // separately.
    EXPECT_TRUE(level["currentSceneId"].isNumber());
    EXPECT_EQ(level["previousSceneId"], Value(0));
    EXPECT_EQ(level["exitId"], Value(0));
    EXPECT_EQ(level["objectives"], Value("none"));
    EXPECT_EQ(level["partyTraveling"], Value(true));
    EXPECT_EQ(level["levelDone"], Value(false));
    // The wood has no scene 25, but the ids stay the indexes.
    EXPECT_EQ(model.scenes[25].toJson(), R"({"visited":false})");
    // Starts at 1 so that the level record, which has no "visited" key, is skipped.
    for (size_t n = 1; n < model.scenes.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(model.scenes[n]["visited"], Value(false));
        // keys() keeps insertion order, so "visited" must be the first key written into every
        // scene record.
        EXPECT_EQ(model.scenes[n].keys().front(), "visited");
    }
}

// Scene records that carry extra keys beyond "visited", with their default values and their exact
// key order.
TEST(Level05ModelTest, RecordsThatDepartFromThePattern) {
    Level05Model model;
    const auto& s = model.scenes;
    EXPECT_EQ(s[1].toJson(), R"({"visited":false,"pruzkum":false})");
    EXPECT_EQ(s[4]["gong"], Value(1));
    EXPECT_EQ(s[10]["nadorHit"], Value(-10));
    EXPECT_TRUE(s[11].hasOwnProperty("m4"));
    EXPECT_FALSE(s[12].hasOwnProperty("m4"));
    // The whole key list is compared, so both a missing "m4" and any change in key order make this
    // fail.
    EXPECT_EQ(s[12].keys(), (std::vector<std::string>{"visited", "m1", "m2", "m3", "m5", "m6", "m7_1", "m7_2",
                                                      "m7_3", "m8", "pecka"}));
    EXPECT_EQ(s[4].keys(),
              (std::vector<std::string>{"visited", "letec", "gong", "bulva", "pecka", "ponorka",
                                        "letecZouzel", "bulvaZouzel", "peroZouzel", "houpackaZouzel"}));
    EXPECT_EQ(s[20].keys(), (std::vector<std::string>{"visited", "artefaktHvezda", "artefaktVoda",
                                                      "artefaktSlunce", "artefaktList", "artefaktySearch"}));
    // Every record listed in SEED_RECORDS starts with its seed at 0.
    for (int place : Level05Model::SEED_RECORDS)
        EXPECT_EQ(s[size_t(place)]["pecka"], Value(0)) << place;
    EXPECT_EQ(s[6]["peckaInventory"], Value(0));
    EXPECT_EQ(s[2]["krava9"], Value(0));
    EXPECT_EQ(s[40]["plostice7"], Value(0));
    EXPECT_EQ(s[42]["plostice3"], Value(0));
}

// reset() rebuilds every record from the defaults: a key added during play disappears, and a
// changed default returns to its starting value.
TEST(Level05ModelTest, ASecondResetDropsKeysAddedInPlay) {
    Level05Model model;
    model.scenes[17]["visitedFrom24"] = true;
    model.scenes[4]["gong"] = 5;
    model.reset();
    ASSERT_EQ(model.scenes.size(), 43u);
    EXPECT_FALSE(model.scenes[17].hasOwnProperty("visitedFrom24"));
    EXPECT_EQ(model.scenes[4]["gong"], Value(1));
}

TEST(Level05ModelTest, ASavedRecordOverTheDefaultsKeepsTheDefaultsItLacks) {
    Level05Model saved;
    Value scenes = Value::array();
    // Copies each default record into an array shaped like the "scenes" part of a save.
    for (auto record : saved.scenes) {
        scenes.push(record);
    }
    // Records 17 and 10 are replaced by partial objects, so loadModel must merge them over the
    // defaults: "trubka" and "nadorHit" come back from the defaults, while the saved keys win.
    scenes[17] = Value::object({{"visited", true}, {"visitedFrom24", true}});
    scenes[10] = Value::object({{"visited", true}, {"nador", 2}});
    Level05Model model;
    model.loadModel(Value::object({{"visited", true}, {"scenes", scenes}}));
    EXPECT_EQ(model.scenes[17]["visitedFrom24"], Value(true));
    EXPECT_EQ(model.scenes[17]["trubka"], Value(0));
    EXPECT_EQ(model.scenes[10]["nador"], Value(2));
    EXPECT_EQ(model.scenes[10]["nadorHit"], Value(-10));
}

}  // namespace
}  // namespace verdigrove::level05
