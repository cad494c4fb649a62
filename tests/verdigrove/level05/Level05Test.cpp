// Level 5's level object: its registration, the scene ids it has no scene for (25, text, 0 and past
// the last), the menu's border and the map of the wood.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/core/SlotCheck.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;

class ProbeLevel05 : public Level05 {
  public:
    using Level05::closeMapaHandler;
    using Level05::mapaHandler;
};

class Level05Test : public Level05ClassTest<ProbeLevel05> {
  protected:
    void openMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->mapaHandler(click);
    }
    void closeMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->closeMapaHandler(click);
    }
    bool marker(const std::string& name) const { return level->map->getChildByName(name)->visible(); }
    std::vector<int> shownMarkers() const {
        std::vector<int> shown;
        for (int n = 1; n <= Level05::LAST_SCENE; ++n) {
            auto m = level->map->getChildByName(platform::cat("m", n));
            if (m && m->visible()) shown.push_back(n);
        }
        return shown;
    }
    std::shared_ptr<platform::MovieClip> list() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(level->map->getChildByName("list"));
    }
};

TEST_F(Level05Test, RegistrationMakesLevel5WithItsModelSoundManagerAndScenes) {
    const auto* entry = core::LevelRegistry::find(5);
    ASSERT_NE(entry, nullptr);
    auto made = std::dynamic_pointer_cast<Level05>(entry->level());
    ASSERT_NE(made, nullptr);
    auto madeModel = std::dynamic_pointer_cast<Level05Model>(entry->model());
    ASSERT_NE(madeModel, nullptr);
    EXPECT_EQ(madeModel->scenes.size(), 43u);
    EXPECT_EQ(entry->soundManager(), Level05SoundManager::instance());
    EXPECT_EQ(entry->scenes, &Level05::sceneTable());
    EXPECT_EQ(made->buttonBlockSprite->name(), "blockButtonSprite5");
    made->destroy();
}

// A save resumed in scene 25, a text id, an id past the last scene or 0 reaches the menu again, the
// save kept.
TEST_F(Level05Test, AGameResumedInASceneWithoutAClassGoesBackToTheMenu) {
    // The ids are: 25, which the header names as having no scene; a text id; 43, past the last
    // scene; and 0. The loop below adds one more, the lowest id from 2 up that sceneTable lacks,
    // so a gap in the table is tried as well.
    std::vector<Value> ids = {Value(25), Value("jedna"), Value(43), Value(0)};
    for (int id = 2; id <= Level05::LAST_SCENE; ++id) {
        if (!Level05::sceneTable().has(id)) {
            ids.emplace_back(id);
            break;
        }
    }
    // This counts the menu returns expected so far, so each case must raise root->menuReturns by
    // exactly one.
    int returns = 0;
    for (const Value& id : ids) {
        SCOPED_TRACE(id.toString());
        Level05Model saved;
        saved.scenes[0]["currentSceneId"] = id;
        // The seed value 10 in record 4 is checked after the return, to show that the save was
        // kept as it was.
        saved.scenes[4]["pecka"] = 10;
        auto& entry = core::WorldModel::instance()->levels.at(5);
        entry["visited"] = true;
        Value scenes = Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        global()["currentLevelId"] = 5;
        core::LevelLoader::instance()->loadLevel();
        // The 3000-tick cap stops a case that never returns to the menu from hanging; such a case
        // fails at the next check instead.
        for (int i = 0; i < 3000 && root->menuReturns == returns; ++i)
            tick();
        EXPECT_EQ(root->menuReturns, ++returns);
        EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
        const auto& kept = core::WorldModel::instance()->levels.at(5)["scenes"];
        EXPECT_EQ(kept[0]["currentSceneId"], id);
        EXPECT_EQ(kept[4]["pecka"], Value(10));
        // These ticks let the menu settle before the next case loads the level again.
        tick(30);
    }
}

// A slot read for "continue" is checked against the level's scenes before anything of it is used: a
// text id (even of a scene the level has) or 25 is refused, a number of a built scene is not.
TEST_F(Level05Test, TheSaveCheckRefusesATextIdAndScene25) {
    struct Case {
        Value id;
        bool refused;
    };
    // The text "1" is refused even though scene 1 exists, because the id must be a number;
    // Value(1) passes.
    for (const Case& c : {Case{Value("1"), true}, Case{Value(25), true}, Case{Value(1), false}}) {
        SCOPED_TRACE(c.id.toString());
        Level05Model saved;
        saved.scenes[0]["currentSceneId"] = c.id;
        Value scenes = Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        Value levels = Value::array();
        // Seven level objects, indexes 0 to 6, so that levels[5] exists for level 5 and levels[0]
        // can carry currentLevelId.
        for (int n = 0; n <= 6; ++n)
            levels.push(Value::object({}));
        levels[0]["currentLevelId"] = 5;
        levels[5] = Value::object({{"visited", true}, {"scenes", scenes}});
        const Value slot = Value::object({{"type", "chapter"}, {"levels", levels}});
        // The problem text is streamed into the failure message, so a wrong verdict shows its
        // reason.
        EXPECT_EQ(!core::SlotCheck::problem(slot).empty(), c.refused) << core::SlotCheck::problem(slot);
    }
}

TEST_F(Level05Test, EveryIdGetsTheBorderAndOnlyAKnownIdASceneObject) {
    auto* menu = &root->menu();
    for (const Value& id : {Value(1), Value(25), Value(26), Value("1"), Value(0), Value(43)}) {
        SCOPED_TRACE(id.toString());
        // Clearing the borders each round means the expected {4} proves one border request per
        // loadScene, for every id.
        menu->borders.clear();
        auto kept = std::make_shared<core::LevelScene>();
        level->currentScene = kept;
        model->scenes[0]["currentSceneId"] = id;
        level->loadScene();
        EXPECT_EQ(menu->borders, std::vector<int>{4});
        // A new scene object replaces `kept` only for an id that sceneTable has; otherwise
        // currentScene stays the same object.
        EXPECT_EQ(level->currentScene != kept, Level05::sceneTable().has(id));
    }
}

TEST_F(Level05Test, TheMapShowsTheVisitedPlacesAndThePartysPlace) {
    level->createObjectives("");
    for (int n = 1; n <= Level05::LAST_SCENE; ++n)
        model->scenes[size_t(n)]["visited"] = true;
    model->scenes[0]["currentSceneId"] = 7;
    openMap();
    ASSERT_NE(level->map, nullptr);
    EXPECT_EQ(playing(17), "mapa_rozvinuti");
    tick(2);
    // The markers appear only on the third tick after opening: none after two ticks, all of them
    // after one more.
    EXPECT_TRUE(shownMarkers().empty());
    tick();
    const auto shown = shownMarkers();
    EXPECT_EQ(shown.size(), 38u);
    for (int none : {12, 25, 35, 38})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), none), 0) << none;
    // Without visitedFrom24, scene 17's second marker stays hidden.
    EXPECT_FALSE(marker("m17b"));
    // The list's frame is the current scene id plus one: scene 7 shows frame 8, and scene 42 shows
    // frame 43.
    EXPECT_EQ(list()->currentFrame(), 8);
    closeMap();
    // Closing the map hides the markers at once, with no ticks in between.
    EXPECT_TRUE(shownMarkers().empty());
    tick(10);
}

TEST_F(Level05Test, TheSecondMarkerOfScene17AndTheLastPlaceOfTheList) {
    level->createObjectives("");
    model->scenes[17]["visited"] = true;
    // visitedFrom24 adds the second marker m17b, next to m17.
    model->scenes[17]["visitedFrom24"] = true;
    model->scenes[0]["currentSceneId"] = 42;
    openMap();
    tick(3);
    EXPECT_EQ(shownMarkers(), std::vector<int>{17});
    EXPECT_TRUE(marker("m17b"));
    EXPECT_EQ(list()->currentFrame(), 43);
    closeMap();
    EXPECT_FALSE(marker("m17b"));
    tick(10);
}

TEST_F(Level05Test, DestroyWithoutAnIdleTimerStillEndsTheLevel) {
    // With no idle timer, destroy must still clear inGame.
    level->idleTimer = nullptr;
    level->destroy();
    EXPECT_FALSE(level->inGame);
    // The reset makes TearDown's `if (level)` skip a second destroy.
    level.reset();
}

}  // namespace
}  // namespace verdigrove::level05::testing
