/*
 * Tests the record model of level 1: the twelve default records of a new game, a reset after play,
 * and a save loaded over the defaults. They also cover saved records beyond the twelfth being left
 * out and a round trip through the world model and its JSON text. SetUp resets the Player and
 * WorldModel singletons, and TearDown resets the world model again, so each test starts from an
 * unvisited level and leaves no level data behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "platform/values/Value.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/Level01Model.h"

namespace verdigrove::level01 {
namespace {

using core::WorldModel;
using platform::Value;

class Level01ModelTest : public ::testing::Test {
  protected:
    // Resetting the world model here is what lets the round-trip test treat levels[1] as never
    // visited.
    void SetUp() override {
        platform::Player::reset();
        WorldModel::resetInstance();
    }
    void TearDown() override { WorldModel::resetInstance(); }

    // Builds a level value in the shape loadModel reads: visited set to true and a scenes array
    // holding the given records in order, so the first record given becomes record 0.
    static Value savedLevel(std::vector<Value> records) {
        Value scenes = Value::array();
        for (auto& r : records)
            scenes.push(std::move(r));
        return Value::object({{"visited", true}, {"scenes", std::move(scenes)}});
    }
};

// The defaults are the level's save format: every key with its value and type.
TEST_F(Level01ModelTest, ANewGameHoldsTheDefaultsOfTwelveRecords) {
    Level01Model model;
    ASSERT_EQ(model.scenes.size(), 12u);
    EXPECT_EQ(model.levelId(), 1);
    // Each entry is compared with strictEquals, so types count as well as values: 0 and false, or
    // 1 and 1.0, do not match. Entry 9 is null because that record is checked key by key after the
    // loop.
    const char* expected[] = {
        R"({"currentSceneId":1,"previousSceneId":1,"exitId":0,"objectives":"none","partyAutoTraveling":false,)"
        R"("partyTraveling":false,"levelDone":false})",
        R"({"seedsClicked":0,"seed1Click":false,"seed2Click":false,"seed3Click":false,"seed4Click":false,)"
        R"("seed5Click":false,"seed6Click":false,"seed7Click":false})",
        R"({})",
        R"({"enterRoomFirstTime":true,"panLampionWaked":false,"panLampionCalling":false})",
        R"({"pirkoFalling":false,"pirkoInHole":false,"isShellOut":false,"ulita":0})",
        R"({"pirkoStateId":0})",
        R"({"pirko01Found":false,"pirko02Found":false,"pirko03Found":false,"pirkoOnPtak":0,"sipkaGotoBlik":true})",
        R"({"mak01Clicked":false,"mak02Clicked":false,"mak03Clicked":false,"mak04Clicked":false,)"
        R"("mak05Clicked":false,"mak06Clicked":false,"panMakoviceClicked":false})",
        R"({"soukacStateId":"default","vetev01StateId":0,"vetev02StateId":0,"jezek":0,"muskaStateId":0})",
        nullptr,
        R"({"vetev01StateId":0,"vetev02StateId":0,"vetev03StateId":0,"vetev04StateId":0,"pavouk":0})",
        R"({"enterRoomFirstTime":true,"featherFound":false,"listClicked":false})",
    };
    for (size_t i = 0; i < 12; ++i) {
        if (!expected[i]) continue;
        // On failure the message prints the record's actual JSON, which shows the whole wrong
        // record at once.
        EXPECT_TRUE(model.scenes[i].strictEquals(Value::fromJson(expected[i])))
            << "record " << i << ": " << model.scenes[i].toJson();
    }
    // Record 9: the first mayfly and fourteen numbered ones, all false.
    EXPECT_EQ(model.scenes[9].size(), 15u);
    EXPECT_TRUE(model.scenes[9]["firstJepiceClicked"].strictEquals(Value(false)));
    // The numbered keys run from jepice2Clicked to jepice15Clicked, fourteen in all, which with
    // firstJepiceClicked gives the size of 15 checked above.
    for (int n = 2; n <= 15; ++n) {
        const auto key = "jepice" + std::to_string(n) + "Clicked";
        EXPECT_TRUE(model.scenes[9][key].strictEquals(Value(false))) << key;
    }
    // The scene id must be held as an int, not as a number that only equals 1; the round-trip test
    // relies on this after the JSON trip.
    EXPECT_TRUE(model.scenes[0]["currentSceneId"].isInt());
}

TEST_F(Level01ModelTest, ResetAfterPlayRestoresEveryDefault) {
    Level01Model model;
    model.scenes[6]["sipkaGotoBlik"] = false;
    model.scenes[8]["soukacStateId"] = "justFell";
    // listClipClicked is not one of record 8's defaults, so seeing it undefined after reset shows
    // that reset replaces whole records rather than only rewriting the default keys.
    model.scenes[8]["listClipClicked"] = true;
    model.scenes[0]["currentSceneId"] = 8;
    model.reset();
    EXPECT_TRUE(model.scenes[6]["sipkaGotoBlik"].strictEquals(Value(true)));
    EXPECT_EQ(model.scenes[8]["soukacStateId"].toString(), "default");
    EXPECT_TRUE(model.scenes[8]["listClipClicked"].isUndefined());
    EXPECT_EQ(model.scenes[0]["currentSceneId"].toInt(), 1);
    EXPECT_EQ(model.scenes.size(), 12u);
}

TEST_F(Level01ModelTest, ASaveRestoresWhatItHoldsAndTheRestKeepsItsDefaults) {
    // An older save: record 5 with one key only, record 8 with a key the defaults do not give.
    Value save =
        savedLevel({Value::object({{"currentSceneId", 5}, {"previousSceneId", 4}}), Value::object(),
                    Value::object(), Value::object(), Value::object(), Value::object({{"pirkoStateId", 4}}),
                    Value::object(), Value::object(), Value::object({{"listClipClicked", true}})});
    Level01Model model;
    // The save holds only nine records, so records 9 to 11 come entirely from the defaults.
    model.loadModel(save);
    EXPECT_EQ(model.scenes[5]["pirkoStateId"].toInt(), 4);
    EXPECT_TRUE(model.scenes[8]["listClipClicked"].strictEquals(Value(true)));
    // Record 8 keeps its default soukacStateId next to the extra saved key, so saved keys are
    // added to the defaults and do not replace the record.
    EXPECT_EQ(model.scenes[8]["soukacStateId"].toString(), "default");
    EXPECT_EQ(model.scenes[0]["objectives"].toString(), "none");
    EXPECT_TRUE(model.scenes[6]["sipkaGotoBlik"].toBoolean());
    // The saved scene id 5 wins over the default 1 in a record that was only partly saved.
    EXPECT_EQ(model.scenes[0]["currentSceneId"].toInt(), 5);
}

TEST_F(Level01ModelTest, SavedRecordsPastScene11AreLeftOut) {
    // Fourteen records, two more than the level has, each with a key the defaults do not give.
    std::vector<Value> records(14, Value::object({{"extra", 1}}));
    platform::LogCapture log;
    Level01Model model;
    model.loadModel(savedLevel(records));
    EXPECT_EQ(model.scenes.size(), 12u);
    // Record 11, the last one kept, still takes its saved key.
    EXPECT_EQ(model.scenes[11]["extra"].toInt(), 1);
    // Exactly two log lines are expected; the save holds two records past index 11.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(Level01ModelTest, ANewGameWritesItsDefaultsToTheWorldModelAndASaveRoundTripKeepsTypes) {
    auto world = WorldModel::instance();
    Level01Model model;
    // A fresh world model's levels[1] has never been visited, so loading it makes the model write
    // its defaults back into the world: visited becomes true and twelve records appear.
    model.loadModel(world->levels[1]);  // never visited
    ASSERT_TRUE(world->levels[1]["visited"].toBoolean());
    ASSERT_EQ(world->levels[1]["scenes"].size(), 12u);

    model.scenes[0]["currentSceneId"] = 10;
    model.scenes[6]["pirko03Found"] = true;
    // Writes the changed records back into world->levels[1], which the next lines turn into text
    // and parse again.
    model.copyLevelToWorldModel();
    // Through the save text and back, as a slot does.
    const Value stored = Value::fromJson(world->levels[1].toJson());
    Level01Model resumed;
    resumed.loadModel(stored);
    EXPECT_TRUE(resumed.scenes[0]["currentSceneId"].isInt());
    // strictEquals against Value(10) fails if the id came back from the text as a non-int number.
    EXPECT_TRUE(resumed.scenes[0]["currentSceneId"].strictEquals(Value(10)));
    EXPECT_TRUE(resumed.scenes[6]["pirko03Found"].strictEquals(Value(true)));
    // Record 2's default is an empty object and must stay empty after the trip.
    EXPECT_TRUE(resumed.scenes[2].size() == 0u);
}

}  // namespace
}  // namespace verdigrove::level01
