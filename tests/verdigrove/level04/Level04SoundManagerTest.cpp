// Level 4's sound manager: its 24 lists against the shipped files, the names whose file differs, the
// core folder, the start and the end of the manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Level04TestSupport.h"

namespace verdigrove::level04::testing {
namespace {

using core::SoundManager;

class Level04SoundManagerTest : public Level04SceneTest {
  protected:
    static std::shared_ptr<Level04SoundManager> manager() { return Level04SoundManager::instance(); }
    // Sound name → the address it is loaded from.
    static std::map<std::string, std::string> addresses() {
        auto sm = manager();
        std::map<std::string, std::string> out;
        for (const auto& [index, list] : sm->paths)
            for (const auto& entry : list)
                out[entry[1]] = (entry.size() > 2 && entry[2] == "core" ? sm->prefixCore : sm->prefixSounds) +
                                entry[0] + sm->extension;
        return out;
    }
};

TEST_F(Level04SoundManagerTest, TwentyFourListsOf494EntriesAllShipped) {
    auto sm = manager();
    EXPECT_EQ(sm->prefixSounds, "data/sound/04/");
    EXPECT_EQ(sm->prefixCore, "data/sound/core/");
    EXPECT_EQ(sm->extension, ".mp3");
    ASSERT_EQ(sm->paths.size(), 24u);
    const std::vector<size_t> sizes = {21, 24, 18, 15, 15, 21, 9,  57, 22, 30, 23, 20,
                                       13, 39, 38, 19, 23, 22, 11, 11, 11, 17, 2,  13};
    size_t entries = 0;
    std::set<std::string> levelFiles, coreFiles;
    std::map<std::string, std::string> fileOf;
    const auto root = std::filesystem::path(VG_SOURCE_DIR);
    for (int index = 0; index < 24; ++index) {
        const auto& list = sm->paths.at(index);
        EXPECT_EQ(list.size(), sizes[size_t(index)]) << index;
        for (const auto& entry : list) {
            ++entries;
            ASSERT_GE(entry.size(), 2u);
            const bool shared = entry.size() == 3;
            if (shared) {
                EXPECT_EQ(entry[2], "core");
            }
            // Only the level's own list reads the core folder.
            if (shared) {
                EXPECT_EQ(index, 0) << entry[1];
            }
            const auto path = (shared ? sm->prefixCore : sm->prefixSounds) + entry[0] + sm->extension;
            (shared ? coreFiles : levelFiles).insert(path);
            auto [it, added] = fileOf.emplace(entry[1], path);
            EXPECT_EQ(it->second, path) << entry[1] << " in list " << index;
            EXPECT_TRUE(std::filesystem::is_regular_file(root / path)) << path;
        }
    }
    EXPECT_EQ(entries, 494u);
    EXPECT_EQ(levelFiles.size(), 433u);
    EXPECT_EQ(coreFiles.size(), 19u);
}

TEST_F(Level04SoundManagerTest, ThreeSoundsLiveInFilesOfAnotherNameAndTwoLevelSoundsInTheLevelFolder) {
    const auto at = addresses();
    const std::map<std::string, std::string> cases = {
        {"podklad_mesto", "data/sound/04/podklad_mesto2.mp3"},
        {"01uvod", "data/sound/04/01uvod3.mp3"},
        {"14mic_od_zeme", "data/sound/04/14mic_na_zem.mp3"},
        {"juchu", "data/sound/core/juchu.mp3"},
        {"mytologie5b", "data/sound/core/mytologie5b.mp3"},
        {"16klik_na_kure", "data/sound/04/16klik_na_kure.mp3"},
        {"04podklad", "data/sound/04/04podklad.mp3"},
        {"00ziskame_kure", "data/sound/04/00ziskame_kure.mp3"},
    };
    for (const auto& [name, address] : cases)
        EXPECT_EQ(at.at(name), address) << name;
    for (const char* file : {"podklad_mesto2", "01uvod3", "14mic_na_zem"})
        EXPECT_EQ(at.count(file), 0u) << file;
}

TEST_F(Level04SoundManagerTest, RepeatedListsAndSharedNames) {
    auto sm = manager();
    EXPECT_EQ(sm->paths.at(19), sm->paths.at(18));
    EXPECT_EQ(sm->paths.at(20), sm->paths.at(18));
    const auto& first = sm->paths.at(1);
    EXPECT_EQ(sm->paths.at(23), SoundManager::SoundList(first.end() - 13, first.end()));
    EXPECT_EQ(sm->paths.at(23).front()[1], "01_f1zataha");
    EXPECT_EQ(sm->paths.at(22),
              (SoundManager::SoundList{{"01hudba1", "01hudba1"}, {"01hudba2", "01hudba2"}}));
    for (int index : {2, 13, 14, 15}) {
        const auto& list = sm->paths.at(index);
        EXPECT_EQ(list.back(), (SoundManager::PathEntry{"00ziskame_kure", "00ziskame_kure"})) << index;
    }
}

// Every list loads from its files; a name several lists hold is one sound.
TEST_F(Level04SoundManagerTest, EveryListLoadsWithoutAnErrorEachNameOnce) {
    platform::LogCapture log;
    loadLevelSounds();
    auto sm = manager();
    EXPECT_TRUE(sm->allLoaded());
    EXPECT_EQ(countPrefix(log, "S load error:"), 0u);
    for (int index = 0; index < Level04SoundManager::LIST_COUNT; ++index)
        EXPECT_TRUE(sm->isSceneLoaded(index)) << index;
    EXPECT_EQ(sm->loadedSoundNames.size(), 452u);
    EXPECT_EQ(std::count(sm->loadedSoundNames.begin(), sm->loadedSoundNames.end(), "00ziskame_kure"), 1);
}

TEST_F(Level04SoundManagerTest, TheFirstStartQueuesTheLevelsListALaterOneOnlyTheModel) {
    platform::LogCapture log;
    auto sm = manager();
    EXPECT_FALSE(sm->inited());
    EXPECT_TRUE(sm->queue.empty());
    auto model = std::make_shared<Level04Model>();
    sm->init(model);
    EXPECT_TRUE(sm->inited());
    ASSERT_EQ(sm->queue.size(), 21u);
    EXPECT_EQ(sm->queue.front().soundName, "juchu");
    EXPECT_EQ(sm->queue.front().optionalArgument, std::optional<std::string>("core"));
    EXPECT_EQ(sm->queue[6].soundName, "podklad_mesto");
    EXPECT_EQ(sm->queue[6].optionalArgument, std::nullopt);
    sm->queue.clear();
    sm->init(nullptr);
    EXPECT_TRUE(sm->queue.empty());
    EXPECT_EQ(countPrefix(log, "L4SM already inited"), 1u);

    sm->destroy();
    EXPECT_FALSE(sm->inited());
    auto fresh = Level04SoundManager::instance();
    EXPECT_NE(fresh, sm);
    EXPECT_EQ(fresh->paths.size(), 24u);
    EXPECT_FALSE(fresh->inited());
}

}  // namespace
}  // namespace verdigrove::level04::testing
