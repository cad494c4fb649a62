/*
 * Tests Level01SoundManager, the singleton that lists, loads and plays the sounds of level 1. The
 * tests cover its path table, the real shipped files, init, and the bed channels: 0 and 1 for the
 * crossfading nature bed and 2 for the music bed. SetUp points the data directory at the source
 * tree, installs a fake sound backend and counts load reports through loaderSoundLoadedHandler;
 * TearDown undoes each of these. Time moves only through Player::tick, one frame per call, and the
 * fades are counted in frames (125 frames for a 5 s fade, so 25 frames a second). loadedManager
 * gives each test the manager as the loader leaves it: initialised, every list cached, loaded and
 * reported once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/File.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/media/SoundChannel.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level01/Level01Model.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01 {
namespace {

using platform::LogCapture;

// Frames between nature-bed crossfades, just over 55 s at 25 frames a second. The tests tick one
// frame short of it and then one more, to see the switch land on exactly this count.
constexpr int CROSSFADE_FRAMES = 1376;

class Level01SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Player::reset();
        // Kept so TearDown can put the data directory back for tests that run later.
        savedData_ = platform::File::dataDirectory();
        platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
        backend = std::make_shared<platform::FakeSoundBackend>();
        platform::AudioEngine::instance().setBackend(backend);
        Level01SoundManager::resetInstance();
        reports = 0;
        // The handler only counts calls; loadedManager expects exactly one report after doLoad.
        core::SoundManager::loaderSoundLoadedHandler = [this](int) { ++reports; };
        model = std::make_shared<Level01Model>();
    }
    void TearDown() override {
        // Cleared first because the lambda captures this fixture, which no longer exists after
        // TearDown.
        core::SoundManager::loaderSoundLoadedHandler = nullptr;
        Level01SoundManager::resetInstance();
        model.reset();
        platform::Player::reset();
        platform::AudioEngine::instance().setBackend(nullptr);
        platform::File::setDataDirectory(savedData_);
    }

    // The manager as the loader starts level 1: init with the model, every list queued and loaded.
    std::shared_ptr<Level01SoundManager> loadedManager() {
        auto manager = Level01SoundManager::instance();
        manager->init(model);
        for (int index = 0; index <= 11; ++index)
            manager->cacheSounds(index);
        manager->doLoad();
        // Waits up to 400 frames and stops as soon as a report arrives; the EXPECT_EQ that follows
        // fails if none came.
        for (int i = 0; i < 400 && reports == 0; ++i)
            tick();
        EXPECT_EQ(reports, 1);
        return manager;
    }

    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            platform::Player::instance().tick();
    }
    // Returns the sound name only when the channel exists and has an entry in channelsPlaying; the
    // empty string is how the tests say nothing plays there.
    static std::string playing(const Level01SoundManager& m, int channel) {
        auto it = m.channelsPlaying.find(channel);
        return m.hasChannel(channel) && it != m.channelsPlaying.end() ? it->second : "";
    }
    // Reads the channel's current volume, which moves during a fade. The tests read getVolume
    // right after a call, before any frame has passed, and use heard once the fade frames have
    // run.
    static double heard(const Level01SoundManager& m, int channel) {
        return m.channels.at(channel)->volume();
    }
    // rfind with start position 0 can only match at the beginning, so this counts lines that start
    // with the prefix.
    static size_t count(const LogCapture& log, const std::string& prefix) {
        return static_cast<size_t>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // Marks all three feathers found in record 6, the state in which the music bed must not start
    // or rise.
    void findAll() {
        for (const char* key : {"pirko01Found", "pirko02Found", "pirko03Found"})
            model->scenes[6][key] = true;
    }

    std::shared_ptr<platform::FakeSoundBackend> backend;
    std::shared_ptr<Level01Model> model;
    int reports = 0;

  private:
    std::filesystem::path savedData_;
};

TEST_F(Level01SoundManagerTest, ListsOneHundredAndOneSoundsInTwelveScenesWithTheirFolders) {
    auto manager = Level01SoundManager::instance();
    EXPECT_EQ(manager, Level01SoundManager::instance());
    EXPECT_EQ(manager->prefixCore, "data/sound/core/");
    EXPECT_EQ(manager->prefixSounds, "data/sound/01/");
    EXPECT_EQ(manager->extension, ".mp3");
    // Sounds per scene index; they add up to 101 (17+15+0+2+11+4+12+2+13+5+8+12), the total
    // checked below.
    const size_t counts[] = {17, 15, 0, 2, 11, 4, 12, 2, 13, 5, 8, 12};
    size_t total = 0;
    std::set<std::string> names;
    std::set<std::string> core;
    ASSERT_EQ(manager->paths.size(), 12u);
    for (int index = 0; index <= 11; ++index) {
        const auto& list = manager->paths.at(index);
        EXPECT_EQ(list.size(), counts[index]) << "index " << index;
        total += list.size();
        for (const auto& entry : list) {
            // Each entry has at least two strings, and the second is the sound's name; a third
            // string, always "core", marks a sound from the core folder.
            ASSERT_GE(entry.size(), 2u);
            names.insert(entry[1]);
            if (entry.size() == 3) {
                EXPECT_EQ(entry[2], "core");
                core.insert(entry[1]);
            }
        }
    }
    EXPECT_EQ(total, 101u);
    // Having as many distinct names as entries means no name repeats across the twelve lists.
    EXPECT_EQ(names.size(), 101u);
    EXPECT_EQ(core, (std::set<std::string>{"cmelak1", "cmelak2", "juchu", "sipka", "chozeni", "juchu2",
                                           "juuu", "juchu3", "prekvapeni"}));
    // Names that differ from their files.
    const auto& scene4 = manager->paths.at(4);
    EXPECT_EQ(scene4[0], (core::SoundManager::PathEntry{"04oslava2", "scene04oslava_najiti_pirka_2"}));
    EXPECT_EQ(manager->paths.at(6)[2],
              (core::SoundManager::PathEntry{"06pokus_kamaradi", "scene06pokus_kamaradi_nadskoci"}));
}

// The shipped files, decoded for real: every one of the level's sounds is there and is an mp3.
TEST_F(Level01SoundManagerTest, EveryShippedFileLoads) {
    platform::AudioEngine::instance().setBackend(nullptr);
    LogCapture log;
    auto manager = loadedManager();
    // No "cannot load" line means every listed file was found and decoded.
    EXPECT_EQ(count(log, "Sound: cannot load"), 0u);
    for (const char* name : {"PRIRODA_PODKLAD", "scene11oslava_najiti_pirka_3", "juchu2", "jezek8", "FINALE"})
        EXPECT_TRUE(manager->sounds.count(name) == 1 && manager->sounds.at(name)) << name;
    // One loaded sound per entry in the path table.
    EXPECT_EQ(manager->sounds.size(), 101u);
}

TEST_F(Level01SoundManagerTest, InitResetsTheBedsEveryTimeAndTheSoundTableOnlyTheFirstTime) {
    auto manager = loadedManager();
    const auto loaded = manager->sounds.size();
    ASSERT_GT(loaded, 0u);
    manager->oslavaMusic = true;  // a celebration cut short by leaving the level
    // Looping is switched off here so the test can see init switch it back on.
    manager->setLoopedMusic(false);
    manager->init(model);
    EXPECT_FALSE(manager->oslavaMusic);
    EXPECT_TRUE(manager->loopedMusic());
    // Init restores these two values each time it runs.
    EXPECT_EQ(manager->podkladLengths, (std::vector<int>{1500, 1500}));
    // A second init keeps the sound table as loaded, without clearing or reloading it.
    EXPECT_EQ(manager->sounds.size(), loaded);
}

TEST_F(Level01SoundManagerTest, AMusicHookStartsBothBedsOnceAndKeepsRunningOnes) {
    auto manager = loadedManager();
    manager->loopMusic(false);
    EXPECT_EQ(playing(*manager, 0), "PRIRODA_PODKLAD");
    // Channel 1 stays empty at the start; the nature bed moves to it only at a crossfade.
    EXPECT_EQ(playing(*manager, 1), "");
    EXPECT_EQ(playing(*manager, 2), "UNIVERSAL_PODKLAD");
    // getVolume already gives the target volume, while the channel's own volume still climbs
    // during the 125-frame fade-in.
    EXPECT_DOUBLE_EQ(manager->getVolume(0), 1.7);
    EXPECT_DOUBLE_EQ(manager->getVolume(2), 2.4);
    tick(125);  // the 5 s fade-in
    EXPECT_NEAR(heard(*manager, 0), 1.7, 1e-9);
    EXPECT_NEAR(heard(*manager, 2), 2.4, 1e-9);

    const auto nature = manager->channels.at(0);
    const auto music = manager->channels.at(2);
    // A second hook call leaves the same channel objects in place, so beds that are already
    // running are not restarted.
    manager->loopMusic(false);
    EXPECT_EQ(manager->channels.at(0), nature);
    EXPECT_EQ(manager->channels.at(2), music);
}

TEST_F(Level01SoundManagerTest, TheNatureBedCrossfadesBetweenItsChannelsEvery1376Frames) {
    auto manager = loadedManager();
    LogCapture log;
    manager->loopMusic(false);
    // One frame short of the crossfade, nothing about the counter has been logged yet.
    tick(CROSSFADE_FRAMES - 1);
    EXPECT_EQ(count(log, "podkladCounter"), 0u);
    tick();
    // The crossfade's last log line comes from the bed timer, and the counter line names channel 0
    // as the one being left.
    EXPECT_EQ(log.lines().back(), "auto && _loopedMusic");
    EXPECT_EQ(count(log, "podkladCounter lastPodkladChannel not auto:0"), 1u);
    EXPECT_EQ(playing(*manager, 1), "PRIRODA_PODKLAD");
    EXPECT_TRUE(manager->hasChannel(0));
    // 200 frames are the 8 s fade-out at 25 frames a second.
    tick(200);  // the old bed's 8 s fade-out ends with a hard stop
    EXPECT_FALSE(manager->hasChannel(0));
    EXPECT_NEAR(heard(*manager, 1), 1.7, 1e-9);

    // Adding 1376 minus 200 frames puts the next check exactly one crossfade period after the
    // first switch, when the bed must move back to channel 0.
    tick(CROSSFADE_FRAMES - 200);
    EXPECT_EQ(count(log, "podkladCounter lastPodkladChannel not auto:1"), 1u);
    EXPECT_EQ(playing(*manager, 0), "PRIRODA_PODKLAD");
}

// A crossfade raises the music bed to 2.4 while feathers are missing, except one that the idle timer
// faded to silence; with all three found it neither starts nor raises it.
TEST_F(Level01SoundManagerTest, TheMusicBedFollowsTheFeathersAndTheIdleTimer) {
    struct Case {
        bool allFound;
        double bedVolume;  // -1: no bed running
        double expected;   // -1: no bed afterwards
    };
    const Case cases[] = {
        {false, 1.0, 2.4}, {false, 0, 0}, {true, 1.0, 1.0}, {false, -1, 2.4}, {true, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "allFound " << c.allFound << " bed " << c.bedVolume);
        // TearDown followed by SetUp gives each case a new singleton, backend and model; the
        // fixture's own TearDown still runs once at the end.
        TearDown();
        SetUp();
        auto manager = loadedManager();
        manager->loopMusic(false);
        if (c.bedVolume < 0) {
            manager->stopChannel(2);
        } else {
            // Sets the music bed's volume through a fade started long before the crossfade, so the
            // fade has ended by the time it is checked.
            manager->fadeTo(0.2, 2, c.bedVolume);
        }
        if (c.allFound) findAll();
        tick(CROSSFADE_FRAMES);
        if (c.expected < 0) {
            EXPECT_FALSE(manager->hasChannel(2));
        } else {
            ASSERT_TRUE(manager->hasChannel(2));
            EXPECT_DOUBLE_EQ(manager->getVolume(2), c.expected);
        }
    }
}

TEST_F(Level01SoundManagerTest, WithAllFeathersFoundAHookStartsOnlyTheNatureBed) {
    auto manager = loadedManager();
    findAll();
    manager->loopMusic(false);
    EXPECT_EQ(playing(*manager, 0), "PRIRODA_PODKLAD");
    EXPECT_FALSE(manager->hasChannel(2));
}

TEST_F(Level01SoundManagerTest, LoopingOffFadesTheNatureBedsAndFreezesTheTimerAndOnCrossfadesAtOnce) {
    auto manager = loadedManager();
    manager->loopMusic(false);
    // 500 frames in, the bed timer is partway through its count when looping is switched off.
    tick(500);
    LogCapture log;
    manager->setLoopedMusic(false);
    // Switching looping off logs this one line and nothing else.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"_loopedMusic:false"});
    tick(125);
    // 125 frames later the nature bed has faded and its channel is gone.
    EXPECT_FALSE(manager->hasChannel(0));
    EXPECT_TRUE(manager->hasChannel(2));  // the music bed is not the setter's
    // 2000 frames are more than one crossfade period, yet no crossfade happens: the timer does not
    // count while looping is off.
    tick(2000);
    EXPECT_EQ(count(log, "podkladCounter"), 0u);

    // Switching looping back on crossfades at once to channel 1 and restarts the count, so the
    // next crossfade comes exactly 1376 frames later.
    manager->setLoopedMusic(true);
    EXPECT_EQ(count(log, "auto && _loopedMusic"), 1u);
    EXPECT_EQ(playing(*manager, 1), "PRIRODA_PODKLAD");
    tick(CROSSFADE_FRAMES - 1);
    EXPECT_EQ(count(log, "podkladCounter"), 0u);
    tick();
    EXPECT_EQ(count(log, "podkladCounter lastPodkladChannel not auto:1"), 1u);
}

// The level's unload ends the bed timer: nothing crossfades afterwards and the next start of the
// level gets a fresh manager.
TEST_F(Level01SoundManagerTest, DestroyStopsTheBedTimerAndDropsTheSingleton) {
    auto manager = loadedManager();
    manager->loopMusic(false);
    tick(100);
    manager->destroy();
    // With no ENTER_FRAME listener left, nothing drives the bed timer any more.
    EXPECT_FALSE(manager->hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_TRUE(manager->sounds.empty());
    EXPECT_FALSE(manager->inited());
    LogCapture log;
    // Two crossfade periods with no counter or crossfade lines show that the timer stays stopped.
    tick(CROSSFADE_FRAMES * 2);
    EXPECT_EQ(count(log, "podkladCounter"), 0u);
    EXPECT_EQ(count(log, "auto && _loopedMusic"), 0u);
    auto next = Level01SoundManager::instance();
    // After destroy, instance() hands out a new object instead of the destroyed one.
    EXPECT_NE(next, manager);
    next->init(model);
    EXPECT_TRUE(next->inited());
}

}  // namespace
}  // namespace verdigrove::level01
