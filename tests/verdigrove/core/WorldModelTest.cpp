/*
 * Tests the singleton world model: its default records, reset, the card reset, snapshots at save
 * time, and how a loaded slot record is merged into memory. Loads are driven by passing a
 * DATA_LOADED event straight to the handler, or through the data saver for the slot tests. The
 * checks read the model's public level records and its log lines, and the test shell counts how
 * often it is told a load has finished. Record 0 holds the global keys and records 1 to 6 hold one
 * level each.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "platform/core/Error.h"
#include "verdigrove/core/events/DataSaverEvent.h"

namespace verdigrove::core::testing::saves {
namespace {

using events::DataSaverEvent;
using platform::LogCapture;
using platform::Value;

class WorldModelTest : public SaveFixture {
  protected:
    // A slot record as the store hands it over.
    static Value slotRecord(Value levels) {
        return Value::object({{"version", nullptr}, {"type", "regular"}, {"levels", std::move(levels)}});
    }

    // The event is handed to the handler directly, so the merge happens at once without going
    // through the data saver.
    void load(const Value& record) {
        DataSaverEvent event(DataSaverEvent::DATA_LOADED, record);
        WorldModel::instance()->dataLoadedHandler(event);
    }
};

TEST_F(WorldModelTest, AFreshModelHasTheGlobalRecordAndSixUnvisitedLevels) {
    auto world = WorldModel::instance();
    ASSERT_EQ(world->levels.size(), 7u);
    const Value& global = world->levels[0];
    const std::vector<std::string> keys = global.keys();
    // The global record holds 132 distinct keys in a fixed order. The first seven and the last are
    // pinned, and the set check rules out any duplicate key.
    ASSERT_EQ(keys.size(), 132u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7),
              (std::vector<std::string>{"currentLevelId", "saveName", "mapFound", "highlight", "lastCard",
                                        "cardIndex", "vtak"}));
    EXPECT_EQ(keys.back(), "strazce6");
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 132u);
    for (const auto& [key, value] : global.members()) {
        SCOPED_TRACE(key);
        // The two string fields start as empty strings. Every other field is an int, and all of
        // them are 0 except currentLevelId, which starts at 1.
        if (key == "saveName" || key == "lastCard") {
            EXPECT_TRUE(value.strictEquals(""));
        } else {
            EXPECT_TRUE(value.isInt());
            EXPECT_EQ(value.toInt(), key == "currentLevelId" ? 1 : 0);
        }
    }
    for (size_t i = 1; i < 7; ++i)
        EXPECT_TRUE(world->levels[i].strictEquals(Value::object({{"visited", false}})));
    EXPECT_TRUE(world->savedLevels.empty());
    EXPECT_TRUE(world->dataVersion.isNull());
    EXPECT_EQ(world->rootApplication, nullptr);
}

TEST_F(WorldModelTest, ResetForgetsAPlayedGame) {
    auto world = WorldModel::instance();
    world->levels[0]["vtak"] = 3;
    world->levels[0]["currentLevelId"] = 4;
    // Copying a level model adds a scenes array to that level's record, which reset must drop
    // again.
    TestLevelModel(4, 3).copyLevelToWorldModel();
    ASSERT_TRUE(world->levels[4].hasOwnProperty("scenes"));
    world->reset();
    EXPECT_EQ(world->levels.size(), 7u);
    EXPECT_EQ(world->levels[0]["vtak"].toInt(), 0);
    EXPECT_EQ(world->levels[0]["currentLevelId"].toInt(), 1);
    EXPECT_TRUE(world->levels[4].strictEquals(Value::object({{"visited", false}})));
}

TEST_F(WorldModelTest, ResetAllCardsNumbersEveryCardAndSetsTheFlags) {
    auto world = WorldModel::instance();
    world->resetAllCards();
    const Value& global = world->levels[0];
    // The card keys get their own numbers and the index reaches 123, while the other flags take
    // fixed values. Every key is set in place, since the record still has 132 keys.
    const struct {
        const char* key;
        Value value;
    } expected[] = {{"vtak", 1},      {"tresnak", 12},      {"tresnak2", 1},       {"tresnak3", 1},
                    {"tresnak5", 1},  {"datlovec", 13},     {"strazce6", 123},     {"cardIndex", 123},
                    {"highlight", 2}, {"lastCard", "vtak"}, {"currentLevelId", 1}, {"mapFound", 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(global[e.key].strictEquals(e.value));
    }
    EXPECT_EQ(global.size(), 132u);
    for (size_t i = 1; i < 7; ++i)
        EXPECT_FALSE(world->levels[i]["visited"].toBoolean());
}

TEST_F(WorldModelTest, SavedLevelsAreACopyTakenAtSaveTime) {
    auto world = WorldModel::instance();
    world->levels[0]["currentLevelId"] = 2;
    TestLevelModel(2, 3).copyLevelToWorldModel();
    // Saving takes a deep copy of every record. Later edits to a nested scene or to the global
    // record leave the saved copy as it was.
    world->saveModel(nullptr, false);
    ASSERT_EQ(world->savedLevels.size(), 7u);
    const Value before = world->savedLevels[2];
    world->levels[2]["scenes"][1]["opened"] = 1;
    world->levels[0]["mapFound"] = 1;
    EXPECT_TRUE(world->savedLevels[2].strictEquals(before));
    EXPECT_EQ(world->savedLevels[0]["mapFound"].toInt(), 0);

    const std::vector<Value> levels = world->levels;
    // saveModelSerial must leave the live records exactly as they were.
    world->saveModelSerial();
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_TRUE(world->levels[i].strictEquals(levels[i]));
}

TEST_F(WorldModelTest, ALoadedRecordIsMergedKeyByKey) {
    auto world = WorldModel::instance();
    world->rootApplication = shell_;
    // In memory: level 4 was played and the map found.
    world->levels[0]["mapFound"] = 1;
    world->levels[0]["currentLevelId"] = 4;
    TestLevelModel(4, 3).copyLevelToWorldModel();
    const Value scenesBefore = world->levels[4]["scenes"];

    // The record's global record lacks mapFound; its level 4 was never entered.
    Value global = Value::object({{"currentLevelId", 3}, {"vtak", 2}});
    Value levels = Value::array({global});
    for (int i = 1; i <= 6; ++i)
        levels.push(Value::object({{"visited", false}}));
    levels[3] = Value::object(
        {{"visited", true}, {"scenes", Value::array({Value::object({{"currentSceneId", 5}})})}});

    LogCapture log;
    load(slotRecord(levels));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"dataLoadedHandler:[object Object]",
                                                     "dataLoadedHandler levelsLength:7"}));
    // mapFound is missing from the record, so the in-memory 1 survives. Keys that are present,
    // such as vtak and currentLevelId, overwrite their values.
    EXPECT_EQ(world->levels[0]["mapFound"].toInt(), 1);
    EXPECT_EQ(world->levels[0]["vtak"].toInt(), 2);
    EXPECT_EQ(world->levels[0]["currentLevelId"].toInt(), 3);
    // The record's level 4 brings visited false, but it has no scenes, so the scenes played in
    // memory stay.
    EXPECT_FALSE(world->levels[4]["visited"].toBoolean());
    EXPECT_TRUE(world->levels[4]["scenes"].strictEquals(scenesBefore));
    // A stored scenes vector replaces the one in memory whole.
    EXPECT_TRUE(world->levels[3]["scenes"].strictEquals(levels[3]["scenes"]));
    EXPECT_EQ(world->dataVersion.toString(), "null");
    // With a root application set, the shell is told exactly once per load.
    EXPECT_EQ(shell_->worldLoaded, 1);

    // Without a shell nothing is told.
    world->rootApplication.reset();
    load(slotRecord(levels));
    EXPECT_EQ(shell_->worldLoaded, 1);
}

TEST_F(WorldModelTest, IdsOutOfRangeInALoadedRecordAreReported) {
    auto world = WorldModel::instance();
    Value levels = Value::array({Value::object({{"currentLevelId", 9}})});
    // Nine records arrive where the model has seven. The extra two are logged by index and not
    // added.
    for (int i = 1; i <= 8; ++i)
        levels.push(Value::object({{"visited", false}}));

    LogCapture log;
    load(slotRecord(levels));
    EXPECT_EQ(world->levels.size(), 7u);
    EXPECT_EQ(linesStartingWith(log, "dataLoadedHandler level record out of range:"),
              (std::vector<std::string>{"dataLoadedHandler level record out of range:7",
                                        "dataLoadedHandler level record out of range:8"}));
    EXPECT_TRUE(log.contains("dataLoadedHandler currentLevelId out of range:9"));

    log.clear();
    // Zero, a fraction and a string are each rejected and logged as currentLevelId out of range.
    for (const Value& id : {Value(0), Value(2.5), Value("two")}) {
        levels[0]["currentLevelId"] = id;
        load(slotRecord(levels));
    }
    EXPECT_EQ(linesStartingWith(log, "dataLoadedHandler currentLevelId out of range:").size(), 3u);
}

TEST_F(WorldModelTest, ARecordWithoutLevelsIsRefusedAndNothingOfItIsTaken) {
    auto world = WorldModel::instance();
    world->rootApplication = shell_;
    world->levels[0]["vtak"] = 4;
    platform::LogCapture log;
    // A null record and a record without "levels" are both logged as damaged. Nothing is taken
    // from them, vtak keeps 4, and the shell is not told.
    for (const Value& record : {Value::null(), Value::object({{"type", "regular"}, {"vtak", 9}})}) {
        EXPECT_NO_THROW(load(record));
    }
    EXPECT_EQ(linesStartingWith(log, "dataLoadedHandler damaged slot: ").size(), 2u);
    EXPECT_EQ(world->levels[0]["vtak"].toInt(), 4);
    EXPECT_EQ(shell_->worldLoaded, 0);
}

TEST_F(WorldModelTest, LoadModelAsksForTheRightSlotAndDropsItsListener) {
    openSaves();
    auto world = WorldModel::instance();
    runLevel(2);
    auto saver = DataSaver::instance();
    // Slot 1 is saved while level 2 runs. The auto slot is then saved with currentLevelId 3, so
    // the two loads can be told apart.
    saver->setCurrentSlotNumber(1);
    saver->saveSlot();
    world->levels[0]["currentLevelId"] = 3;
    saver->saveAutoSlot();

    // With no argument the current slot is loaded, and with true the auto slot. Each call removes
    // its DATA_LOADED listener once the data has arrived.
    world->loadModel();
    EXPECT_EQ(world->levels[0]["currentLevelId"].toInt(), 2);
    EXPECT_FALSE(saver->hasEventListener(DataSaverEvent::DATA_LOADED));
    world->loadModel(true);
    EXPECT_EQ(world->levels[0]["currentLevelId"].toInt(), 3);
    EXPECT_FALSE(saver->hasEventListener(DataSaverEvent::DATA_LOADED));
}

TEST_F(WorldModelTest, DebugModelListsTheScenesOfOneLevel) {
    auto world = WorldModel::instance();
    TestLevelModel(2, 2).copyLevelToWorldModel();
    LogCapture log;
    world->debugModel(2);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "debugWorldModel", "scenes[0][currentSceneId]1", "scenes[0][previousSceneId]0",
                  "scenes[0][exitId]0", "scenes[0][objectives]none", "scenes[0][partyTraveling]true",
                  "scenes[0][levelDone]false", "scenes[1][opened]0", "scenes[1][visits]0"}));
    log.clear();
    // Level 3 has no scenes and 40 is out of range. Both write only the header line.
    world->debugModel(3);
    world->debugModel(40);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debugWorldModel", "debugWorldModel"}));
}

}  // namespace
}  // namespace verdigrove::core::testing::saves
