// Level 5's sound manager: its 43 lists against the shipped files, and the three background beds.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Level05TestSupport.h"

namespace verdigrove::level05::testing {
namespace {

class Level05SoundManagerTest : public Level05SceneTest {
  protected:
    static std::shared_ptr<Level05SoundManager> manager() { return Level05SoundManager::instance(); }
    // The channel's volume once every fade has run.
    static double settled(int channel) {
        // 120 frames are taken as long enough for any volume fade to end; the tick advances the
        // whole test clock, not only this channel.
        tick(120);
        return manager()->getVolume(channel);
    }
};

TEST_F(Level05SoundManagerTest, FortyThreeListsOf550EntriesAllShipped) {
    auto sm = manager();
    EXPECT_EQ(sm->prefixSounds, "data/sound/05/");
    EXPECT_EQ(sm->prefixCore, "data/sound/core/");
    ASSERT_EQ(sm->paths.size(), 43u);
    // One expected size per list index; indices 24 to 26 are empty, and the sizes add up to the
    // 550 entries checked below.
    const std::vector<size_t> sizes = {25, 3,  10, 2,  32, 32, 6,  11, 9,  26, 39, 23, 23, 14, 6,
                                       1,  15, 2,  2,  4,  11, 2,  8,  16, 0,  0,  0,  16, 12, 12,
                                       12, 26, 12, 12, 12, 12, 12, 12, 12, 12, 22, 20, 12};
    size_t entries = 0;
    std::set<std::string> levelFiles, coreFiles;
    const auto root = std::filesystem::path(VG_SOURCE_DIR);
    for (int index = 0; index < 43; ++index) {
        const auto& list = sm->paths.at(index);
        EXPECT_EQ(list.size(), sizes[size_t(index)]) << index;
        for (const auto& entry : list) {
            ++entries;
            // A three-part entry is a shared sound read from the core folder; two-part entries
            // come from the level's own folder.
            const bool shared = entry.size() == 3;
            // Every file is named after its sound; only the level's own list reads the core folder.
            EXPECT_EQ(entry[0], entry[1]);
            if (shared) {
                EXPECT_EQ(index, 0) << entry[1];
            }
            const auto path = (shared ? sm->prefixCore : sm->prefixSounds) + entry[0] + sm->extension;
            (shared ? coreFiles : levelFiles).insert(path);
            EXPECT_TRUE(std::filesystem::exists(root / path)) << path;
        }
    }
    EXPECT_EQ(entries, 550u);
    EXPECT_EQ(levelFiles.size(), 308u);
    EXPECT_EQ(coreFiles.size(), 20u);
    // The one file name with a blank keeps it.
    EXPECT_TRUE(levelFiles.count("data/sound/05/20_6chyta skupinku.mp3"));
}

TEST_F(Level05SoundManagerTest, TheFirstBedStartsAllThreeSilentAndFadesOneUp) {
    loadLevelSounds({0});
    auto sm = manager();
    sm->init(nullptr);
    // A fresh manager reports bed 0. Asking for bed 2 starts all three bed sounds on channels 0 to
    // 2 but fades up only channel 1, so bed n plays on channel n - 1.
    EXPECT_EQ(sm->podkladId(), 0);
    sm->setPodkladId(2);
    EXPECT_EQ(playing(0), "PODKLAD1");
    EXPECT_EQ(playing(1), "PODKLAD2");
    EXPECT_EQ(playing(2), "PODKLAD3");
    EXPECT_EQ(sm->podkladId(), 2);
    EXPECT_DOUBLE_EQ(settled(1), 1);
    EXPECT_DOUBLE_EQ(sm->getVolume(0), 0);
    EXPECT_DOUBLE_EQ(sm->getVolume(2), 0);
}

TEST_F(Level05SoundManagerTest, TheBedsCrossFadeWithoutRestarting) {
    loadLevelSounds({0, 28});
    auto sm = manager();
    struct Step {
        int id;
        std::vector<double> volumes;
        bool submarine;
    };
    // Repeating id 1 changes nothing, and -1 silences all three beds. Ids 4 and 5 silence them too
    // and add the submarine bed on channel 3, which every other id leaves empty.
    const std::vector<Step> steps = {{1, {1, 0, 0}, false},  {1, {1, 0, 0}, false}, {3, {0, 0, 1}, false},
                                     {-1, {0, 0, 0}, false}, {2, {0, 1, 0}, false}, {4, {0, 0, 0}, true},
                                     {5, {0, 0, 0}, true}};
    sm->setPodkladId(1);
    // Channel 0's object is kept so the end can show that no step, not even -1, restarted the
    // beds.
    const auto first = sm->channels.at(0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id);
        sm->setPodkladId(step.id);
        tick(120);
        for (int bed = 0; bed < 3; ++bed)
            EXPECT_DOUBLE_EQ(sm->getVolume(bed), step.volumes[size_t(bed)]) << bed;
        EXPECT_EQ(playing(3), step.submarine ? "19PODKLAD_ponorka" : "");
    }
    // Never restarted: the first bed's channel is the one started first.
    EXPECT_EQ(sm->channels.at(0), first);
}

TEST_F(Level05SoundManagerTest, ZeroSilencesAndTheNextCallStartsTheBedsAgain) {
    loadLevelSounds({0});
    auto sm = manager();
    sm->setPodkladId(1);
    tick(50);
    sm->setPodkladId(0);
    EXPECT_EQ(sm->podkladId(), 0);
    // A second 0 replaces channel 0's object, so unlike -1, a 0 drops the beds and the next call
    // starts them anew.
    const auto before = sm->channels.at(0);
    sm->setPodkladId(0);
    EXPECT_NE(sm->channels.at(0), before);
}

TEST_F(Level05SoundManagerTest, AFreshManagerAfterDestroy) {
    auto first = manager();
    first->init(nullptr);
    first->setPodkladId(3);
    // destroy leaves this object's inited mark set, but the instance that follows is a new one:
    // uninitialised, on bed 0, and still holding all 43 lists.
    first->destroy();
    // The dropped manager keeps its mark; the next one starts unmarked.
    EXPECT_TRUE(first->inited());
    auto second = manager();
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->inited());
    EXPECT_EQ(second->podkladId(), 0);
    EXPECT_EQ(second->paths.size(), 43u);
    // The empty lists are loaded at once.
    second->init(nullptr);
    for (int index : {24, 25, 26}) {
        // No tick runs between caching and the check, so each empty list counts as loaded within
        // the same call.
        second->cacheSounds(index);
        EXPECT_TRUE(second->isSceneLoaded(index)) << index;
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
