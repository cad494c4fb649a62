// Level 6's sound manager: its eleven lists against the shipped files, the shared folder of the level's
// own list, the sound in two lists, and the start of the manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Level06TestSupport.h"

namespace verdigrove::level06::testing {
namespace {

using core::SoundManager;

// The manager's model, which only the manager's own classes read.
struct Level06SoundsModelPeek : Level06SoundManager {
    static std::shared_ptr<core::LevelModel> of(const Level06SoundManager& manager) {
        return manager.*(&Level06SoundsModelPeek::model);
    }
};

class Level06SoundManagerTest : public Level06SceneTest {
  protected:
    static std::shared_ptr<Level06SoundManager> manager() { return Level06SoundManager::instance(); }
    static std::string address(const SoundManager::PathEntry& entry) {
        auto sm = manager();
        const bool shared = entry.size() > 2 && entry[2] == "core";
        return (shared ? sm->prefixCore : sm->prefixSounds) + entry[0] + sm->extension;
    }
};

TEST_F(Level06SoundManagerTest, ElevenListsOf171EntriesAllShipped) {
    auto sm = manager();
    EXPECT_EQ(sm->prefixSounds, "data/sound/06/");
    EXPECT_EQ(sm->prefixCore, "data/sound/core/");
    EXPECT_EQ(sm->extension, ".mp3");
    ASSERT_EQ(sm->paths.size(), 11u);
    const std::vector<size_t> sizes = {10, 13, 12, 29, 14, 15, 21, 21, 21, 3, 12};
    size_t entries = 0;
    std::set<std::string> names;
    const auto root = std::filesystem::path(VG_SOURCE_DIR);
    for (int index = 0; index < Level06SoundManager::LIST_COUNT; ++index) {
        const auto& list = sm->paths.at(index);
        EXPECT_EQ(list.size(), sizes[size_t(index)]) << index;
        for (const auto& entry : list) {
            ++entries;
            ASSERT_GE(entry.size(), 2u);
            // Every file is named after its sound; only the level's own list reads the shared folder.
            EXPECT_EQ(entry[0], entry[1]);
            EXPECT_EQ(entry.size() == 3, index == 0) << entry[1];
            names.insert(entry[1]);
            EXPECT_TRUE(std::filesystem::is_regular_file(root / address(entry))) << address(entry);
        }
    }
    EXPECT_EQ(entries, 171u);
    EXPECT_EQ(names.size(), 128u);
}

TEST_F(Level06SoundManagerTest, TheMapSoundIsSharedTheHubsMusicTheLevels) {
    auto sm = manager();
    std::map<std::string, std::string> at;
    for (const auto& [index, list] : sm->paths)
        for (const auto& entry : list)
            at[entry[1]] = address(entry);
    EXPECT_EQ(at.at("mapa_rozvinuti"), "data/sound/core/mapa_rozvinuti.mp3");
    EXPECT_EQ(at.at("ulek2"), "data/sound/core/ulek2.mp3");
    EXPECT_EQ(at.at("01podklad"), "data/sound/06/01podklad.mp3");
}

// The final mouth's monster is queued with the hub and again with the outro; the shooting place's three
// scenes queue one list three times.
TEST_F(Level06SoundManagerTest, RepeatedListsAndTheSoundInTwoLists) {
    auto sm = manager();
    EXPECT_EQ(sm->paths.at(7), sm->paths.at(6));
    EXPECT_EQ(sm->paths.at(8), sm->paths.at(6));
    const SoundManager::PathEntry monster{"09dolni_obluda_pohyb", "09dolni_obluda_pohyb"};
    EXPECT_EQ(sm->paths.at(1).back(), monster);
    EXPECT_EQ(sm->paths.at(9).front(), monster);
}

TEST_F(Level06SoundManagerTest, EveryListLoadsWithoutAnErrorEachNameOnce) {
    platform::LogCapture log;
    loadLevelSounds();
    auto sm = manager();
    EXPECT_TRUE(sm->allLoaded());
    EXPECT_EQ(countPrefix(log, "S load error:"), 0u);
    for (int index = 0; index < Level06SoundManager::LIST_COUNT; ++index)
        EXPECT_TRUE(sm->isSceneLoaded(index)) << index;
    EXPECT_EQ(sm->loadedSoundNames.size(), 128u);
    EXPECT_EQ(std::count(sm->loadedSoundNames.begin(), sm->loadedSoundNames.end(), "09dolni_obluda_pohyb"),
              1);
}

// Every start of the level starts the manager afresh: the loaded sounds are let go, the level's list is
// queued again, and no start marks the manager inited; the next loading loads them all again. A start
// without a model keeps the earlier one.
TEST_F(Level06SoundManagerTest, EveryStartQueuesTheLevelsListAfreshALaterOneKeepsAnEarlierModel) {
    auto sm = manager();
    EXPECT_EQ(Level06SoundManager::instance(), sm);
    auto model = std::make_shared<Level06Model>();
    sm->init(model);
    EXPECT_FALSE(sm->inited());
    ASSERT_EQ(sm->queue.size(), 10u);
    EXPECT_EQ(sm->queue.front().soundName, "juchu");
    EXPECT_EQ(sm->queue.front().optionalArgument, std::optional<std::string>("core"));
    loadLevelSounds();
    ASSERT_TRUE(sm->isSceneLoaded(3));
    ASSERT_FALSE(sm->loadedSoundNames.empty());
    platform::LogCapture log;
    sm->init(nullptr);
    EXPECT_EQ(Level06SoundsModelPeek::of(*sm), model);
    EXPECT_FALSE(sm->inited());
    // Everything loaded is let go; only the level's list is held again, queued.
    EXPECT_EQ(countPrefix(log, "ERROR decacheSounds"), 0u);
    EXPECT_TRUE(sm->loadedSoundNames.empty());
    const std::string sceneSound = sm->paths.at(3).front()[1];
    EXPECT_EQ(sm->sounds.count(sceneSound), 0u) << sceneSound;
    EXPECT_FALSE(sm->isSceneLoaded(3));
    ASSERT_EQ(sm->queue.size(), 10u);
    EXPECT_EQ(sm->queue.front().soundName, "juchu");
    // The next loading loads every list again.
    loadLevelSounds();
    EXPECT_EQ(sm->loadedSoundNames.size(), 128u);
    EXPECT_TRUE(sm->isSceneLoaded(3));
    // A later start of the level hands over its model.
    auto next = std::make_shared<Level06Model>();
    sm->init(next);
    EXPECT_EQ(Level06SoundsModelPeek::of(*sm), next);
    EXPECT_EQ(Level06SoundManager::instance(), sm);
}

}  // namespace
}  // namespace verdigrove::level06::testing
