// Level 4's level object: its registration, the scene ids it has no scene for, the menu's border by
// scene, and the three counters the scenes call (chickens home, coins held, coin places closed).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/SceneTable.h"

namespace verdigrove::level04::testing {
namespace {

using platform::Value;

// Each test gets its own Level04, made directly rather than through the registry, with a fresh
// Level04Model set as its model.
class Level04Test : public Level04SceneTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first, so the test world exists before the level is made.
        Level04SceneTest::SetUp();
        level = std::make_shared<Level04>();
        // One model object is both held by the fixture and set on the level, so whatever the tests
        // write through `model` is what the level reads.
        level->model = model = std::make_shared<Level04Model>();
    }
    void TearDown() override {
        // The level is destroyed before the pointers are released and before the base TearDown
        // removes the world; the null check covers a SetUp that stopped before the level was made.
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level04SceneTest::TearDown();
    }
    // Writes `values[i]` into the "mince" key of the i-th record listed in COIN_RECORDS, in that
    // list's order; every call in this file passes five values, so each call overwrites all five
    // places.
    void coins(const std::vector<int>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            model->scenes.at(size_t(Level04Model::COIN_RECORDS[i]))["mince"] = values[i];
    }
    std::vector<int> coinPlaces() const {
        // Reads the "mince" key of each COIN_RECORDS record back as an int, in the same order
        // `coins` writes them, so the two vectors compare position by position.
        std::vector<int> out;
        for (int place : Level04Model::COIN_RECORDS)
            out.push_back(model->scenes.at(size_t(place))["mince"].toInt());
        return out;
    }

    std::shared_ptr<Level04> level;
    std::shared_ptr<Level04Model> model;
};

TEST_F(Level04Test, RegistrationMakesLevel4WithItsModelSoundManagerAndScenes) {
    const auto* entry = core::LevelRegistry::find(4);
    ASSERT_NE(entry, nullptr);
    auto made = std::dynamic_pointer_cast<Level04>(entry->level());
    ASSERT_NE(made, nullptr);
    auto madeModel = std::dynamic_pointer_cast<Level04Model>(entry->model());
    ASSERT_NE(madeModel, nullptr);
    // A model made by the registry holds 24 scene records.
    EXPECT_EQ(madeModel->scenes.size(), 24u);
    EXPECT_EQ(entry->soundManager(), Level04SoundManager::instance());
    // The scene table is compared by address, so the entry must point at the level's own table and
    // not at a copy.
    EXPECT_EQ(entry->scenes, &Level04::sceneTable());
    // The click blocker bears the level's name.
    EXPECT_EQ(made->buttonBlockSprite->name(), "blockButtonSprite4");
    // `made` is separate from the fixture's `level`, and TearDown destroys only `level`, so this
    // level is destroyed here.
    made->destroy();
}

// A save resumed in scene 0, 24 (past the level's last scene) or a text id reaches the menu again, the
// save kept.
TEST_F(Level04Test, AGameResumedInAnUnknownSceneGoesBackToTheMenu) {
    // The three ids are one below the first scene, one past LAST_SCENE, and a text that is not a
    // number.
    const std::vector<Value> ids = {Value(0), Value(Level04::LAST_SCENE + 1), Value("jedna")};
    int returns = 0;
    for (const Value& id : ids) {
        SCOPED_TRACE(id.toString());
        // A fresh model supplies the default records; "vejce" = 10 in record 3 is a marker that
        // shows afterwards whether the save survived.
        Level04Model saved;
        saved.scenes[0]["currentSceneId"] = id;
        saved.scenes[3]["vejce"] = 10;
        // The world's entry for level 4 is written as a visited save whose "scenes" array holds
        // the prepared records, and level 4 is made the current level before the load.
        auto& entry = core::WorldModel::instance()->levels.at(4);
        entry["visited"] = true;
        Value scenes = Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        global()["currentLevelId"] = 4;
        core::LevelLoader::instance()->loadLevel();
        // The loop ticks until `menuReturns` changes, at most 3000 times, so a missing return
        // fails the test instead of hanging it; `returns` carries over between ids, so each id
        // must add exactly one return.
        for (int i = 0; i < 3000 && root->menuReturns == returns; ++i)
            tick();
        EXPECT_EQ(root->menuReturns, ++returns);
        EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
        const auto& kept = core::WorldModel::instance()->levels.at(4)["scenes"];
        EXPECT_EQ(kept[0]["currentSceneId"], id);
        EXPECT_EQ(kept[3]["vejce"], Value(10));
        // A few more ticks follow the return before the next id is saved and loaded.
        tick(30);
    }
}

TEST_F(Level04Test, TheMenuBorderByScene) {
    auto* menu = &root->menu();
    struct Case {
        Value id;
        std::vector<int> borders;
        const char* made;  // the class of the scene made, "" for none (the scene stays as it was)
    };
    // Border 4 comes first for every id; ids 18 to 20 and 22 add 1, and 21 adds 5, so the text
    // "21" also gives {4, 5} and Level04Scene21.
    const std::vector<Case> cases = {{Value(1), {4}, "Level04Scene01"},
                                     {Value(17), {4}, "Level04Scene17"},
                                     {Value(18), {4, 1}, "Level04Scene18"},
                                     {Value(19), {4, 1}, "Level04Scene19"},
                                     {Value(20), {4, 1}, "Level04Scene20"},
                                     {Value(21), {4, 5}, "Level04Scene21"},
                                     {Value(22), {4, 1}, "Level04Scene22"},
                                     {Value(23), {4}, "Level04Scene23"},
                                     {Value(0), {4}, ""},
                                     {Value(24), {4}, ""},
                                     // Compared as a number, also when stored as text.
                                     {Value("21"), {4, 5}, "Level04Scene21"},
                                     {Value("3"), {4}, "Level04Scene03"},
                                     {Value("24"), {4}, ""},
                                     {Value("x"), {4}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toString());
        // Clearing the borders makes each case see only what its own loadScene adds.
        menu->borders.clear();
        // A fresh scene is set as current; when no scene is made it must still be this exact
        // object, which the pointer comparison checks.
        auto kept = std::make_shared<core::LevelScene>();
        level->currentScene = kept;
        model->scenes[0]["currentSceneId"] = c.id;
        level->loadScene();
        EXPECT_EQ(menu->borders, c.borders);
        if (std::string(c.made).empty()) {
            EXPECT_EQ(level->currentScene, kept);
        } else {
            ASSERT_NE(level->currentScene, kept);
            EXPECT_EQ(level->currentScene->className(), c.made);
        }
    }
}

TEST_F(Level04Test, ChickensCountOnlyWhenHome) {
    struct Case {
        std::vector<Value> values;  // kure01, kure02, …; the rest 0
        int found;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{20, 20, 10}, 2},
        {{1, 2, 3, 10, Value("20"), Value(20.5), Value(true)}, 0},
        {std::vector<Value>(14, Value(20)), 14},
    };
    for (const auto& c : cases) {
        // All 14 keys are rewritten for every case, so values left by an earlier case are reset to
        // 0; k below 10 gets a leading "0" (kure01 … kure09, then kure10 … kure14).
        for (int k = 1; k <= 14; ++k)
            model->scenes[1][platform::cat("kure", k < 10 ? "0" : "", k)] =
                size_t(k) <= c.values.size() ? c.values[size_t(k - 1)] : Value(0);
        // Only an exact 20 counts: in {20, 20, 10} two chickens are home, while 10, the text "20",
        // 20.5 and true count for none.
        EXPECT_EQ(level->checkNumberFound(), c.found);
    }
    // Capture starts here, so only this call's lines are checked: chickens at 20 log their number
    // alone, kure05 at 2 logs "05 : 2", and the chickens at 0 log nothing.
    platform::LogCapture log;
    for (int k = 1; k <= 14; ++k)
        model->scenes[1][platform::cat("kure", k < 10 ? "0" : "", k)] = k == 3 || k == 12 ? 20 : 0;
    model->scenes[1]["kure05"] = 2;
    EXPECT_EQ(level->checkNumberFound(), 2);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"03", "05 : 2", "12"}));
}

TEST_F(Level04Test, CoinsHeldAndCoinPlacesClosedAfterTheThird) {
    struct Case {
        std::vector<int> places;  // records 2, 6, 8, 11, 13
        int held;
        std::vector<int> afterCheck;
    };
    // `held` counts only places at 10. A check that finds three places taken (any non-zero value,
    // 20 included) sets the remaining zeros to 20: {20,20,20,0,1} becomes {20,20,20,20,1}. With
    // two taken, {1,1,0,0,0} is left as it is.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
        {{10, 20, 0, 0, 0}, 1, {10, 20, 0, 0, 0}},
        {{10, 20, 10, 0, 0}, 2, {10, 20, 10, 20, 20}},
        {{20, 20, 20, 0, 1}, 0, {20, 20, 20, 20, 1}},
        {{10, 10, 10, 10, 10}, 5, {10, 10, 10, 10, 10}},
        // A coin lying loose (1) counts as a place taken.
        {{1, 1, 0, 0, 0}, 0, {1, 1, 0, 0, 0}},
    };
    // The cases run in turn on the same model; `coins` overwrites all five places each time, so
    // nothing carries over between cases.
    for (const auto& c : cases) {
        coins(c.places);
        EXPECT_EQ(level->getMinceNumber(), c.held);
        level->checkMince();
        EXPECT_EQ(coinPlaces(), c.afterCheck);
    }
    // A second check after closing counts five places and changes nothing.
    coins({10, 20, 10, 0, 0});
    level->checkMince();
    // Capture begins after the first check has closed the places, so only the second check's log
    // is counted.
    platform::LogCapture log;
    level->checkMince();
    EXPECT_EQ(coinPlaces(), (std::vector<int>{10, 20, 10, 20, 20}));
    EXPECT_EQ(countPrefix(log, "checkMince minceFound:5"), 1u);
    EXPECT_EQ(countPrefix(log, "checkMince 11r"), 0u);
}

// Every card of the town is the album's: awarded once, at the next place, with the level's highlight.
TEST_F(Level04Test, TheTownsCardsAreAwardedOnce) {
    // The objectives are created before any card is awarded.
    level->createObjectives("");
    const std::vector<std::string> cards = {
        "cap",    "doplnovac", "frankenstein", "hrac",      "jedlik",   "knez",     "krabice",
        "kure",   "larva",     "mesto",        "modla",     "mravenec", "muraL4",   "opilci",
        "saman",  "sberatel",  "skritci",      "slepice",   "snehulak", "snekKour", "spac",
        "tucnak", "ulBonsai",  "zabaKour",     "zahradnik", "zloBoss",  "kukacka",  "vrtulnik"};
    platform::LogCapture log;
    int place = 0;
    for (const auto& card : cards) {
        EXPECT_TRUE(core::CardAward::award(*level, card)) << card;
        // Each card is stored under its own key with its order of award, 1 for "cap" up to 28 for
        // "vrtulnik", and becomes "lastCard"; awarding it a second time returns false.
        EXPECT_EQ(global()[card], Value(++place)) << card;
        EXPECT_EQ(global()["lastCard"], Value(card));
        EXPECT_FALSE(core::CardAward::award(*level, card)) << card;
    }
    // "cardIndex" ends at the number of cards awarded, 28.
    EXPECT_EQ(global()["cardIndex"], Value(place));
    EXPECT_EQ(countPrefix(log, "CardAward"), 0u);
}

}  // namespace
}  // namespace verdigrove::level04::testing
