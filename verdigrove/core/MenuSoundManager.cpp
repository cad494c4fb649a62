/*
 * Loads and plays the menu's sounds from a single shared instance. The two core sounds, "menu" and
 * "zisk_karty", come from the core folder; every card sound comes from the cards folder. Files
 * load one at a time from a queue: init resets the state and starts the queue, and loadCard adds
 * one card and resumes it. Fades run as volume tweens on numbered channels and can free the
 * channel when they end. decacheCards drops every loaded sound except the two core ones.
 */
#include "verdigrove/core/MenuSoundManager.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"

namespace verdigrove::core {

namespace {

using platform::cat;

// Every log line of this file goes to the shared console.
void menuSoundLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Single card fades use channel 12; the stepped fade walks channels 8 through 15.
constexpr int CARD_CHANNEL = 12;
constexpr int FIRST_CARD_CHANNEL = 8;
constexpr int LAST_CARD_CHANNEL = 15;

}  // namespace

// Created on the first instance() call; the same object is returned until resetInstance clears it.
std::shared_ptr<MenuSoundManager> MenuSoundManager::_instance;

// Built once on first use. Each name is both the file name and the sound name.
const std::vector<std::string>& MenuSoundManager::cardNames() {
    static const std::vector<std::string> names = {
        "vtak",
        "hrusky",
        "jepice",
        "makovice",
        "ulita",
        "jezek",
        "pavouk",
        "cerv",
        "mura",
        "soukac",
        "vetvicka",
        "tresnak",
        "datlovec",
        "orchestrion",
        "hopik",
        "dzin",
        "parazit",
        "zlo",
        "zloun",
        "tykvovec",
        "bunky",
        "houby",
        "housenky",
        "jesterka",
        "kaktusak",
        "kolotoc",
        "mesic",
        "nosal",
        "santa",
        "sberac",
        "snek",
        "sova",
        "strasidylko",
        "strasilka",
        "vcela",
        "brouk",
        "hrusak",
        "kastany",
        "komar",
        "krab",
        "mrtvola",
        "ovce",
        "pavoukUstrihnuti",
        "pavoukVisi",
        "pidalka",
        "prasnitec",
        "rakInv",
        "rybar",
        "skakavec",
        "snekHru",
        "svetlonosi",
        "trampolin",
        "vysatec",
        "zaby",
        "zloVelke",
        "zrout",
        "cap",
        "doplnovac",
        "frankenstein",
        "hrac",
        "jedlik",
        "knez",
        "krabice",
        "kukacka",
        "kure",
        "larva",
        "mesto",
        "modla",
        "mravenec",
        "muraL4",
        "opilci",
        "saman",
        "sberatel",
        "skritci",
        "slepice",
        "snehulak",
        "snekKour",
        "spac",
        "tucnak",
        "ulBonsai",
        "vrtulnik",
        "zabaKour",
        "zahradnik",
        "zloBoss",
        "artefakty",
        "bojka",
        "brouci",
        "burak",
        "cervpac",
        "chameleon",
        "citron",
        "delostrelec",
        "divadlo",
        "dravec",
        "fazolek",
        "hlavoun",
        "hopsaci",
        "hrouda",
        "jazylka",
        "krava",
        "krotitel",
        "kyklop",
        "lampa",
        "malinovec",
        "meduza",
        "nosal5",
        "oresnik",
        "plostice",
        "ponorka",
        "pychlavci",
        "slahouny",
        "srnovec",
        "strazce",
        "vesmir",
        "zarivka",
        "zelvak",
        "zlo05",
        "zouzele",
        "chlupatice6",
        "had6",
        "hadak6",
        "krab6",
        "strazce6",
    };
    return names;
}

// Set 0 holds the two core sounds with the "core" argument, so doLoad picks prefixCore for them. A
// card such as "vtak" maps to {"vtak", "vtak"} and loads from "data/sound/cards/vtak.mp3".
MenuSoundManager::MenuSoundManager(SingletonLock) {
    prefixCore = "data/sound/core/";
    prefixSounds = "data/sound/cards/";
    extension = ".mp3";
    paths[0] = {{"menu", "menu", "core"}, {"zisk_karty", "zisk_karty", "core"}};
    for (const std::string& name : cardNames())
        cards[name] = {name, name};
}

std::shared_ptr<MenuSoundManager> MenuSoundManager::instance() {
    if (!_instance) _instance = std::make_shared<MenuSoundManager>(SingletonLock{});
    return _instance;
}

void MenuSoundManager::resetInstance() {
    _instance.reset();
}

void MenuSoundManager::cacheSounds(int index) {
    SoundManager::cacheSounds(index);
}

// Only logs the name and the card-sound flag.
void MenuSoundManager::soundLoadedHandler(const std::string& name) {
    menuSoundLog(cat("MENU soundLoadedHandler name:", name, " allowCardSounds:", allowCardSounds));
}

// A null model keeps the previous one. The channel counter restarts at 8, the first card channel.
// Set 0 is the core pair filled in the constructor.
void MenuSoundManager::init(const std::shared_ptr<LevelModel>& levelModel) {
    if (levelModel) model = levelModel;
    sounds.clear();
    playingChannels.clear();
    channelIndex = 8;
    resetVariables();
    initLoader();
    cacheSounds(0);
    doLoad();
}

// Starts a load only while no file is loading, so at most one load is outstanding.
void MenuSoundManager::doLoad() {
    // A loop rather than the chain calling itself: a long run of sounds already loaded is skipped
    // without growing the stack.
    while (isLoadingFileName.empty() && !queue.empty()) {
        const QueueEntry head = queue.front();
        isLoadingFileName = head.fileName;
        isLoadingSoundName = head.soundName;
        auto loaded = loadedSoundNamesAssoc.find(head.soundName);
        // A sound already marked loaded (value 1) is dropped from the queue, and the next entry is
        // tried.
        if (loaded != loadedSoundNamesAssoc.end() && loaded->second == 1) {
            queue.erase(queue.begin());
            isLoadingFileName.clear();
            isLoadingSoundName.clear();
            continue;
        }
        // Only entries whose optional argument is exactly "core" use the core folder; a missing
        // argument means the cards folder.
        const bool core = head.optionalArgument && *head.optionalArgument == "core";
        request.setUrl((core ? prefixCore : prefixSounds) + head.fileName + extension);
        // An existing Sound object under this name is reused; otherwise a new one is made.
        auto& sound = sounds[head.soundName];
        if (!sound) sound = std::make_shared<platform::Sound>();
        const auto loading = sound;
        addLoadListeners(*loading);
        loading->load(request);
        // After one load starts, the head entry stays queued and isLoadingFileName stays set, so
        // later doLoad calls do nothing until the loading state is cleared again.
        return;
    }
}

void MenuSoundManager::loadCompleteHandler(platform::Event& event) {
    menuSoundLog(cat("MENU Sound loaded : ", isLoadingSoundName));
    SoundManager::loadCompleteHandler(event);
}

// An unknown name, or an entry with fewer than two strings, throws ArgumentError. Otherwise the
// card is queued in set 0 with an empty argument, so it loads from the cards folder.
void MenuSoundManager::loadCard(const std::string& name) {
    auto it = cards.find(name);
    if (it == cards.end() || it->second.size() < 2)
        throw platform::ArgumentError(cat("MenuSoundManager loadCard: no such card: ", name));
    addToQueue(0, it->second[0], it->second[1], std::string());
    doLoad();
}

// Fades over 0.8 s on the card channel, then frees it and removes the name from playingChannels.
void MenuSoundManager::fadeOutCard(const std::string& name) {
    fadeOutCardSound(0.8, CARD_CHANNEL, true, name);
}

// Tweens are killed before the stop, so a fade still running cannot complete on a freed channel.
// The map entries are erased even when no sound is held.
void MenuSoundManager::freeChannel(int channel) {
    auto it = channels.find(channel);
    if (it != channels.end() && it->second) {
        platform::TweenMax::killTweensOf(it->second);
        it->second->stop();
    }
    channels.erase(channel);
    channelsPlaying.erase(channel);
}

// In step mode each call lowers each card channel by 0.1. A channel at 0.25 goes to 0.15, then
// 0.05; on the third call the value would be -0.05, so the channel is freed. Freeing any one
// channel clears the whole playingChannels list. Decaching waits 0.6 s, just past the 0.5 s fade.
void MenuSoundManager::fadeOutAllCards(bool decache, bool steps) {
    if (steps) {
        for (int channel = FIRST_CARD_CHANNEL; channel <= LAST_CARD_CHANNEL; ++channel) {
            if (!hasChannel(channel)) continue;
            const double volume = getVolume(channel) - 0.1;
            if (volume < 0) {
                freeChannel(channel);
                playingChannels.clear();
            } else {
                setVolume(channel, volume);
            }
        }
    } else {
        fadeOutCardSound(0.5, CARD_CHANNEL, true, "");
        playingChannels.clear();
    }
    if (decache)
        platform::TweenMax::delayedCall(0.6, platform::callback(this, &MenuSoundManager::decacheCards));
}

void MenuSoundManager::fadeOutCardSound(double fadeTime, int channel, bool hardStop,
                                        const std::string& name) {
    // Does nothing without the channel. Killing first lets a new fade replace a running one; the
    // stored volume becomes 0 at once, before the tween ends.
    if (!hasChannel(channel)) return;
    const auto playing = channels.at(channel);
    platform::TweenMax::killTweensOf(playing);
    mVolumes[channel] = 0;
    platform::TweenMax::to(playing, fadeTime,
                           platform::TweenVars().volume(0).onComplete(platform::callback(
                               this, &MenuSoundManager::fadeOutCardSoundComplete, channel, hardStop, name)));
}

// Without hardStop the channel stays, silent.
void MenuSoundManager::fadeOutCardSoundComplete(int channel, bool hardStop, const std::string& name) {
    if (!hardStop || !hasChannel(channel)) return;
    freeChannel(channel);
    if (!name.empty()) playingChannels.erase(name);
}

// i advances only past the two core sounds. Each erase shifts the next entry into position i.
// loadedSoundIndices runs parallel to loadedSoundNames. A partly loaded sound is closed and its
// listeners are removed.
void MenuSoundManager::decacheCards() {
    size_t i = 0;
    try {
        if (loadedSoundNames.empty()) return;
        while (i < loadedSoundNames.size()) {
            const std::string name = loadedSoundNames[i];
            if (name == "menu" || name == "zisk_karty") {
                ++i;
                continue;
            }
            if (i >= loadedSoundIndices.size()) throw platform::RangeError(cat("no sound object at ", i));
            auto& sound = platform::deref(loadedSoundIndices[i], "loaded sound");
            if (sound.bytesLoaded() < sound.bytesTotal()) {
                sound.close();
                removeLoadListeners(sound);
            }
            sounds.erase(name);
            loadedSoundNamesAssoc.erase(name);
            loadedSoundNames.erase(loadedSoundNames.begin() + static_cast<std::ptrdiff_t>(i));
            loadedSoundIndices.erase(loadedSoundIndices.begin() + static_cast<std::ptrdiff_t>(i));
        }
        playingChannels.clear();
        channelIndex = 8;
    } catch (const std::exception&) {
        menuSoundLog(cat("ERROR decacheSounds i:", static_cast<double>(i)));
        menuSoundLog(
            cat("ERROR :", i < loadedSoundNames.size() ? loadedSoundNames[i] : std::string("undefined")));
        menuSoundLog(cat("ERROR :",
                         i < loadedSoundIndices.size() && loadedSoundIndices[i] ? "[object Sound]" : "null"));
    }
}

}  // namespace verdigrove::core
