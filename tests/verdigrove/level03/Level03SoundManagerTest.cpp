// Level 3's sound manager: its lists against the shipped files and the file-name rule, its start,
// the three beds and the celebration flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/media/SoundChannel.h"

namespace verdigrove::level03::testing {
namespace {

class Level03SoundManagerTest : public Level03SceneTest {
  protected:
    // Every helper goes through the manager's shared instance, the one the scenes also use.
    static std::shared_ptr<Level03SoundManager> manager() { return Level03SoundManager::instance(); }
    // What a listener hears of a channel (0 when it is free).
    static double heardOn(int channel) {
        auto it = manager()->channels.find(channel);
        if (it == manager()->channels.end() || !it->second) return 0;
        return it->second->soundTransform().volume();
    }
    static constexpr int FIRST = Level03SoundManager::FIRST_PART_CHANNEL;
    static constexpr int NATURE = Level03SoundManager::NATURE_CHANNEL;
    static constexpr int BACKGROUND = Level03SoundManager::BACKGROUND_CHANNEL;
};

TEST_F(Level03SoundManagerTest, EveryListedSoundHasItsFileAndEveryNameOneFile) {
    auto sm = manager();
    EXPECT_EQ(sm->prefixSounds, "data/sound/03/");
    EXPECT_EQ(sm->prefixCore, "data/sound/core/");
    EXPECT_EQ(sm->extension, ".mp3");
    // Each entry holds the file stem in field 0 and the sound name in field 1; a third field
    // "core" switches to the core prefix, so {"11nahodi", "scene11nahodi"} maps to
    // "data/sound/03/11nahodi.mp3".
    ASSERT_EQ(sm->paths.size(), 26u);
    size_t entries = 0;
    std::map<std::string, std::string> fileOf;
    std::set<std::string> files;
    const auto root = std::filesystem::path(VG_SOURCE_DIR);
    for (const auto& [index, list] : sm->paths) {
        for (const auto& entry : list) {
            ++entries;
            ASSERT_GE(entry.size(), 2u);
            const bool shared = entry.size() > 2 && entry[2] == "core";
            const std::string path = (shared ? sm->prefixCore : sm->prefixSounds) + entry[0] + sm->extension;
            // emplace keeps the first path seen for a name, so a name listed again with a
            // different file fails here with its list index.
            auto [it, added] = fileOf.emplace(entry[1], path);
            EXPECT_EQ(it->second, path) << entry[1] << " in list " << index;
            files.insert(path);
            // Files are looked up under the source tree given by VG_SOURCE_DIR.
            EXPECT_TRUE(std::filesystem::is_regular_file(root / path)) << path;
        }
    }
    // The 232 entries name 220 distinct files, 20 of them from the core folder, so 12 entries
    // reuse a file.
    EXPECT_EQ(entries, 232u);
    size_t shared = 0;
    for (const auto& file : files)
        if (file.rfind("data/sound/core/", 0) == 0) ++shared;
    EXPECT_EQ(files.size(), 220u);
    EXPECT_EQ(shared, 20u);
    // The per-list sizes add up to 232, and list 25 is empty.
    const std::vector<size_t> sizes = {28, 9,  9,  3, 5,  2, 4, 5,  3,  9,  4,  14, 7,
                                       27, 10, 10, 6, 10, 2, 7, 11, 15, 15, 11, 6,  0};
    for (int index = 0; index < 26; ++index)
        EXPECT_EQ(sm->paths.at(index).size(), sizes[size_t(index)]) << index;
}

// The file is the sound name without "scene" or "s" before the scene's two digits, unless the list
// names another file.
TEST_F(Level03SoundManagerTest, TheFileNameRule) {
    std::map<std::string, std::string> fileOf;
    for (const auto& [index, list] : manager()->paths)
        for (const auto& entry : list)
            fileOf[entry[1]] = entry[0];
    const std::map<std::string, std::string> cases = {
        {"scene04ziskaji_seminko", "04ziskaji_seminko"},
        {"s16komar_pije", "16komar_pije"},
        {"s14_3stupen", "14_3stupen"},
        {"scene01_pad_do_na_vetev", "01_pad_do_na_vetev"},
        {"skujek_au", "skujek_au"},
        {"seminko_zavola_a_zmensi_se", "seminko_zavola_a_zmensi_se"},
        {"scene13vysplouchnuti1", "13vysplouchnuti"},
        {"13vysplouchnuti", "13vysplouchnuti"},
        {"scene11nahodi", "11nahodi"},
        {"11nahodi", "11nahodi"},
        {"scene02seminko_zavola_a_zmensi_se", "02seminko_zavola"},
        {"scene22sjede_a_ukaze_se_na_vetvicce_broucek_troubak", "22sjede"},
        {"oslavna1", "oslavna1"},
        {"mytologie5b", "mytologie5b"},
    };
    // operator[] inserts an empty file for an unlisted name, so a missing name fails with "".
    for (const auto& [name, file] : cases)
        EXPECT_EQ(fileOf[name], file) << name;
}

TEST_F(Level03SoundManagerTest, EveryListLoadsWithoutAnErrorAndTheEmptyListAtOnce) {
    // The capture collects the log so that any load error counts against the test.
    platform::LogCapture log;
    loadLevelSounds();
    EXPECT_TRUE(manager()->allLoaded());
    EXPECT_EQ(countPrefix(log, "S load error:"), 0u);
    // Each index up to LIST_COUNT must report loaded, the empty list included.
    for (int index = 0; index < Level03SoundManager::LIST_COUNT; ++index)
        EXPECT_TRUE(manager()->isSceneLoaded(index)) << index;
}

TEST_F(Level03SoundManagerTest, ASecondStartResetsTheFlagsOnly) {
    auto sm = manager();
    auto model = std::make_shared<Level03Model>();
    sm->init(model);
    EXPECT_TRUE(sm->inited());
    loadLevelSounds({25, 18});
    const auto loaded = sm->sounds.size();
    ASSERT_GT(loaded, 0u);
    sm->oslavaMusic = true;
    sm->setLoopedMusic(false);
    // The second init, even with a null model, resets oslavaMusic and turns looping back on but
    // keeps every loaded sound.
    sm->init(nullptr);
    EXPECT_FALSE(sm->oslavaMusic);
    EXPECT_TRUE(sm->loopedMusic());
    EXPECT_EQ(sm->sounds.size(), loaded);

    // destroy drops the shared instance; the next instance() call builds a new manager with its 26
    // lists.
    sm->destroy();
    EXPECT_FALSE(sm->oslavaMusic);
    EXPECT_NE(Level03SoundManager::instance(), sm);
    EXPECT_EQ(Level03SoundManager::instance()->paths.size(), 26u);
}

TEST_F(Level03SoundManagerTest, TheFirstPartsMusicStartsOnceAboveFullVolume) {
    loadLevelSounds({0});
    auto sm = manager();
    sm->playFirstPartMusic(2);
    advance(2.5);
    EXPECT_EQ(sm->channelsPlaying[FIRST], "temnota_novy_podklad");
    // After 2.5 s the first part's track plays at 1.5, above full volume.
    EXPECT_DOUBLE_EQ(sm->getVolume(FIRST), 1.5);
    const auto channel = sm->channels[FIRST];
    sm->setVolume(FIRST, 0.7);
    // Scene 3 entered from scene 2: no restart, no new fade.
    sm->playFirstPartMusic(3);
    advance(2.5);
    EXPECT_EQ(sm->channels[FIRST], channel);
    EXPECT_DOUBLE_EQ(sm->getVolume(FIRST), 0.7);
}

TEST_F(Level03SoundManagerTest, TheBedsComeUpAndTheBackgroundGoesDown) {
    loadLevelSounds({0});
    auto sm = manager();
    // Not wanted: nothing starts.
    sm->setLoopedMusic(false);
    advance(0.1);
    // The nature channel is already present at this point; once stopped, loopMusic with looping
    // off does not bring it back.
    EXPECT_TRUE(sm->hasChannel(NATURE));
    EXPECT_FALSE(sm->hasChannel(BACKGROUND));
    sm->stopChannel(NATURE);
    sm->loopMusic();
    EXPECT_FALSE(sm->hasChannel(NATURE));

    sm->setLoopedMusic(true);
    // Turning looping on starts the nature bed and "podklad01" at volume 1, and never the first
    // part's channel.
    advance(2.5);
    EXPECT_EQ(sm->channelsPlaying[NATURE], "priroda_samotna");
    EXPECT_EQ(sm->channelsPlaying[BACKGROUND], "podklad01");
    EXPECT_DOUBLE_EQ(sm->getVolume(NATURE), 1);
    EXPECT_DOUBLE_EQ(sm->getVolume(BACKGROUND), 1);
    EXPECT_FALSE(sm->hasChannel(FIRST));

    // Off with the nature bed playing: it stays; the background fades over 5 s and keeps its channel.
    const auto nature = sm->channels[NATURE];
    sm->setVolume(NATURE, 0.5);
    sm->setLoopedMusic(false);
    advance(2.5);
    // At 2.5 s the background is still heard; by 5.5 s it is silent but keeps its channel, while
    // nature stays the same channel at 0.5.
    EXPECT_GT(heardOn(BACKGROUND), 0);
    advance(3);
    EXPECT_EQ(sm->channels[NATURE], nature);
    EXPECT_DOUBLE_EQ(sm->getVolume(NATURE), 0.5);
    EXPECT_TRUE(sm->hasChannel(BACKGROUND));
    EXPECT_DOUBLE_EQ(heardOn(BACKGROUND), 0);

    // Back on: the silent background is faded up, not restarted.
    const auto background = sm->channels[BACKGROUND];
    sm->setLoopedMusic(true);
    advance(2.5);
    // The kept background channel is reused and faded back to 1, and nature is raised to 1 as
    // well.
    EXPECT_EQ(sm->channels[BACKGROUND], background);
    EXPECT_DOUBLE_EQ(sm->getVolume(BACKGROUND), 1);
    EXPECT_DOUBLE_EQ(sm->getVolume(NATURE), 1);
}

}  // namespace
}  // namespace verdigrove::level03::testing
