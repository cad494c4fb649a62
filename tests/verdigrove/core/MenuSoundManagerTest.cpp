/*
 * Tests MenuSoundManager on its own against a fake sound backend that records each requested file
 * and can be made to fail, stepping the player so loads and volume tweens run. The manager loads
 * one file per step from a queue: the menu music and the jingle at init, then card sounds on
 * demand, each at most once until released. The tests check the card table against the world
 * model, load failures and retries, and fades on single channels and across channels 8 to 15. They
 * also check the release of card sounds, which keeps the menu's own two.
 */
#include "verdigrove/core/MenuSoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/runtime/Player.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/VolumePlugin.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {
namespace {

using platform::FakeSoundBackend;
using platform::Player;

class MenuSoundManagerTest : public ::testing::Test {
  protected:
    // Each test gets a fresh player, the volume tween plugin, a new backend and a new manager
    // singleton.
    void SetUp() override {
        Player::reset();
        platform::TweenPlugin::activate<platform::VolumePlugin>();
        backend = std::make_shared<FakeSoundBackend>();
        backend->setDefaultLength(60000);
        platform::AudioEngine::instance().setBackend(backend);
        MenuSoundManager::resetInstance();
        manager = MenuSoundManager::instance();
    }

    // The test's own pointer is dropped before the singleton is reset, and pending tweens are
    // killed before the player is reset so none of them runs afterwards.
    void TearDown() override {
        manager.reset();
        MenuSoundManager::resetInstance();
        platform::TweenMax::killAll();
        Player::reset();
        platform::AudioEngine::instance().setBackend(nullptr);
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            Player::instance().tick();
    }

    // Starts the menu's loading and lets both sounds arrive.
    void initAndLoad() {
        // The two init sounds arrive one per step, so 3 steps leave nothing loading.
        manager->init();
        ticks(3);
        ASSERT_TRUE(manager->isLoadingFileName.empty());
    }

    // Counts log lines that match exactly.
    size_t count(const std::string& line) const {
        return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line));
    }

    // Counts how often the backend was asked for this file.
    size_t requests(const std::string& url) const {
        return static_cast<size_t>(std::count(backend->requests().begin(), backend->requests().end(), url));
    }

    std::shared_ptr<FakeSoundBackend> backend;
    std::shared_ptr<MenuSoundManager> manager;
    platform::LogCapture log;
};

TEST_F(MenuSoundManagerTest, TheCardTableNamesTheAlbumsCardsEachByItself) {
    // The table has 123 cards, each mapped to a pair holding its own name twice; every name is a
    // world-model card key that is not a flag.
    EXPECT_EQ(manager->cards.size(), 123u);
    EXPECT_EQ(MenuSoundManager::cardNames().size(), 123u);
    EXPECT_EQ(MenuSoundManager::cardNames().front(), "vtak");
    EXPECT_EQ(MenuSoundManager::cardNames().back(), "strazce6");
    for (const auto& [name, entry] : manager->cards)
        EXPECT_EQ(entry, (std::vector<std::string>{name, name}));
    // The same names as the world model's card keys.
    std::set<std::string> keys;
    for (std::string_view key : WorldModel::cardKeys())
        if (!WorldModel::isCardFlag(key)) keys.emplace(key);
    for (const std::string& name : MenuSoundManager::cardNames())
        EXPECT_TRUE(keys.count(name)) << name;
    EXPECT_EQ(manager->prefixCore, "data/sound/core/");
    EXPECT_EQ(manager->prefixSounds, "data/sound/cards/");
    EXPECT_EQ(manager->extension, ".mp3");
}

TEST_F(MenuSoundManagerTest, InitLoadsTheMusicThenTheJingleOneAtATime) {
    // Before any step the channel index is 8 and the music is the sound in flight; each step then
    // requests exactly one file.
    manager->init();
    EXPECT_EQ(manager->channelIndex, 8);
    EXPECT_EQ(manager->isLoadingSoundName, "menu");
    ticks(1);
    ASSERT_EQ(backend->requests().size(), 1u);
    EXPECT_EQ(backend->requests()[0], "data/sound/core/menu.mp3");
    EXPECT_EQ(manager->isLoadingSoundName, "zisk_karty");
    ticks(1);
    ASSERT_EQ(backend->requests().size(), 2u);
    EXPECT_EQ(backend->requests()[1], "data/sound/core/zisk_karty.mp3");
    EXPECT_TRUE(manager->isLoadingFileName.empty());
    EXPECT_TRUE(manager->queue.empty());
    EXPECT_EQ(manager->loadedSoundNames, (std::vector<std::string>{"menu", "zisk_karty"}));
    EXPECT_EQ(count("MENU Sound loaded : menu"), 1u);
    EXPECT_EQ(count("MENU soundLoadedHandler name:zisk_karty allowCardSounds:false"), 1u);
    EXPECT_EQ(count("SoundManager all loaded sceneIndex:0"), 0u);  // nothing is reported
}

TEST_F(MenuSoundManagerTest, ACardSoundIsReadOnceAndNotPlayed) {
    initAndLoad();
    manager->loadCard("vtak");  // the chain is idle: it starts at once
    manager->loadCard("vtak");  // waits, then is dropped as loaded
    manager->loadCard("zaby");  // waits behind both
    // The entry being loaded stays in the queue along with the two waiting ones, giving 3.
    EXPECT_EQ(manager->queue.size(), 3u);
    ticks(3);
    EXPECT_EQ(requests("data/sound/cards/vtak.mp3"), 1u);
    EXPECT_EQ(requests("data/sound/cards/zaby.mp3"), 1u);
    EXPECT_TRUE(manager->queue.empty());
    EXPECT_EQ(manager->loadedSoundNamesAssoc.at("vtak"), 1);
    // Loading plays nothing: channel 12 stays free.
    EXPECT_FALSE(manager->hasChannel(12));
    // A card already loaded is not requested again.
    manager->loadCard("vtak");
    ticks(2);
    EXPECT_EQ(requests("data/sound/cards/vtak.mp3"), 1u);
}

TEST_F(MenuSoundManagerTest, AnUnknownCardThrowsAndQueuesNothing) {
    initAndLoad();
    // The unknown name is rejected before anything enters the queue.
    EXPECT_THROW(manager->loadCard("nosuchcard"), platform::ArgumentError);
    EXPECT_TRUE(manager->queue.empty());
}

TEST_F(MenuSoundManagerTest, AFailedCardIsLoggedSkippedAndTriedAgainLater) {
    initAndLoad();
    backend->setFailing("data/sound/cards/krab.mp3");
    manager->loadCard("krab");
    manager->loadCard("snek");
    ticks(3);
    // The failed card is logged and not marked loaded, while the next card still loads; once the
    // backend stops failing, the retry succeeds.
    EXPECT_EQ(count("S load error:krab"), 1u);
    EXPECT_EQ(manager->loadedSoundNamesAssoc.count("krab"), 0u);
    EXPECT_EQ(manager->loadedSoundNamesAssoc.at("snek"), 1);
    backend->setFailing("data/sound/cards/krab.mp3", false);
    manager->loadCard("krab");
    ticks(2);
    EXPECT_EQ(manager->loadedSoundNamesAssoc.at("krab"), 1);
}

TEST_F(MenuSoundManagerTest, TheCardFadeStopsAndFreesOnlyWithAHardStop) {
    initAndLoad();
    manager->loadCard("sova");
    ticks(2);
    manager->fadeOutCardSound(0.4, 12);  // a free channel: nothing at all
    EXPECT_EQ(manager->mVolumes.count(12), 0u);

    manager->playSound("sova", 12, 5);
    // Without a hard stop the fade sets the target volume to 0 at once. After 12 steps, past 0.4
    // s, the channel is still held at volume 0 with the card listed on it.
    manager->fadeOutCardSound(0.4, 12, false, "sova");
    EXPECT_DOUBLE_EQ(manager->mVolumes.at(12), 0);
    ticks(12);
    ASSERT_TRUE(manager->hasChannel(12));
    EXPECT_DOUBLE_EQ(manager->channels.at(12)->volume(), 0);
    EXPECT_EQ(manager->channelsPlaying.at(12), "sova");

    manager->playingChannels["sova"] = 12;
    manager->playingChannels["vtak"] = 12;
    manager->fadeOutCard("sova");  // 0.8 s, hard stop
    // 0.8 s is 19.2 steps: the channel still stands after 19 and is freed by 21. Only the faded
    // card's entry leaves playingChannels, even though vtak names the same channel.
    ticks(19);
    EXPECT_TRUE(manager->hasChannel(12));
    ticks(2);
    EXPECT_FALSE(manager->hasChannel(12));
    EXPECT_EQ(manager->channelsPlaying.count(12), 0u);
    EXPECT_EQ(manager->playingChannels.count("sova"), 0u);
    EXPECT_EQ(manager->playingChannels.count("vtak"), 1u);
}

TEST_F(MenuSoundManagerTest, AStepwiseFadeLowersChannels8To15ByATenthAndFreesThoseBelowZero) {
    initAndLoad();
    manager->loadCard("sova");
    ticks(2);
    manager->playSound("sova", 9);
    manager->setVolume(9, 0.05);
    manager->playSound("sova", 12);
    manager->setVolume(12, 0.5);
    manager->playSound("menu", 0);
    manager->playingChannels["sova"] = 12;
    // Each stepwise call takes 0.1 off channels 8 to 15 at once. Channel 9 at 0.05 drops below
    // zero and is freed, channel 12 goes from 0.5 to 0.4, channel 0 keeps 1, and playingChannels
    // is emptied.
    manager->fadeOutAllCards(false, true);
    EXPECT_FALSE(manager->hasChannel(9));
    EXPECT_TRUE(manager->playingChannels.empty());
    EXPECT_DOUBLE_EQ(manager->getVolume(12), 0.4);
    EXPECT_DOUBLE_EQ(manager->getVolume(0), 1);
    manager->fadeOutAllCards(false, true);
    // Floating-point subtraction leaves 0.3 inexact, hence the tolerance.
    EXPECT_NEAR(manager->getVolume(12), 0.3, 1e-9);
}

TEST_F(MenuSoundManagerTest, DecachingFreesTheCardSoundsAndKeepsTheMenusOwn) {
    initAndLoad();
    for (const char* card : {"sova", "vtak", "zaby"})
        manager->loadCard(card);
    ticks(4);
    manager->playSound("sova", 12);
    // With release asked for, the fade frees channel 12 within 13 steps, but the three cards stay
    // loaded until 16 steps, when only the menu's own two remain.
    manager->fadeOutAllCards(true);
    ticks(13);  // the 0.5 s fade, then 0.6 s in all to the release
    EXPECT_FALSE(manager->hasChannel(12));
    EXPECT_EQ(manager->loadedSoundNames.size(), 5u);
    ticks(3);
    EXPECT_EQ(manager->loadedSoundNames, (std::vector<std::string>{"menu", "zisk_karty"}));
    EXPECT_EQ(manager->loadedSoundIndices.size(), 2u);
    EXPECT_EQ(manager->sounds.count("sova"), 0u);
    EXPECT_EQ(manager->loadedSoundNamesAssoc.count("vtak"), 0u);
    // The jingle is still loaded and plays.
    manager->playSound("zisk_karty", 1);
    EXPECT_TRUE(manager->hasChannel(1));
    // A released card is read again when it is shown next.
    manager->loadCard("sova");
    ticks(2);
    // The second request shows the released card was read afresh.
    EXPECT_EQ(requests("data/sound/cards/sova.mp3"), 2u);
}

}  // namespace
}  // namespace verdigrove::core
