// Level 6's model: the new level's records, a save that lacks keys, and the five places' finales lighting
// the lantern.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Level06TestSupport.h"
#include "verdigrove/level06/scenes/Level06Scene02.h"
#include "verdigrove/level06/scenes/Level06Scene03.h"
#include "verdigrove/level06/scenes/Level06Scene05.h"
#include "verdigrove/level06/scenes/Level06Scene08.h"

namespace verdigrove::level06::testing {
namespace {

using platform::Value;

// Record 0 holds the level's state, record 1 the hub's lantern, and records 2 to 6 the five
// places, each starting with solved at 0.
TEST(Level06ModelTest, ANewLevelStartsBeforeTheHubWithNothingSolved) {
    Level06Model model;
    // The model keeps exactly eleven records, indexed 0 to 10, which the checks below cover one by
    // one.
    ASSERT_EQ(model.scenes.size(), 11u);
    EXPECT_EQ(model.scenes[0], Value::object({{"currentSceneId", 1},
                                              {"previousSceneId", 0},
                                              {"exitId", 0},
                                              {"objectives", "none"},
                                              {"partyTraveling", true},
                                              {"levelDone", false}}));
    EXPECT_EQ(model.scenes[1], Value::object({{"visited", false}, {"lampionSvetlo", 0}}));
    for (size_t place : {2u, 5u, 6u})
        EXPECT_EQ(model.scenes[place], Value::object({{"visited", false}, {"solved", 0}})) << place;
    EXPECT_EQ(model.scenes[3], Value::object({{"visited", false},
                                              {"solved", 0},
                                              {"zouzel1", 0},
                                              {"zouzel3", 0},
                                              {"zouzel4", 0},
                                              {"zouzel5", 0},
                                              {"exitId", 0}}));
    EXPECT_EQ(model.scenes[4], Value::object({{"visited", false},
                                              {"solved", 0},
                                              {"h1", 0},
                                              {"h2", 0},
                                              {"h3", 0},
                                              {"h4", 0},
                                              {"h5", 0},
                                              {"h6", 0},
                                              {"h7", 0}}));
    // Records 7, 8 and 10 start as empty objects, so any key found in them later was written
    // during play.
    for (size_t empty : {7u, 8u, 10u})
        EXPECT_EQ(model.scenes[empty], Value::object()) << empty;
    EXPECT_EQ(model.scenes[9], Value::object({{"visited", false}}));
}

// Keys not in the defaults (extra, stage) must vanish too, so reset has to swap each record for a
// fresh one rather than only set the known keys back.
TEST(Level06ModelTest, AResetReplacesEveryRecordWhole) {
    Level06Model model;
    model.scenes[3]["extra"] = 1;
    model.scenes[7]["stage"] = 2;
    model.scenes[1]["lampionSvetlo"] = 4;
    model.reset();
    EXPECT_EQ(model.scenes, Level06Model().scenes);
}

TEST(Level06ModelTest, ASaveLackingAKeyKeepsItsDefaultAndGivesTheRest) {
    Level06Model saved;
    saved.scenes[0]["currentSceneId"] = 4;
    saved.scenes[3]["solved"] = 1;
    saved.scenes[3]["zouzel1"] = 1;
    saved.scenes[3]["exitId"] = 6;
    // Dropping zouzel5 from the save shows how a save made before that key existed loads.
    saved.scenes[3].erase("zouzel5");
    saved.scenes[1]["lampionSvetlo"] = 1;
    // The saved level pairs a visited flag with the scenes in record order; loadModel reads record
    // n from the array's nth entry.
    Value level = Value::object({{"visited", true}, {"scenes", Value::array()}});
    for (const auto& record : saved.scenes)
        level["scenes"].push(record);

    Level06Model model;
    model.loadModel(level);
    // The erased key takes the default 0 while every key the save holds overrides its default.
    EXPECT_EQ(model.scenes[3]["zouzel5"], Value(0));
    EXPECT_EQ(model.scenes[3]["zouzel1"], Value(1));
    EXPECT_EQ(model.scenes[3]["exitId"], Value(6));
    EXPECT_EQ(model.scenes[3]["solved"], Value(1));
    EXPECT_EQ(model.scenes[1]["lampionSvetlo"], Value(1));
    EXPECT_EQ(model.scenes[0]["currentSceneId"], Value(4));

    // A level never entered keeps the defaults whatever its record holds.
    level["visited"] = false;
    model.loadModel(level);
    EXPECT_EQ(model.scenes, Level06Model().scenes);
}

// The five places' finales, one after another, each in a game resumed where its place stands at its end
// with the records the finale before left: every finale lights the lantern a step more and marks its
// place solved, and the fifth lights it fully.
class Level06FinalesTest : public Level06SceneTest {};

TEST_F(Level06FinalesTest, FiveFinalesLightTheLanternFully) {
    struct Finale {
        int scene;
        int place;
        std::function<void(Records&)> atTheEnd;
    };
    // Each entry pairs a scene with the record it marks solved, so scene 8 solves record 6, and
    // supplies the end position to resume at.
    const std::vector<Finale> finales = {
        {2, 2, [](Records& r) { r.at(0)["exitId"] = scenes::Level06Scene02::VICTORY_STAGE; }},
        {3, 3, [](Records& r) { r.at(3)["exitId"] = scenes::Level06Scene03::SOLVED_EXIT; }},
        // The snake-flowers' solved positions; the party stands at the finale.
        {4, 4,
         [](Records& r) {
             const std::vector<int> solvedFlowers = {0, 1, 0, 1, 1, 0, 0};
             // n runs from 1 to 7 and reads index n - 1, so h1 gets 0, h2 gets 1, and so on
             // through h7.
             for (size_t n = 1; n <= solvedFlowers.size(); ++n)
                 r.at(4)[platform::cat("h", n)] = solvedFlowers[n - 1];
             r.at(0)["exitId"] = 1;
         }},
        {5, 5, [](Records& r) { r.at(0)["exitId"] = scenes::Level06Scene05::TAKEN_STAGE; }},
        {8, 6, [](Records& r) { r.at(0)["exitId"] = scenes::Level06Scene08::EXIT; }},
    };
    // Carried starts from the defaults, lantern 0 and nothing solved, and is replaced by the
    // level's records after each finale.
    Records carried = Level06Model().scenes;
    int step = 0;
    for (const Finale& finale : finales) {
        SCOPED_TRACE(platform::cat("scene ", finale.scene));
        // Lantern and solved flags are copied before atTheEnd runs, so a finale's own setup can
        // still override them.
        resume(finale.scene, [&](Records& r) {
            hubVisited(r);
            r.at(1)["lampionSvetlo"] = carried.at(1)["lampionSvetlo"];
            for (int place = Level06Model::FIRST_PLACE_RECORD; place <= Level06Model::LAST_PLACE_RECORD;
                 ++place)
                r.at(size_t(place))["solved"] = carried.at(size_t(place))["solved"];
            finale.atTheEnd(r);
        });
        ASSERT_NE(level(), nullptr);
        // With holdChanges set, the test waits for heldChanges to fill rather than following the
        // finale into another scene.
        level()->holdChanges = true;
        EXPECT_EQ(record(finale.place)["solved"], Value(0));
        // Every finale goes on by itself within 40 s.
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 25 * 45));
        // Each of the five finales asks for the same first change, the pair (1, 0).
        EXPECT_EQ(level()->heldChanges.front(), std::make_pair(1, 0));
        ++step;
        // Step counts the finales run so far, so the lantern must read 1 after the first and 5
        // after the fifth.
        EXPECT_EQ(record(1)["lampionSvetlo"], Value(step));
        EXPECT_EQ(record(finale.place)["solved"], Value(1));
        for (size_t place = 0; place < carried.size(); ++place)
            carried[place] = record(int(place));
        // The level is dropped and unloaded, and 30 ticks pass, before the next finale's game is
        // resumed.
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
    // Since the fifth step checked the lantern at 5, this holds only if MAX_LIGHT is 5.
    EXPECT_EQ(carried.at(1)["lampionSvetlo"], Value(Level06Model::MAX_LIGHT));
    for (size_t place = 2; place <= 6; ++place)
        EXPECT_EQ(carried.at(place)["solved"], Value(1)) << place;
}

}  // namespace
}  // namespace verdigrove::level06::testing
