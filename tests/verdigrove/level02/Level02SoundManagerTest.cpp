// Level 2's sound manager: its lists against the shipped files, its start, and the two beds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Level02TestSupport.h"
#include "platform/media/SoundChannel.h"

namespace verdigrove::level02::testing {
namespace {

// Helpers read the shared manager. heardOn reads the sound transform's volume, which is the level
// a listener hears.
class Level02SoundManagerTest : public Level02WorldTest {
  protected:
    static std::shared_ptr<Level02SoundManager> manager() { return Level02SoundManager::instance(); }
    // What a listener hears of a channel (0 when it is free).
    static double heardOn(int channel) {
        auto it = manager()->channels.find(channel);
        if (it == manager()->channels.end() || !it->second) return 0;
        return it->second->soundTransform().volume();
    }
    // Channel numbers of the music bed and the nature bed.
    static constexpr int MUSIC = Level02SoundManager::MUSIC_CHANNEL;
    static constexpr int NATURE = Level02SoundManager::NATURE_CHANNEL;
};

TEST_F(Level02SoundManagerTest, EveryListedSoundHasItsFileAndEveryNameOneFile) {
    auto sm = manager();
    EXPECT_EQ(sm->prefixSounds, "data/sound/02/");
    EXPECT_EQ(sm->prefixCore, "data/sound/core/");
    ASSERT_EQ(sm->paths.size(), 31u);
    size_t entries = 0;
    std::map<std::string, std::string> fileOf;
    std::set<std::string> files;
    const auto data = std::filesystem::path(VG_SOURCE_DIR) / "data";
    // Each entry is at least file and name. A third element "core" takes the file from the core
    // prefix. The path is prefix + file + extension.
    for (const auto& [index, list] : sm->paths) {
        for (const auto& entry : list) {
            ++entries;
            ASSERT_GE(entry.size(), 2u);
            const bool shared = entry.size() > 2 && entry[2] == "core";
            const std::string path = (shared ? sm->prefixCore : sm->prefixSounds) + entry[0] + sm->extension;
            // emplace keeps the first path seen for a name, so a name listed twice with a
            // different file fails the check below.
            auto [it, added] = fileOf.emplace(entry[1], path);
            EXPECT_EQ(it->second, path) << entry[1] << " in list " << index;
            files.insert(path);
            // data.parent_path() is the source directory, because every path already starts with
            // data/.
            EXPECT_TRUE(std::filesystem::is_regular_file(data.parent_path() / path)) << path;
        }
    }
    // 366 entries name 248 distinct sounds. Of their files, 233 come from the level folder and 15
    // from core.
    EXPECT_EQ(entries, 366u);
    EXPECT_EQ(fileOf.size(), 248u);
    size_t shared = 0;
    for (const auto& file : files)
        if (file.rfind("data/sound/core/", 0) == 0) ++shared;
    EXPECT_EQ(files.size() - shared, 233u);
    EXPECT_EQ(shared, 15u);
    // The file name keeps its space while the sound name has none.
    EXPECT_EQ(fileOf["scene11klik4_rozpadnese"], "data/sound/02/11klik4_rozpadne se.mp3");
    EXPECT_EQ(fileOf["scene01odchazi"], "data/sound/02/01odchazi.mp3");
    // Lists 29 and 1 are equal, and so are lists 18 and 17. List 9 is empty.
    EXPECT_EQ(sm->paths.at(29), sm->paths.at(1));
    EXPECT_EQ(sm->paths.at(18), sm->paths.at(17));
    EXPECT_TRUE(sm->paths.at(9).empty());
}

TEST_F(Level02SoundManagerTest, EveryListLoadsWithoutAnError) {
    platform::LogCapture log;
    loadLevelSounds();
    EXPECT_TRUE(manager()->allLoaded());
    // The log capture collects every line written meanwhile. No line may start with the load-error
    // prefix.
    EXPECT_EQ(countPrefix(log, "S load error:"), 0u);
    for (int index = 0; index < Level02SoundManager::LIST_COUNT; ++index)
        EXPECT_TRUE(manager()->isSceneLoaded(index)) << index;
}

TEST_F(Level02SoundManagerTest, OnlyTheFirstStartQueuesTheLevelsOwnList) {
    auto sm = manager();
    EXPECT_FALSE(sm->inited());
    sm->init(std::make_shared<Level02Model>());
    EXPECT_TRUE(sm->inited());
    EXPECT_EQ(sm->queue.size(), sm->paths.at(0).size());
    sm->queue.clear();
    sm->setLoopedMusic(false);
    // A second init queues nothing. It also switches looped music back on after
    // setLoopedMusic(false).
    sm->init(std::make_shared<Level02Model>());
    EXPECT_TRUE(sm->queue.empty());
    EXPECT_TRUE(sm->loopedMusic());
}

TEST_F(Level02SoundManagerTest, TheBedsStartWithTheMusicUpAndCrossFadeEitherWay) {
    loadLevelSounds({0});
    auto sm = manager();
    // Both beds start from nothing, with music brought up even though the second argument is true.
    // The same call again then crosses over to nature, partway at 2.5 s and complete by 5.1 s.
    sm->loopMusic(false, true);
    EXPECT_EQ(sm->channelsPlaying.at(MUSIC), "podklad_1");
    EXPECT_EQ(sm->channelsPlaying.at(NATURE), "podklad_priroda");
    advance(5.1);
    EXPECT_DOUBLE_EQ(heardOn(MUSIC), 1);
    EXPECT_DOUBLE_EQ(heardOn(NATURE), 0);

    sm->loopMusic(false, true);
    advance(2.5);
    EXPECT_GT(heardOn(MUSIC), 0.1);
    EXPECT_LT(heardOn(MUSIC), 0.9);
    advance(2.6);
    EXPECT_DOUBLE_EQ(heardOn(MUSIC), 0);
    EXPECT_DOUBLE_EQ(heardOn(NATURE), 1);

    // With false, the beds cross back to music.
    sm->loopMusic(false, false);
    advance(5.1);
    EXPECT_DOUBLE_EQ(heardOn(MUSIC), 1);
    EXPECT_DOUBLE_EQ(heardOn(NATURE), 0);
}

TEST_F(Level02SoundManagerTest, SwitchingTheBedsOffStopsThemUntilSwitchedOnAgain) {
    loadLevelSounds({0});
    auto sm = manager();
    sm->loopMusic(false, false);
    advance(5.1);
    sm->setLoopedMusic(false);
    advance(5.1);
    EXPECT_FALSE(sm->hasChannel(MUSIC));
    EXPECT_FALSE(sm->hasChannel(NATURE));
    // While looping is switched off, neither call restarts a bed.
    sm->loopMusic(false, false);
    sm->loopMusic(false, true);
    EXPECT_FALSE(sm->hasChannel(MUSIC));
    EXPECT_FALSE(sm->hasChannel(NATURE));

    // Switching looping back on restarts the beds on the music side.
    sm->setLoopedMusic(true);
    EXPECT_EQ(sm->channelsPlaying.at(MUSIC), "podklad_1");
    advance(5.1);
    EXPECT_DOUBLE_EQ(heardOn(MUSIC), 1);
    EXPECT_DOUBLE_EQ(heardOn(NATURE), 0);
}

TEST_F(Level02SoundManagerTest, DestroyDropsTheSingleton) {
    auto first = manager();
    first->init(nullptr);
    // first keeps the old object alive for the checks. After destroy it is uninitialised and
    // empty, and instance() hands out a different object.
    first->destroy();
    EXPECT_FALSE(first->inited());
    EXPECT_TRUE(first->sounds.empty());
    EXPECT_NE(manager(), first);
}

}  // namespace
}  // namespace verdigrove::level02::testing
