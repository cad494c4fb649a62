/*
 * Tests a per-level model that keeps one state record per scene for one of six levels. The checks
 * cover resetting those records to defaults, merging a saved level record over them, and copying
 * the model into the world model's record for its own level. `loadModel` and
 * `copyLevelToWorldModel` move data between the model's `scenes` and
 * `WorldModel::instance()->levels`, and the tests check that the two sides never alias. The last
 * test drives the same path through `DataSaver`'s autosave to show what reaches the stored slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "platform/core/Error.h"

namespace verdigrove::core::testing::saves {
namespace {

using platform::LogCapture;
using platform::Value;

class LevelModelTest : public SaveFixture {};

// reset writes each scene's defaults by index rather than appending, so calling it twice leaves 31
// records. With the third argument 29, scene 0's currentSceneId reads 29 afterwards, and the stray
// "opened" on scene 7 is set back to 0.
TEST_F(LevelModelTest, ResetStoresDefaultsByIndexWithoutGrowing) {
    TestLevelModel model(2, 31, 29);
    model.scenes[0]["currentSceneId"] = 4;
    model.scenes[7]["opened"] = 1;
    model.reset();
    model.reset();
    ASSERT_EQ(model.scenes.size(), 31u);
    EXPECT_EQ(model.scenes[0]["currentSceneId"].toInt(), 29);
    EXPECT_EQ(model.scenes[7]["opened"].toInt(), 0);
    EXPECT_EQ(model.levelId(), 2);
}

// Ids 0, 7 and -1 throw RangeError. Every model built elsewhere in these tests uses an id from 1
// to 6.
TEST_F(LevelModelTest, AModelBelongsToOneOfTheSixLevels) {
    for (int id : {0, 7, -1})
        EXPECT_THROW(TestLevelModel(id, 3), platform::RangeError);
}

// Level 3's world record has no "visited" flag, so loadModel keeps the reset defaults. It then
// writes visited = true and a copy of each of the 4 scene records into the world record, leaving
// the record's other keys in place.
TEST_F(LevelModelTest, ALevelNeverEnteredKeepsItsDefaultsAndWritesThemToTheWorldModel) {
    auto world = WorldModel::instance();
    world->levels[3]["keep"] = "me";
    TestLevelModel model(3, 4);
    model.scenes[2]["opened"] = 1;  // reset by loadModel
    model.loadModel(world->levels[3]);
    EXPECT_EQ(model.scenes[2]["opened"].toInt(), 0);
    const Value& record = world->levels[3];
    EXPECT_TRUE(record["visited"].toBoolean());
    ASSERT_EQ(record["scenes"].size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(record["scenes"][i].strictEquals(model.scenes[i]));
    EXPECT_EQ(record["keep"].toString(), "me");  // other keys of the record stay
}

// Scene 0 takes currentSceneId 3 from the save but keeps its default objectives. Scene 1 takes
// visits 2 and gains the unknown "extra" key while keeping opened 0. Scenes 2 and 3, absent from
// the save, keep their defaults. A visited save is only read, never written back to the world
// model.
TEST_F(LevelModelTest, SavedStatesAreCopiedOverTheDefaultsKeyByKey) {
    Value saved = Value::object({{"visited", true},
                                 {"scenes", Value::array({Value::object({{"currentSceneId", 3}}),
                                                          Value::object({{"visits", 2}, {"extra", "x"}})})}});
    TestLevelModel model(5, 4);
    model.loadModel(saved);
    EXPECT_EQ(model.scenes[0]["currentSceneId"].toInt(), 3);
    EXPECT_EQ(model.scenes[0]["objectives"].toString(), "none");  // a key added later keeps its default
    EXPECT_EQ(model.scenes[1]["visits"].toInt(), 2);
    EXPECT_EQ(model.scenes[1]["opened"].toInt(), 0);
    EXPECT_EQ(model.scenes[1]["extra"].toString(), "x");
    EXPECT_EQ(model.scenes[3]["visits"].toInt(), 0);
    EXPECT_FALSE(WorldModel::instance()->levels[5]["visited"].toBoolean());  // nothing written back
}

// With 6 saved states and 4 scenes, indices 0 to 3 are merged, so scene 3 gets visits 3. Indices 4
// and 5 each log one out-of-range line naming the index and level, and are dropped without growing
// the list.
TEST_F(LevelModelTest, SavedStatesPastTheLastSceneAreReportedAndLeftOut) {
    Value scenes = Value::array();
    for (int i = 0; i < 6; ++i)
        scenes.push(Value::object({{"visits", i}}));
    TestLevelModel model(1, 4);
    LogCapture log;
    model.loadModel(Value::object({{"visited", true}, {"scenes", scenes}}));
    ASSERT_EQ(model.scenes.size(), 4u);
    EXPECT_EQ(model.scenes[3]["visits"].toInt(), 3);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"loadModel scene state out of range:4 level:1",
                                                     "loadModel scene state out of range:5 level:1"}));
}

// Both loading and copying make independent copies. A change to the model after load does not
// reach the world record, a change after copyLevelToWorldModel does not follow it, and a change to
// the world record does not reach the model.
TEST_F(LevelModelTest, ModelAndWorldModelNeverShareState) {
    auto world = WorldModel::instance();
    TestLevelModel model(2, 3);
    model.loadModel(world->levels[2]);
    model.scenes[1]["opened"] = 1;
    EXPECT_EQ(world->levels[2]["scenes"][1]["opened"].toInt(), 0);

    model.copyLevelToWorldModel();
    model.scenes[1]["opened"] = 2;
    EXPECT_EQ(world->levels[2]["scenes"][1]["opened"].toInt(), 1);
    world->levels[2]["scenes"][1]["visits"] = 9;
    EXPECT_EQ(model.scenes[1]["visits"].toInt(), 0);
}

// levels[0] holds currentLevelId for the whole world. The model still copies into levels[2], its
// own id, and leaves level 3's record as the single key visited = false.
TEST_F(LevelModelTest, ItWritesToItsOwnLevelWhateverLevelTheWorldModelNames) {
    // A finale has already switched the world model to the next level when a save comes.
    auto world = WorldModel::instance();
    world->levels[0]["currentLevelId"] = 3;
    TestLevelModel model(2, 3);
    model.scenes[0]["levelDone"] = true;
    model.copyLevelToWorldModel();
    EXPECT_TRUE(world->levels[2]["scenes"][0]["levelDone"].toBoolean());
    EXPECT_TRUE(world->levels[3].strictEquals(Value::object({{"visited", false}})));
}

// Through the autosave, level 2's finished state is stored while level 3 stays unvisited with no
// scenes key. The switched currentLevelId 3 in levels[0] is saved as set.
TEST_F(LevelModelTest, ASaveAfterAFinaleKeepsTheNextLevelUntouched) {
    openSaves();
    auto model = runLevel(2);
    model->scenes[0]["levelDone"] = true;
    WorldModel::instance()->levels[0]["currentLevelId"] = 3;
    DataSaver::instance()->saveAutoSlot();
    const Value levels = stored()["slotAuto"]["levels"];
    EXPECT_TRUE(levels[2]["scenes"][0]["levelDone"].toBoolean());
    EXPECT_FALSE(levels[3]["visited"].toBoolean());
    EXPECT_FALSE(levels[3].hasOwnProperty("scenes"));
    EXPECT_EQ(levels[0]["currentLevelId"].toInt(), 3);
}

// For 2 scenes, 9 lines are logged: a "debugModel" header and one "scenes[i][key]value" line per
// key. That gives 4 keys for each scene, listed scene by scene with the value written straight
// after the bracketed key.
TEST_F(LevelModelTest, DebugModelListsEveryState) {
    TestLevelModel model(6, 2);
    LogCapture log;
    model.debugModel();
    EXPECT_EQ(log.lines().size(), 9u);
    EXPECT_EQ(log.lines()[0], "debugModel");
    EXPECT_EQ(log.lines()[1], "scenes[0][currentSceneId]1");
    EXPECT_EQ(log.lines()[8], "scenes[1][visits]0");
}

}  // namespace
}  // namespace verdigrove::core::testing::saves
