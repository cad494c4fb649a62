// The state records of level 2: defaults, the merge of a save over them, and reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level02TestSupport.h"

namespace verdigrove::level02::testing {
namespace {

using platform::Value;

// Uses the level-2 world fixture unchanged; each test builds its own models.
class Level02ModelTest : public Level02WorldTest {};

TEST_F(Level02ModelTest, ANewModelHoldsTheDefaultsOfEveryRecord) {
    Level02Model model;
    // 31 records: record 0 holds level state, and records 1 to 30 each carry a visited flag, as
    // the loop below checks.
    ASSERT_EQ(model.scenes.size(), 31u);
    EXPECT_EQ(model.levelId(), 2);
    const auto& level = model.scenes[0];
    EXPECT_EQ(level["currentSceneId"], Value(29));
    EXPECT_EQ(level["previousSceneId"], Value(1));
    EXPECT_EQ(level["exitId"], Value(0));
    EXPECT_EQ(level["objectives"], Value("keys"));
    EXPECT_EQ(level["partyTraveling"], Value(true));
    EXPECT_EQ(level["levelDone"], Value(false));
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(model.scenes[size_t(i)]["visited"], Value(false)) << i;

    struct Case {
        int scene;
        std::string key;
        Value value;
    };
    const std::vector<Case> cases = {
        {1, "houbyWatched", false},  {1, "kastanState", 0},   {2, "snekState", 0},
        {3, "keyFound", false},      {3, "keyShotState", 0},  {3, "entity1trapped", 0},
        {3, "entity13trapped", 0},   {6, "mapFound", false},  {6, "datlovec", 0},
        {7, "owlState", 0},          {7, "owl01state", 0},    {7, "owl08state", 0},
        {8, "tresnakState", 0},      {10, "poustClicks", 0},  {11, "tykveState", 0},
        {12, "orchestrion", 0},      {13, "keyFound", false}, {13, "odpaleni", 0},
        {14, "keyFound", false},     {14, "finalAnim", 0},    {15, "trychtyr", 0},
        {16, "strasilka", 0},        {17, "keyFound", false}, {18, "duchState", 0},
        {24, "dzinSummoned", false}, {30, "keyFound", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        SCOPED_TRACE(c.key);
        const Value& v = model.scenes[size_t(c.scene)][c.key];
        EXPECT_EQ(v, c.value);
        // The int check comes on top of the value check, so a default stored as a non-int number
        // fails even where the numbers are equal.
        EXPECT_EQ(v.isInt(), c.value.isInt());
    }
    // Scenes with `visited` alone; the key of scene 23 lives in record 14.
    for (int i : {4, 5, 9, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29})
        EXPECT_EQ(model.scenes[size_t(i)].size(), 1u) << i;
    EXPECT_EQ(model.scenes[3].size(), 16u);
    EXPECT_EQ(model.scenes[7].size(), 10u);
}

TEST_F(Level02ModelTest, ASaveLackingKeysLoadsThemAtTheirDefaults) {
    // The save holds records 0 to 3 only, with record 2 empty. Every missing key and record must
    // come from the defaults.
    Value saved = Value::object();
    saved["visited"] = true;
    Value scenes = Value::array();
    scenes.push(Value::object({{"currentSceneId", 6}, {"objectives", "none"}}));
    scenes.push(Value::object({{"visited", true}}));
    scenes.push(Value::object());
    scenes.push(Value::object({{"keyFound", true}}));
    saved["scenes"] = scenes;

    Level02Model model;
    model.loadModel(saved);
    ASSERT_EQ(model.scenes.size(), 31u);
    EXPECT_EQ(model.scenes[0]["currentSceneId"], Value(6));
    EXPECT_EQ(model.scenes[0]["objectives"], Value("none"));
    // previousSceneId is absent from the saved record 0, so it keeps its default of 1 next to the
    // loaded values.
    EXPECT_EQ(model.scenes[0]["previousSceneId"], Value(1));
    EXPECT_EQ(model.scenes[1]["visited"], Value(true));
    EXPECT_EQ(model.scenes[1]["kastanState"], Value(0));
    EXPECT_EQ(model.scenes[3]["keyFound"], Value(true));
    EXPECT_EQ(model.scenes[3]["keyShotState"], Value(0));
    // Record 14 is absent from the save altogether and keeps its default.
    EXPECT_EQ(model.scenes[14]["keyFound"], Value(false));
}

TEST_F(Level02ModelTest, ResetPutsChangedStateBackToTheDefaults) {
    Level02Model model;
    Level02Model fresh;
    model.scenes[0]["currentSceneId"] = 7;
    model.scenes[14]["keyFound"] = true;
    // A counter stored as a double and an added key on record 23 must also go. After reset the
    // whole records must equal a fresh model's, extra keys included.
    model.scenes[10]["poustClicks"] = 3.0;
    model.scenes[23]["extra"] = 1;
    model.reset();
    EXPECT_EQ(model.scenes, fresh.scenes);
}

}  // namespace
}  // namespace verdigrove::level02::testing
