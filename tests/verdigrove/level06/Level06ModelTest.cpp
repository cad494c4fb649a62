// Level 6's model: the new level's records, a save that lacks keys, and the five places solved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level06TestSupport.h"

namespace verdigrove::level06::testing {
namespace {

using platform::Value;

TEST(Level06ModelTest, ANewLevelStartsBeforeTheHubWithNothingSolved) {
    Level06Model model;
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
    for (size_t empty : {7u, 8u, 10u})
        EXPECT_EQ(model.scenes[empty], Value::object()) << empty;
    EXPECT_EQ(model.scenes[9], Value::object({{"visited", false}}));
}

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
    saved.scenes[3].erase("zouzel5");
    saved.scenes[1]["lampionSvetlo"] = 1;
    Value level = Value::object({{"visited", true}, {"scenes", Value::array()}});
    for (const auto& record : saved.scenes)
        level["scenes"].push(record);

    Level06Model model;
    model.loadModel(level);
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

TEST(Level06ModelTest, FiveFinalesLightTheLanternFully) {
    Level06Model model;
    for (int place = Level06Model::FIRST_PLACE_RECORD; place <= Level06Model::LAST_PLACE_RECORD; ++place) {
        auto& light = model.scenes[1]["lampionSvetlo"];
        light = light.toInt() + 1;
        model.scenes[size_t(place)]["solved"] = 1;
    }
    EXPECT_EQ(model.scenes[1]["lampionSvetlo"], Value(Level06Model::MAX_LIGHT));
    for (size_t place = 2; place <= 6; ++place)
        EXPECT_EQ(model.scenes[place]["solved"], Value(1)) << place;
}

}  // namespace
}  // namespace verdigrove::level06::testing
