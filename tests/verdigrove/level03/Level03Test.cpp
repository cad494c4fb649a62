// Level 3's level object through the real loader: its registration, and a save naming a scene that
// level 3 does not have (yet).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/core/SceneTable.h"

namespace verdigrove::level03::testing {
namespace {

using platform::Value;

class Level03Test : public Level03SceneTest {};

TEST_F(Level03Test, RegistrationMakesLevel3WithItsModelSoundManagerAndScenes) {
    // The registry entry for level 3 must build a Level03 with a 20000 wake delay, a model with 26
    // scene records, the shared sound manager and the level's scene table.
    const auto* entry = core::LevelRegistry::find(3);
    ASSERT_NE(entry, nullptr);
    auto made = std::dynamic_pointer_cast<Level03>(entry->level());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->defaultWakeDelay, 20000);
    auto madeModel = std::dynamic_pointer_cast<Level03Model>(entry->model());
    ASSERT_NE(madeModel, nullptr);
    EXPECT_EQ(madeModel->scenes.size(), 26u);
    EXPECT_EQ(entry->soundManager(), Level03SoundManager::instance());
    EXPECT_EQ(entry->scenes, &Level03::sceneTable());
    made->destroy();
}

// A save resumed in scene 0, 26 or a text id reaches the menu again, the save kept.
TEST_F(Level03Test, AGameResumedInAnUnknownSceneGoesBackToTheMenu) {
    // Ids 0, 26 and a text id are tried, plus the first id from 1 to 25 that the table lacks, if
    // there is one.
    std::vector<Value> ids = {Value(0), Value(26), Value("tri")};
    for (int id = 1; id <= 25; ++id) {
        if (!Level03::sceneTable().has(id)) {
            ids.emplace_back(id);
            break;
        }
    }
    int returns = 0;
    for (const Value& id : ids) {
        SCOPED_TRACE(id.toString());
        Level03Model saved;
        // The id goes into scene record 0 of a fresh model, and all records are written into the
        // world model's level 3 entry, marked visited and set as the current level.
        saved.scenes[0]["currentSceneId"] = id;
        auto& entry = core::WorldModel::instance()->levels.at(3);
        entry["visited"] = true;
        Value scenes = Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        global()["currentLevelId"] = 3;
        platform::LogCapture log;
        core::LevelLoader::instance()->loadLevel();
        // The loop ticks until the root reports one more return to the menu, at most 3000 frames.
        for (int i = 0; i < 3000 && root->menuReturns == returns; ++i)
            tick();
        // Pre-incrementing returns means each id must cause exactly one new return, with no
        // content loaded and the saved id left as it was.
        EXPECT_EQ(root->menuReturns, ++returns);
        EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
        EXPECT_EQ(core::WorldModel::instance()->levels.at(3)["scenes"][0]["currentSceneId"], id);
        // Thirty more frames let the return settle before the next id is loaded.
        tick(30);
    }
}

}  // namespace
}  // namespace verdigrove::level03::testing
