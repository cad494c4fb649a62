/*
 * Tests SoundManager through a level manager of its own, running against FakeSoundBackend, with
 * the shared player's ticks as the only clock. The loading group queues scene lists with
 * cacheSounds and starts them with doLoad. It checks that files arrive one per tick in queue
 * order, that a shared file is read once, and how decaching and failed files change the loaded
 * tables and scene states. SoundPlaybackTest starts with scenes 0, 1 and 3 loaded and checks
 * channel playback, per-channel volume factors against the world volume, fades run by TweenMax,
 * footsteps on channel 16 and story-clip sounds. The static loader callback is set in SetUp and
 * cleared in TearDown because it outlives any one manager.
 */
#include "verdigrove/core/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/media/SoundMixer.h"
#include "platform/runtime/Player.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::core {
namespace {

using platform::FakeSoundBackend;
using platform::LogCapture;
using platform::Player;

// A small level manager: shared sounds at index 0, a few scenes of its own.
class TestSoundManager : public SoundManager {
  public:
    // Entries whose third element is core are read from prefixCore and the rest from prefixSounds;
    // the first element names the file and the second is the key the sound is kept under, so
    // 01hudba.mp3 becomes hudba. Scene 2 is empty and scene 3 shares juchu with scene 0.
    TestSoundManager() {
        prefixCore = "data/sound/core/";
        prefixSounds = "data/sound/01/";
        extension = ".mp3";
        paths[0] = {{"juchu", "juchu", "core"},
                    {"chozeni", "chozeni", "core"},
                    {"behani_tissi", "behani_tissi", "core"},
                    {"behani_hlasite", "behani_hlasite", "core"}};
        paths[1] = {{"01hudba", "hudba"}, {"09vetev_cinkani", "scene09vetev_cinkani"}, {"01ptak", "ptak"}};
        paths[2] = {};
        paths[3] = {{"juchu", "juchu", "core"}, {"03voda", "voda"}};
    }

    // resetVariables runs on every call, but the tables are cleared and the loader is started only
    // on the first call.
    void init() {
        resetVariables();
        if (!_inited) {
            _inited = true;
            sounds.clear();
            music.clear();
            initLoader();
        }
    }

    // Records each loaded key in arrival order and counts completions, which the loading tests
    // compare against.
    void soundLoadedHandler(const std::string& loadedName) override { loaded.push_back(loadedName); }
    void allLoadedHandler() override { ++allLoadedCalls; }

    using SoundManager::_loopedMusic;
    using SoundManager::enabled;
    using SoundManager::lastPodkladChannel;
    using SoundManager::podkladCounter;

    std::vector<std::string> loaded;
    int allLoadedCalls = 0;
};

class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        backend = std::make_shared<FakeSoundBackend>();
        // Each fake sound gets a default length of 60000; the footstep test waits 61 s to see a
        // looped sound still playing after that.
        backend->setDefaultLength(60000);
        platform::AudioEngine::instance().setBackend(backend);
        manager = std::make_shared<TestSoundManager>();
        manager->init();
        // The static callback is installed after init, so it receives only reports from loads that
        // the test itself starts.
        SoundManager::loaderSoundLoadedHandler = [this](int index) { reports.push_back(index); };
    }

    void TearDown() override {
        // Cleared first, because the static handler captures this fixture and would otherwise
        // outlive it.
        SoundManager::loaderSoundLoadedHandler = nullptr;
        manager.reset();
        Player::reset();
        platform::AudioEngine::instance().setBackend(nullptr);
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            Player::instance().tick();
    }
    static void seconds(double s) {
        // Stops a billionth of a second short so that rounding in the summed frame times cannot
        // add an extra tick; at 25 ticks per second, seconds(1) runs 25 ticks.
        const double end = Player::instance().time() + s - 1e-9;
        while (Player::instance().time() < end)
            Player::instance().tick();
    }

    // Queues the scene indexes as the loader does and lets every file arrive.
    void loadScenes(const std::vector<int>& indexes) {
        for (int index : indexes)
            manager->cacheSounds(index);
        // Loading must be enabled before doLoad; after that each tick completes one file, so 100
        // ticks cover every queue used here, and an empty isLoadingFileName means the loader is
        // idle.
        manager->isLoadingEnabled = true;
        manager->doLoad();
        for (int i = 0; i < 100 && !manager->isLoadingFileName.empty(); ++i)
            Player::instance().tick();
        ASSERT_TRUE(manager->isLoadingFileName.empty());
    }

    // Returns the volume actually applied to the channel's sound, whereas getVolume returns the
    // recorded factor.
    double channelVolume(int channel) const { return manager->channels.at(channel)->volume(); }

    std::shared_ptr<FakeSoundBackend> backend;
    std::shared_ptr<TestSoundManager> manager;
    std::vector<int> reports;
};

// ---- Loading and per-scene caching ----

TEST_F(SoundManagerTest, ConstructionHalvesTheGlobalVolume) {
    // Constructing a manager sets the global mixer to half volume; the world volume starts at 1
    // and both scene indexes at -1.
    EXPECT_DOUBLE_EQ(platform::SoundMixer::soundTransform().volume(), 0.5);
    EXPECT_DOUBLE_EQ(manager->worldVolume, 1);
    EXPECT_EQ(manager->sceneIndex, -1);
    EXPECT_EQ(manager->lastSceneIndex, -1);
}

TEST_F(SoundManagerTest, LoadsQueuedFilesOneAtATimeInOrderAndReportsOnce) {
    LogCapture log;
    manager->cacheSounds(0);
    manager->cacheSounds(1);
    // The four core entries of scene 0 plus the three of scene 1.
    EXPECT_EQ(manager->queue.size(), 7u);
    EXPECT_FALSE(manager->allLoaded());
    EXPECT_TRUE(backend->requests().empty()) << "queueing loads nothing";

    manager->doLoad();
    EXPECT_EQ(manager->isLoadingFileName, "juchu");
    // While a file is in flight, a second doLoad requests nothing more.
    manager->doLoad();  // busy: asks for nothing more
    std::vector<std::string> expected = {
        "data/sound/core/juchu.mp3",        "data/sound/core/chozeni.mp3",
        "data/sound/core/behani_tissi.mp3", "data/sound/core/behani_hlasite.mp3",
        "data/sound/01/01hudba.mp3",        "data/sound/01/09vetev_cinkani.mp3",
        "data/sound/01/01ptak.mp3"};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(reports.empty());
        ticks(1);
        ASSERT_EQ(backend->requests().size(), i + 1) << "one file per tick, each after the previous";
        EXPECT_EQ(backend->requests()[i], expected[i]);
        // Scene 0 is done once the first entry of scene 1 is taken, as its last file arrives.
        EXPECT_EQ(manager->isSceneLoaded(0), i >= 3) << i;
    }
    // Only one report arrives, after the seventh file, and it carries the index of the last scene
    // taken.
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_TRUE(manager->allLoaded());
    EXPECT_TRUE(manager->isSceneLoaded(1));
    EXPECT_EQ(manager->loaded, (std::vector<std::string>{"juchu", "chozeni", "behani_tissi", "behani_hlasite",
                                                         "hudba", "scene09vetev_cinkani", "ptak"}));
    EXPECT_EQ(manager->loadedSoundNames, manager->loaded);
    EXPECT_EQ(manager->loadedSoundIndices.size(), 7u);
    EXPECT_EQ(manager->loadedSoundNamesAssoc.at("ptak"), 1);
    EXPECT_EQ(manager->sounds.at("scene09vetev_cinkani")->bytesLoaded(),
              manager->sounds.at("scene09vetev_cinkani")->bytesTotal());
    EXPECT_TRUE(manager->queue.empty());
    EXPECT_TRUE(log.contains("cacheSounds:0"));
    EXPECT_TRUE(log.contains("cacheSounds:1"));
    EXPECT_EQ(log.lines().back(), "SoundManager all loaded sceneIndex:1");
    // Further ticks with an empty, idle queue report nothing more.
    ticks(3);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SoundManagerTest, SharedSoundOfTwoScenesIsReadOnce) {
    loadScenes({0, 3});
    const auto& requests = backend->requests();
    // juchu is in both scene lists but is requested once, so scene 3 only adds voda.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "data/sound/core/juchu.mp3"), 1);
    EXPECT_EQ(requests.back(), "data/sound/01/03voda.mp3");
    EXPECT_TRUE(manager->isSceneLoaded(3));
    EXPECT_EQ(reports, std::vector<int>{3});
}

TEST_F(SoundManagerTest, EmptyListMarksTheSceneAndAnIdleEmptyQueueReportsAtOnce) {
    LogCapture log;
    // An empty list logs its line and marks the scene loaded without queueing anything.
    manager->cacheSounds(2);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"cacheSounds:2"});
    EXPECT_TRUE(manager->isSceneLoaded(2));
    EXPECT_TRUE(manager->queue.empty());

    // With an idle, empty queue, doLoad reports inside the call; the index is -1 because no scene
    // entry was ever taken.
    manager->doLoad();
    EXPECT_EQ(reports, std::vector<int>{-1}) << "reported inside the call, with the last index taken";
    EXPECT_TRUE(manager->allLoaded());
    EXPECT_EQ(manager->allLoadedCalls, 1);
    EXPECT_EQ(log.lines().back(), "SoundManager all loaded sceneIndex:-1");

    SoundManager::loaderSoundLoadedHandler = nullptr;
    manager->doLoad();  // nobody listening: still fine
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SoundManagerTest, FailedFileIsLoggedSkippedAndTheQueueGoesOn) {
    // Only this path fails, so scene 1 still gets hudba and ptak, and the single report still
    // names scene 1.
    backend->setFailing("data/sound/01/09vetev_cinkani.mp3");
    LogCapture log;
    loadScenes({1});
    EXPECT_TRUE(log.contains("S load error:scene09vetev_cinkani"));
    EXPECT_EQ(backend->requests().back(), "data/sound/01/01ptak.mp3");
    EXPECT_EQ(manager->loadedSoundNames, (std::vector<std::string>{"hudba", "ptak"}));
    EXPECT_EQ(manager->loaded, (std::vector<std::string>{"hudba", "ptak"}));
    EXPECT_TRUE(manager->sounds.count("scene09vetev_cinkani")) << "its empty sound stays";
    EXPECT_EQ(reports, std::vector<int>{1});
}

TEST_F(SoundManagerTest, DecacheWhileLoadingReleasesLoadedSoundsAndSkipsWaitingEntries) {
    manager->cacheSounds(1);
    manager->cacheSounds(3);
    manager->doLoad();
    ticks(1);  // hudba is in, scene09vetev_cinkani is loading, ptak waits
    ASSERT_EQ(manager->isLoadingSoundName, "scene09vetev_cinkani");

    LogCapture log;
    // Decaching scene 1 releases hudba and marks the scene unloaded while a file is in flight; the
    // waiting ptak is skipped when its turn comes, and juchu and voda of scene 3 still load.
    manager->decacheSounds(1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"decacheSounds:1"});
    EXPECT_FALSE(manager->sounds.count("hudba"));
    EXPECT_TRUE(manager->loadedSoundNames.empty());
    EXPECT_FALSE(manager->loadedSoundNamesAssoc.count("hudba"));
    EXPECT_FALSE(manager->isSceneLoaded(1));

    for (int i = 0; i < 20 && !manager->isLoadingFileName.empty(); ++i)
        ticks(1);
    EXPECT_EQ(backend->requests(),
              (std::vector<std::string>{"data/sound/01/01hudba.mp3", "data/sound/01/09vetev_cinkani.mp3",
                                        "data/sound/core/juchu.mp3", "data/sound/01/03voda.mp3"}))
        << "ptak was skipped";
    EXPECT_EQ(manager->loadedSoundNames, (std::vector<std::string>{"scene09vetev_cinkani", "juchu", "voda"}))
        << "the file in flight still arrives";
    // The report names scene 3, the last scene taken.
    EXPECT_EQ(reports, std::vector<int>{3});
}

TEST_F(SoundManagerTest, DecacheReleasesEveryMatchingPositionIncludingAdjacentOnes) {
    // Builds the loaded tables by hand, with ptak in two adjacent positions, so both neighbours
    // must be released.
    for (const char* name : {"ptak", "ptak", "juchu", "hudba"}) {
        manager->sounds[name] = std::make_shared<platform::Sound>();
        manager->loadedSoundNames.push_back(name);
        manager->loadedSoundIndices.push_back(manager->sounds[name]);
        manager->loadedSoundNamesAssoc[name] = 1;
    }
    // Scene 1's keys are hudba, scene09vetev_cinkani and ptak; both ptak positions and hudba are
    // removed, which leaves juchu alone in both parallel lists.
    manager->decacheSounds(1);
    EXPECT_EQ(manager->loadedSoundNames, std::vector<std::string>{"juchu"});
    EXPECT_EQ(manager->loadedSoundIndices.size(), 1u);
    EXPECT_EQ(manager->loadedSoundIndices[0], manager->sounds.at("juchu"));
}

TEST_F(SoundManagerTest, DecacheAllSounds) {
    LogCapture log;
    manager->cacheSounds(2);
    // With nothing loaded, decacheAllSounds writes no line and leaves the scene states alone, so
    // the only line is cacheSounds:2.
    manager->decacheAllSounds();
    EXPECT_TRUE(log.lines().size() == 1) << "nothing loaded: no line";
    EXPECT_TRUE(manager->isSceneLoaded(2)) << "nothing loaded: the scene states stay";

    loadScenes({1});
    log.clear();
    manager->decacheAllSounds();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DECACHE ALL sounds.length length:0"});
    EXPECT_TRUE(manager->loadedSoundNames.empty());
    EXPECT_TRUE(manager->loadedSoundIndices.empty());
    EXPECT_TRUE(manager->loadedSoundNamesAssoc.empty());
    EXPECT_TRUE(manager->sounds.empty());
    EXPECT_FALSE(manager->isSceneLoaded(1));
    EXPECT_FALSE(manager->isSceneLoaded(2));
}

TEST_F(SoundManagerTest, DecacheAllStopsAtASoundMissingFromTheTable) {
    loadScenes({1});
    // hudba is released first; the walk then reaches the missing scene09vetev_cinkani, logs an
    // error and stops, so that key and ptak stay listed.
    manager->sounds.erase("scene09vetev_cinkani");
    LogCapture log;
    manager->decacheAllSounds();
    EXPECT_EQ(log.lines().back(), "ERROR decacheSounds:0");
    EXPECT_EQ(manager->loadedSoundNames, (std::vector<std::string>{"scene09vetev_cinkani", "ptak"}));
    EXPECT_TRUE(manager->isSceneLoaded(1)) << "the scene states stay as they were";
}

TEST_F(SoundManagerTest, InitLoaderReleasesWhatWasLoaded) {
    loadScenes({0});
    // initLoader releases every loaded sound, empties the queue and sets the scene index back to
    // -1.
    manager->initLoader();
    EXPECT_TRUE(manager->loadedSoundNames.empty());
    EXPECT_TRUE(manager->queue.empty());
    EXPECT_EQ(manager->sceneIndex, -1);
    EXPECT_FALSE(manager->isSceneLoaded(0));
}

// ---- Channels, playback and fades ----

class SoundPlaybackTest : public SoundManagerTest {
  protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        // Every playback test starts with scenes 0, 1 and 3 loaded, so any key from those lists
        // can be played.
        loadScenes({0, 1, 3});
    }
};

TEST_F(SoundPlaybackTest, PlaySoundStartsAtTheWorldVolumeAndReplacesTheChannel) {
    // The applied volume is the world volume times the channel's factor, which playSound sets to
    // 1: 1 × 1 here and 0.4 × 1 below.
    manager->playSound("hudba", 3, 1000);
    ASSERT_TRUE(manager->hasChannel(3));
    const auto first = manager->channels.at(3);
    EXPECT_EQ(manager->channelsPlaying.at(3), "hudba");
    EXPECT_DOUBLE_EQ(manager->getVolume(3), 1);
    EXPECT_DOUBLE_EQ(first->volume(), 1);
    EXPECT_TRUE(first->playing());

    manager->worldVolume = 0.4;
    // playMusic on a busy channel stops the old sound and puts a new sound object in its place.
    manager->playMusic("ptak", 3);
    EXPECT_FALSE(first->playing()) << "the old sound is stopped";
    EXPECT_NE(manager->channels.at(3), first);
    EXPECT_DOUBLE_EQ(channelVolume(3), 0.4);
    EXPECT_EQ(manager->channelsPlaying.at(3), "ptak");

    // While a story clip runs, the factor is still recorded as 1 but the applied volume is 0.
    manager->isPlayingMytologie = true;
    manager->playSound("voda", 4);
    EXPECT_DOUBLE_EQ(channelVolume(4), 0) << "silent while the story clip runs";
    EXPECT_DOUBLE_EQ(manager->getVolume(4), 1);
}

TEST_F(SoundPlaybackTest, PlaySoundWithAnUnknownNameStopsTheOldSoundAndKeepsItsEntries) {
    manager->playSound("hudba", 5);
    const auto old = manager->channels.at(5);
    // An unknown key stops the channel's sound but leaves that sound object and its name in place.
    manager->playSound("no-such-sound", 5);
    EXPECT_EQ(manager->channels.at(5), old);
    EXPECT_FALSE(old->playing());
    EXPECT_EQ(manager->channelsPlaying.at(5), "hudba");
}

TEST_F(SoundPlaybackTest, DisabledManagerDoesNotStartAnything) {
    // None of the four start calls creates a channel or a volume entry while the manager is
    // disabled.
    manager->enabled = false;
    manager->playSound("hudba", 2);
    manager->playMusic("hudba", 2);
    manager->fadeInSound(1, "hudba", 2);
    manager->fadeInMusic(1, "hudba", 2);
    EXPECT_FALSE(manager->hasChannel(2));
    EXPECT_FALSE(manager->mVolumes.count(2));
}

TEST_F(SoundPlaybackTest, PlaySoundKillsARunningFadeOut) {
    manager->playSound("hudba", 6);
    const auto old = manager->channels.at(6);
    // The fade is cut off after three ticks by a new sound on the same channel, and that must also
    // remove the tween from the old sound.
    manager->fadeOutMusic(0.4, 6);
    ticks(3);
    manager->playSound("ptak", 6);
    EXPECT_FALSE(old->playing());
    EXPECT_TRUE(platform::TweenMax::getTweensOf(old).empty());
    seconds(1);
    ASSERT_TRUE(manager->hasChannel(6)) << "the killed fade never hard-stops";
    EXPECT_TRUE(manager->channels.at(6)->playing());
    EXPECT_DOUBLE_EQ(channelVolume(6), 1);
}

TEST_F(SoundPlaybackTest, FadeOutMusicHardStopFreesTheChannelAtTheEnd) {
    manager->playSound("hudba", 7);
    const auto playing = manager->channels.at(7);
    // With a hard stop, the recorded factor drops to 0 at once while the sound fades over 0.4 s;
    // at 0.2 s its volume is between 0 and 1, and after 0.45 s the channel and its name are gone.
    manager->fadeOutMusic(0.4, 7, true);
    EXPECT_DOUBLE_EQ(manager->getVolume(7), 0);
    seconds(0.2);
    EXPECT_TRUE(manager->hasChannel(7));
    EXPECT_GT(playing->volume(), 0);
    EXPECT_LT(playing->volume(), 1);
    seconds(0.25);
    EXPECT_FALSE(manager->hasChannel(7));
    EXPECT_FALSE(manager->channelsPlaying.count(7));
    EXPECT_FALSE(playing->playing());
}

TEST_F(SoundPlaybackTest, FadeOutMusicWithoutHardStopLeavesTheChannelBusyAtZero) {
    manager->playSound("hudba", 7);
    // Without a hard stop, the sound keeps playing at volume 0 and keeps the channel.
    manager->fadeOutMusic(0.4, 7, false);
    seconds(1);
    ASSERT_TRUE(manager->hasChannel(7));
    EXPECT_DOUBLE_EQ(manager->getVolume(7), 0);
    EXPECT_DOUBLE_EQ(channelVolume(7), 0);
    EXPECT_TRUE(manager->channels.at(7)->playing());
}

TEST_F(SoundPlaybackTest, FadeInSoundFromSilenceOrFromWhereTheChannelIs) {
    manager->worldVolume = 0.5;
    // World volume 0.5 times target 0.8 gives a final applied volume of 0.4, reached after the 1 s
    // fade from 0.
    manager->fadeInSound(1, "hudba", 8, 1000, false, 0.8);
    ASSERT_TRUE(manager->hasChannel(8));
    const auto first = manager->channels.at(8);
    EXPECT_DOUBLE_EQ(first->volume(), 0);
    EXPECT_DOUBLE_EQ(manager->getVolume(8), 0.8);
    seconds(1);
    EXPECT_DOUBLE_EQ(first->volume(), 0.4);

    // With continue set on a busy channel, the running sound stays and only the target changes:
    // 0.5 × 0.2 = 0.1.
    manager->fadeInSound(1, "ptak", 8, 0, true, 0.2);  // continue: same sound, new target
    EXPECT_EQ(manager->channels.at(8), first);
    EXPECT_EQ(manager->channelsPlaying.at(8), "hudba");
    ticks(1);
    EXPECT_LT(first->volume(), 0.4);
    EXPECT_GT(first->volume(), 0.1);
    seconds(1);
    EXPECT_DOUBLE_EQ(first->volume(), 0.1);

    // Without continue, the old sound stops and the new one starts from silence.
    manager->fadeInSound(1, "ptak", 8);  // restart from the beginning
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(manager->channelsPlaying.at(8), "ptak");
    EXPECT_DOUBLE_EQ(channelVolume(8), 0);
}

TEST_F(SoundPlaybackTest, FadeInMusicStartsAtItsStartTimeAndReportsAFailedRestart) {
    LogCapture log;
    // An unknown key on a free channel fails quietly and writes no log line.
    manager->fadeInMusic(0.5, "no-such-sound", 9);
    EXPECT_FALSE(manager->hasChannel(9));
    EXPECT_FALSE(log.contains("ps not")) << "a failed start on a free channel writes nothing";

    // A start time of 3000 ms gives a position of 3, since getPosition returns seconds.
    manager->fadeInMusic(0.5, "hudba", 9, 1000, false, 3000);
    EXPECT_DOUBLE_EQ(manager->getPosition(9), 3);
    seconds(0.5);
    EXPECT_DOUBLE_EQ(channelVolume(9), 1);

    // The same failure on a busy channel writes a line containing ps not.
    manager->fadeInMusic(0.5, "no-such-sound", 9);
    EXPECT_TRUE(log.contains("ps not"));
}

TEST_F(SoundPlaybackTest, FadeToTweensThePanOnlyWhenOneIsGiven) {
    manager->playSound("hudba", 10);
    // A non-zero pan is tweened along with the volume; a pan of 0 counts as none given, so channel
    // 11 keeps 0.3.
    manager->fadeTo(0.5, 10, 0.5, -1);
    seconds(0.5);
    EXPECT_DOUBLE_EQ(channelVolume(10), 0.5);
    EXPECT_DOUBLE_EQ(manager->channels.at(10)->pan(), -1);

    manager->playSound("ptak", 11);
    manager->channels.at(11)->setPan(0.3);
    manager->fadeTo(0.5, 11, 0.25, 0);
    seconds(0.5);
    EXPECT_DOUBLE_EQ(channelVolume(11), 0.25);
    EXPECT_DOUBLE_EQ(manager->channels.at(11)->pan(), 0.3);

    // While a story clip runs, fadeTo and setVolume record their target factors but leave the
    // applied volumes unchanged.
    manager->isPlayingMytologie = true;
    manager->fadeTo(0.5, 11, 0.9);
    manager->setVolume(10, 0.7);
    seconds(0.5);
    EXPECT_DOUBLE_EQ(manager->getVolume(11), 0.9) << "recorded";
    EXPECT_DOUBLE_EQ(channelVolume(11), 0.25) << "not applied";
    EXPECT_DOUBLE_EQ(manager->getVolume(10), 0.7);
    EXPECT_DOUBLE_EQ(channelVolume(10), 0.5);
}

TEST_F(SoundPlaybackTest, WorldVolumeFadesChannelsUpTo18AndKeepsTheirFactors) {
    manager->playSound("hudba", 0);
    manager->playSound("ptak", 3);
    // Factors are kept apart from the world volume, so channel 3 returns to 1 × 0.5 after the
    // world fades to 0 and back.
    manager->setVolume(3, 0.5);
    manager->playSound("voda", 18);
    manager->playSound("juchu", 19);
    manager->setVolume(19, 0.6);

    // Channels 0 to 18 follow the world fade, while channel 19 keeps its own 0.6.
    manager->fadeWorldVolume(1, 0);
    seconds(1);
    EXPECT_DOUBLE_EQ(channelVolume(0), 0);
    EXPECT_DOUBLE_EQ(channelVolume(3), 0);
    EXPECT_DOUBLE_EQ(channelVolume(18), 0);
    EXPECT_DOUBLE_EQ(channelVolume(19), 0.6) << "outside the world volume";
    EXPECT_DOUBLE_EQ(manager->getVolume(3), 0.5);

    manager->fadeWorldVolume(1, 1);
    seconds(1);
    EXPECT_DOUBLE_EQ(channelVolume(0), 1);
    EXPECT_DOUBLE_EQ(channelVolume(3), 0.5);
    EXPECT_DOUBLE_EQ(channelVolume(18), 1);
    EXPECT_DOUBLE_EQ(channelVolume(19), 0.6);
}

TEST_F(SoundPlaybackTest, AlbumAndStoryClipSetTheWorldVolumeOverTwoSeconds) {
    manager->playSound("hudba", 1);
    // addMytologie sets the world volume to 0 at once while the applied volumes fade over 2 s;
    // removeMytologie brings the channel back over 2 s to 0.4 with its factor of 1.
    manager->addMytologie();
    EXPECT_DOUBLE_EQ(manager->worldVolume, 0);
    seconds(1);
    EXPECT_GT(channelVolume(1), 0);
    seconds(1);
    EXPECT_DOUBLE_EQ(channelVolume(1), 0);
    manager->removeMytologie();
    seconds(2);
    EXPECT_DOUBLE_EQ(channelVolume(1), 0.4);
}

TEST_F(SoundPlaybackTest, ChannelQueries) {
    // A free channel returns -1 for volume and position, and setVolume, stopChannel, fadeTo and
    // fadeOutMusic leave it without any entry.
    EXPECT_DOUBLE_EQ(manager->getVolume(12), -1);
    EXPECT_DOUBLE_EQ(manager->getPosition(12), -1);
    EXPECT_FALSE(manager->hasChannelVolume(12, -1));
    manager->setVolume(12, 0.5);
    manager->stopChannel(12);
    manager->fadeTo(1, 12, 0.5);
    manager->fadeOutMusic(1, 12);
    EXPECT_FALSE(manager->hasChannel(12));
    EXPECT_FALSE(manager->mVolumes.count(12)) << "a free channel is left alone";

    // Starting at 2500 ms gives 2.5 s, and five ticks at 25 per second add 0.2 s.
    manager->playSound("hudba", 12, 0, 2500);
    EXPECT_DOUBLE_EQ(manager->getPosition(12), 2.5);
    ticks(5);
    EXPECT_DOUBLE_EQ(manager->getPosition(12), 2.7);
    manager->setVolume(12, 0.3);
    EXPECT_TRUE(manager->hasChannelVolume(12, 0.3));
    EXPECT_FALSE(manager->hasChannelVolume(12, 0.4));
    EXPECT_DOUBLE_EQ(channelVolume(12), 0.3);

    // The music table must hold the name under its key for the default check to match.
    manager->music["hudba"] = "hudba";
    EXPECT_TRUE(manager->hasChannelPlaying(12, "hudba"));
    EXPECT_FALSE(manager->hasChannelPlaying(12, "ptak"));
    EXPECT_FALSE(manager->hasChannelPlaying(12, "hudba", "sounds")) << "a name never equals a sound object";
    EXPECT_FALSE(manager->hasChannelPlaying(13, "hudba"));

    const auto playing = manager->channels.at(12);
    // stopChannel ends the sound, kills its running fade, frees the channel and records a factor
    // of 0, but keeps the name.
    manager->fadeTo(1, 12, 1);
    manager->stopChannel(12);
    EXPECT_FALSE(manager->hasChannel(12));
    EXPECT_FALSE(playing->playing());
    EXPECT_TRUE(platform::TweenMax::getTweensOf(playing).empty());
    EXPECT_DOUBLE_EQ(manager->mVolumes.at(12), 0);
    EXPECT_EQ(manager->channelsPlaying.at(12), "hudba") << "the name stays";
}

TEST_F(SoundPlaybackTest, FadeOutAllEndsEveryChannelAndResets) {
    for (int channel : {0, 7, 16, 19, 20})
        manager->playSound("hudba", channel, 1000);
    // fadeOutAll resets podkladCounter, lastPodkladChannel and _loopedMusic at once, then fades
    // every channel up to 20 out to a hard stop within 0.5 s.
    manager->podkladCounter = 5;
    manager->lastPodkladChannel = 3;
    manager->_loopedMusic = false;
    manager->fadeOutAll(0.5);
    EXPECT_EQ(manager->podkladCounter, 0);
    EXPECT_EQ(manager->lastPodkladChannel, 0);
    EXPECT_TRUE(manager->_loopedMusic);
    seconds(0.5);
    for (int channel = 0; channel <= 20; ++channel)
        EXPECT_FALSE(manager->hasChannel(channel)) << channel;
    EXPECT_EQ(platform::AudioEngine::instance().playingCount(), 0u);
}

TEST_F(SoundPlaybackTest, FootstepsOnChannel16) {
    manager->worldVolume = 0.5;
    // Mode 1 with a 30-tick delay starts behani_tissi on the 30th tick with a factor of 0.4, so
    // the applied volume is 0.5 × 0.4 = 0.2.
    manager->chozeni(1, 30);
    ticks(29);
    EXPECT_FALSE(manager->hasChannel(16));
    ticks(1);
    ASSERT_TRUE(manager->hasChannel(16));
    EXPECT_EQ(manager->channelsPlaying.at(16), "behani_tissi");
    EXPECT_DOUBLE_EQ(manager->getVolume(16), 0.4);
    EXPECT_DOUBLE_EQ(channelVolume(16), 0.2);
    seconds(61);
    EXPECT_TRUE(manager->channels.at(16)->playing()) << "looped";

    // Mode 3 fades the steps to 0 within 0.2 s but keeps them playing.
    manager->chozeni(3);
    seconds(0.2);
    ASSERT_TRUE(manager->hasChannel(16)) << "steps fade out but keep running silently";
    EXPECT_DOUBLE_EQ(channelVolume(16), 0);
    EXPECT_TRUE(manager->channels.at(16)->playing());

    // Mode 0 with no delay puts chozeni on the channel at once, at the same 0.2.
    manager->chozeni(0);
    EXPECT_EQ(manager->channelsPlaying.at(16), "chozeni");
    EXPECT_DOUBLE_EQ(channelVolume(16), 0.2);
    // Mode 2 switches to behani_hlasite after one tick.
    manager->chozeni(2, 1);
    ticks(1);
    EXPECT_EQ(manager->channelsPlaying.at(16), "behani_hlasite");
    const auto steps = manager->channels.at(16);
    // Mode 7 leaves the volume at 0.2, and mode 3 with a delay of 5 waits: after 4 ticks the
    // volume is still 0.2, and 0.25 s later it is 0.
    manager->chozeni(7);
    manager->chozeni(3, 5);
    ticks(4);
    EXPECT_DOUBLE_EQ(steps->volume(), 0.2);
    seconds(0.25);
    EXPECT_DOUBLE_EQ(steps->volume(), 0);
}

TEST_F(SoundPlaybackTest, FootstepsFadeOutOnAFreeChannelDoesNothing) {
    // Fading out steps that never started creates neither channel 16 nor a volume entry.
    manager->chozeni(3);
    ticks(10);
    EXPECT_FALSE(manager->hasChannel(16));
    EXPECT_FALSE(manager->mVolumes.count(16));
}

TEST_F(SoundPlaybackTest, StoryClipSoundStopsWhatTheChannelHeld) {
    manager->playSound("hudba", 19);
    const auto old = manager->channels.at(19);
    // A pending fade-out, a zero world volume and a disabled manager are all set up to show that
    // playMytologieSound ignores each of them.
    manager->fadeOutMusic(0.5, 19);
    manager->worldVolume = 0;
    manager->enabled = false;

    // The clip plays at full volume on a new sound object and writes neither channelsPlaying nor
    // mVolumes.
    manager->playMytologieSound("ptak", 19, 1000);
    EXPECT_FALSE(old->playing()) << "the old sound can no longer play on out of reach";
    const auto clip = manager->channels.at(19);
    EXPECT_NE(clip, old);
    EXPECT_DOUBLE_EQ(clip->volume(), 1);
    EXPECT_EQ(manager->channelsPlaying.at(19), "hudba") << "bookkeeping is not written";
    EXPECT_DOUBLE_EQ(manager->mVolumes.at(19), 0);

    seconds(1);
    EXPECT_TRUE(clip->playing()) << "the old channel's fade-out does not stop the new sound";
    EXPECT_EQ(manager->channels.at(19), clip);

    manager->playMytologieSound("voda", 20);
    EXPECT_TRUE(manager->channels.at(20)->playing());
    // An unknown key throws NullReferenceError, where playSound fails quietly.
    EXPECT_THROW(manager->playMytologieSound("no-such-sound", 20), platform::NullReferenceError);
}

}  // namespace
}  // namespace verdigrove::core
