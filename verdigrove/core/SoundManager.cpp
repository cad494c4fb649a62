/*
 * Loads each scene's sounds one at a time from a queue and plays them on numbered channels whose
 * volumes are faded with tweens. cacheSounds queues a scene's path list and doLoad starts the head
 * entry. The complete or error handler then pops that entry and calls doLoad again until the queue
 * is empty, at which point the scene is marked loaded and loaderSoundLoadedHandler is told.
 * Playback keeps a per-channel factor in mVolumes and applies worldVolume times that factor; while
 * isPlayingMytologie is set, world sounds start silent and fades are skipped. scenesLoaded marks
 * each scene index as queued, loaded or released.
 */
#include "verdigrove/core/SoundManager.h"

#include <cmath>
#include <limits>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/media/SoundMixer.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"

namespace verdigrove::core {

using platform::SoundTransform;
using platform::TweenMax;
using platform::TweenVars;

namespace {

constexpr int FIRST_CHANNEL = 0;
constexpr int LAST_CHANNEL = 20;
// Channels 19 and 20 belong to the album's story clip and stay out of the world volume.
constexpr int LAST_WORLD_CHANNEL = 18;
constexpr int FOOTSTEPS_CHANNEL = 16;
constexpr int FOOTSTEPS_LOOPS = 100;
constexpr double FOOTSTEPS_VOLUME = 0.4;

void soundLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// A factor never set reads as not-a-number, as an unset number did in the original runtime.
double factorOf(const std::map<int, double>& volumes, int channel) {
    auto it = volumes.find(channel);
    return it == volumes.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

// Text that is an array index ("0", "17"; not "01" or "a").
bool indexKey(const std::string& key, size_t& index) {
    // At most nine digits, so the size_t result cannot overflow. A leading zero is refused except
    // for "0" itself.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return false;
    index = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + static_cast<size_t>(c - '0');
    }
    return true;
}

}  // namespace

SoundManager::SoundManager() {
    // Every sound of the application plays at half its own volume.
    platform::SoundMixer::setSoundTransform(SoundTransform(0.5, 0));
}

SoundManager::~SoundManager() = default;

// ---- Loading and per-scene caching ----

void SoundManager::initLoader() {
    queue.clear();
    request = platform::URLRequest();
    scenesLoaded.clear();
    // -1 means no scene has been taken from the queue yet.
    sceneIndex = -1;
    lastSceneIndex = -1;
    // decacheAllSounds also clears scenesLoaded, but only when some sound had loaded, so the clear
    // above is still needed.
    decacheAllSounds();
}

void SoundManager::setAllLoaded(bool value) {
    _allLoaded = value;
    // allLoadedHandler runs on every set to true, repeats included.
    if (value) allLoadedHandler();
}

bool SoundManager::isSceneLoaded(int index) const {
    auto it = scenesLoaded.find(index);
    // An index that was never queued reads as not loaded.
    return it != scenesLoaded.end() && it->second == SCENE_LOADED;
}

void SoundManager::cacheSounds(int index) {
    soundLog(platform::cat("cacheSounds:", index));
    auto it = paths.find(index);
    // A scene with no list is marked loaded at once, without touching the queue or _allLoaded.
    if (it == paths.end() || it->second.empty()) {
        scenesLoaded[index] = SCENE_LOADED;
        return;
    }
    const SoundList list = it->second;
    for (const PathEntry& entry : list) {
        std::optional<std::string> folder;
        if (entry.size() > 2) folder = entry[2];
        // An entry missing its file or its name queues an empty string in that place.
        addToQueue(index, entry.size() > 0 ? entry[0] : std::string(),
                   entry.size() > 1 ? entry[1] : std::string(), folder);
    }
}

void SoundManager::addToQueue(int index, const std::string& fileName, const std::string& soundName,
                              const std::optional<std::string>& optionalArgument) {
    setAllLoaded(false);
    // Any queued entry clears _allLoaded and marks its scene queued, replacing an earlier loaded
    // or released mark.
    scenesLoaded[index] = SCENE_QUEUED;
    auto& sound = sounds[soundName];
    // The Sound object exists from queuing on, so soundNamed finds it before its load starts.
    if (!sound) sound = std::make_shared<platform::Sound>();
    queue.push_back(QueueEntry{index, fileName, soundName, optionalArgument});
}

void SoundManager::doLoad() {
    // Only one load runs at a time. A non-empty isLoadingFileName means a load is in flight, and
    // its handler will call doLoad again.
    if (!isLoadingFileName.empty()) return;

    if (!queue.empty()) {
        const QueueEntry head = queue.front();
        isLoadingFileName = head.fileName;
        isLoadingSoundName = head.soundName;
        sceneIndex = head.sceneIndex;
        // Taking an entry of another scene means the previous scene's entries are done.
        if (sceneIndex != lastSceneIndex) scenesLoaded[lastSceneIndex] = SCENE_LOADED;
        lastSceneIndex = sceneIndex;

        auto assoc = loadedSoundNamesAssoc.find(head.soundName);
        auto state = scenesLoaded.find(sceneIndex);
        const bool loaded = assoc != loadedSoundNamesAssoc.end() && assoc->second == 1;
        const bool released = state != scenesLoaded.end() && state->second == SCENE_RELEASED;
        // A sound already loaded, or an entry of a scene released since it was queued, is skipped
        // by popping it and recursing. Each consecutive skipped entry adds one level of recursion.
        if (loaded || released) {
            queue.erase(queue.begin());
            isLoadingFileName.clear();
            isLoadingSoundName.clear();
            doLoad();
            return;
        }

        // Any folder other than "core" reads from the manager's own folder (the lists use none other).
        const bool core = head.optionalArgument && *head.optionalArgument == "core";
        // The URL is the chosen prefix, then the file name, then `extension`.
        request.setUrl((core ? prefixCore : prefixSounds) + head.fileName + extension);

        auto& sound = sounds[head.soundName];
        if (!sound) sound = std::make_shared<platform::Sound>();
        const auto loading = sound;
        addLoadListeners(*loading);
        loading->load(request);
        return;
    }

    setAllLoaded(true);
    scenesLoaded[sceneIndex] = SCENE_LOADED;
    soundLog(platform::cat("SoundManager all loaded sceneIndex:", sceneIndex));
    if (loaderSoundLoadedHandler) {
        // Copied before the call, so the handler may reassign loaderSoundLoadedHandler while it
        // runs.
        const auto report = loaderSoundLoadedHandler;
        report(sceneIndex);
    }
}

void SoundManager::addLoadListeners(platform::Sound& sound) {
    sound.addEventListener(platform::IOErrorEvent::IO_ERROR,
                           platform::listener(this, &SoundManager::loadErrorHandler), false, 0, true);
    sound.addEventListener(platform::Event::COMPLETE,
                           platform::listener(this, &SoundManager::loadCompleteHandler), false, 0, true);
}

void SoundManager::removeLoadListeners(platform::Sound& sound) {
    sound.removeEventListener(platform::IOErrorEvent::IO_ERROR,
                              platform::listener(this, &SoundManager::loadErrorHandler));
    sound.removeEventListener(platform::Event::COMPLETE,
                              platform::listener(this, &SoundManager::loadCompleteHandler));
}

void SoundManager::loadCompleteHandler(platform::Event& event) {
    // The name comes from isLoadingSoundName, which doLoad set for the single load in flight.
    const std::string name = isLoadingSoundName;
    auto it = sounds.find(name);
    if (it != sounds.end() && it->second) {
        const auto sound = it->second;
        removeLoadListeners(*sound);
        // loadedSoundNames and loadedSoundIndices grow together, so position j in one matches
        // position j in the other. Both decache methods rely on this.
        loadedSoundNames.push_back(name);
        loadedSoundIndices.push_back(sound);
        loadedSoundNamesAssoc[name] = 1;
    }
    // soundLoadedHandler is called even when the name has no Sound.
    soundLoadedHandler(name);
    if (!queue.empty()) queue.erase(queue.begin());
    isLoadingFileName.clear();
    isLoadingSoundName.clear();
    doLoad();
}

void SoundManager::loadErrorHandler(platform::IOErrorEvent& event) {
    // A failed load is popped but not marked loaded, so queuing the same scene again tries that
    // file again.
    soundLog(platform::cat("S load error:", isLoadingSoundName));
    const auto sound = soundNamed(isLoadingSoundName);
    removeLoadListeners(platform::deref(sound, "sound being loaded"));
    if (!queue.empty()) queue.erase(queue.begin());
    isLoadingFileName.clear();
    isLoadingSoundName.clear();
    doLoad();
}

void SoundManager::decacheSounds(int index) {
    soundLog(platform::cat("decacheSounds:", index));
    SoundList list;
    if (auto it = paths.find(index); it != paths.end()) list = it->second;
    // `count` follows the shrinking size while the inner loop erases entries.
    ptrdiff_t count = static_cast<ptrdiff_t>(loadedSoundNames.size());
    for (const PathEntry& entry : list) {
        if (entry.size() < 2) continue;
        const std::string& soundName = entry[1];
        for (ptrdiff_t j = 0; j < count; ++j) {
            if (loadedSoundNames[j] != soundName) continue;
            const auto sound = loadedSoundIndices[j];
            // A sound still downloading is closed and loses its load listeners. A completed one is
            // simply forgotten.
            if (sound && sound->bytesLoaded() < sound->bytesTotal()) {
                sound->close();
                const auto stored = soundNamed(soundName);
                removeLoadListeners(platform::deref(stored, "sound"));
            }
            sounds.erase(soundName);
            loadedSoundIndices.erase(loadedSoundIndices.begin() + j);
            loadedSoundNames.erase(loadedSoundNames.begin() + j);
            loadedSoundNamesAssoc.erase(soundName);
            // The entry that moved up into position j is examined next.
            --j;
            --count;
        }
    }
    // The scene is marked released even if none of its sounds had loaded, so doLoad skips any of
    // its entries still queued.
    scenesLoaded[index] = SCENE_RELEASED;
}

void SoundManager::decacheAllSounds() {
    try {
        // `n` is fixed at the start, and each pass erases the front entry of both parallel lists.
        const size_t n = loadedSoundNames.size();
        if (n == 0) return;
        soundLog(platform::cat("DECACHE ALL sounds.length length:", static_cast<double>(soundsListLength())));
        for (size_t i = 0; i < n; ++i) {
            if (loadedSoundNames.empty()) throw platform::NullReferenceError("loaded sound name");
            const std::string name = loadedSoundNames.front();
            const auto sound = soundNamed(name);
            if (platform::deref(sound, "sound").bytesLoaded() < sound->bytesTotal()) {
                sound->close();
                removeLoadListeners(*sound);
            }
            sounds.erase(name);
            if (!loadedSoundIndices.empty()) loadedSoundIndices.erase(loadedSoundIndices.begin());
            loadedSoundNames.erase(loadedSoundNames.begin());
            loadedSoundNamesAssoc.erase(name);
        }
        scenesLoaded.clear();
    } catch (const std::exception&) {
        // An error stops the loop and is logged. Entries not yet reached stay loaded, and
        // scenesLoaded is left as it was.
        soundLog(platform::cat("ERROR decacheSounds:", 0));
    }
}

// Counts `sounds` as if it were an array: one past the largest key that is an index, ignoring
// other names. For example, keys "0", "7" and "juchu" give 8.
size_t SoundManager::soundsListLength() const {
    size_t length = 0;
    for (const auto& [key, sound] : sounds) {
        size_t index = 0;
        if (indexKey(key, index) && index + 1 > length) length = index + 1;
    }
    return length;
}

// ---- Channels, playback and fades ----

std::shared_ptr<platform::Sound> SoundManager::soundNamed(const std::string& name) const {
    auto it = sounds.find(name);
    return it == sounds.end() ? nullptr : it->second;
}

std::shared_ptr<platform::SoundChannel> SoundManager::channelAt(int channel) const {
    auto it = channels.find(channel);
    return it == channels.end() ? nullptr : it->second;
}

void SoundManager::killChannelTweens(int channel) {
    if (auto c = channelAt(channel)) TweenMax::killTweensOf(c);
}

void SoundManager::volumeTween(int channel, double fadeTime, double volume) {
    // Every caller here checks first that the channel holds something.
    TweenMax::to(channelAt(channel), fadeTime, TweenVars().volume(volume));
}

void SoundManager::startSound(const std::string& name, int channel, int startTime, int loops,
                              const SoundTransform& transform) {
    const auto sound = soundNamed(name);
    // deref throws for a name without a sound. playSound, fadeInSound and fadeInMusic catch that.
    auto playing = platform::deref(sound, "sound").play(startTime, loops, transform);
    playing->setSoundTransform(transform);
    channels[channel] = playing;
    channelsPlaying[channel] = name;
}

bool SoundManager::hasChannel(int index) const {
    return channelAt(index) != nullptr;
}

bool SoundManager::hasChannelVolume(int index, double volume) const {
    if (!hasChannel(index)) return false;
    // An exact comparison with the stored factor. A factor never set reads as NaN and equals no
    // volume.
    return factorOf(mVolumes, index) == volume;
}

bool SoundManager::hasChannelPlaying(int index, const std::string& targetSound,
                                     const std::string& musicOrSounds) const {
    if (!hasChannel(index)) return false;
    auto playingIt = channelsPlaying.find(index);
    const platform::Value playing =
        playingIt == channelsPlaying.end() ? platform::Value() : platform::Value(playingIt->second);
    if (musicOrSounds == "music") {
        auto it = music.find(targetSound);
        if (it == music.end()) return false;
        return playing.looseEquals(it->second);
    }
    if (musicOrSounds == "sounds") {
        // The table holds sound objects, and a name never equals one.
        return false;
    }
    // Any table name other than "music" or "sounds" throws.
    throw platform::NullReferenceError("sound table " + musicOrSounds);
}

void SoundManager::playSound(const std::string& index, int channel, int loops, int startTime) {
    if (!enabled) return;
    // The factor is set to 1, so a later fadeWorldVolume brings this channel to worldVolume.
    mVolumes[channel] = 1;
    // For example, with worldVolume 0.4 the sound starts at 0.4, and at 0 while the myth sound
    // plays.
    const SoundTransform transform(isPlayingMytologie ? 0 : worldVolume * 1, 0);
    if (auto old = channelAt(channel)) {
        // Tweens are killed before the stop, so a fade-out still running cannot stop the new sound
        // when it completes.
        TweenMax::killTweensOf(old);
        old->stop();
    }
    try {
        startSound(index, channel, startTime, loops, transform);
    } catch (const std::exception&) {
        // A name without a sound plays nothing.
    }
}

void SoundManager::playMusic(const std::string& index, int channel, int loops, int startTime) {
    // Music plays exactly as a sound does, from the same table.
    playSound(index, channel, loops, startTime);
}

void SoundManager::fadeInSound(double fadeTime, const std::string& index, int channel, int loops,
                               bool continueSound, double fadeToVolume) {
    if (!enabled) return;
    const SoundTransform silent(0, 0);
    const auto old = channelAt(channel);
    // With continueSound, a channel that is already playing only gets a new fade. Otherwise a new
    // sound starts silent and fades in.
    if (!old || !continueSound) {
        if (old) {
            TweenMax::killTweensOf(old);
            old->stop();
        }
        try {
            startSound(index, channel, 0, loops, silent);
        } catch (const std::exception&) {
            // A name without a sound plays nothing.
        }
    }
    // The target factor is stored even while the myth sound plays, so a later world fade restores
    // it.
    mVolumes[channel] = fadeToVolume;
    if (!isPlayingMytologie && hasChannel(channel)) {
        killChannelTweens(channel);
        // For example, worldVolume 0.4 with fadeToVolume 0.5 tweens to 0.2.
        volumeTween(channel, fadeTime, worldVolume * fadeToVolume);
    }
}

void SoundManager::fadeInMusic(double fadeTime, const std::string& index, int channel, int loops,
                               bool continueMusic, int startTime, double fadeToVolume) {
    if (!enabled) return;
    // Tweens are killed first, so even continued music loses a fade that is still running before
    // the new fade starts.
    killChannelTweens(channel);
    const SoundTransform silent(0, 0);
    const auto old = channelAt(channel);
    if (old && !continueMusic) {
        TweenMax::killTweensOf(old);
        old->stop();
        try {
            startSound(index, channel, startTime, loops, silent);
        } catch (const std::exception&) {
            soundLog("ps not");
        }
    } else if (!old) {
        try {
            startSound(index, channel, startTime, loops, silent);
        } catch (const std::exception&) {
            // A name without a sound plays nothing.
        }
    }
    mVolumes[channel] = fadeToVolume;
    if (!isPlayingMytologie && hasChannel(channel)) {
        killChannelTweens(channel);
        volumeTween(channel, fadeTime, worldVolume * fadeToVolume);
    }
}

void SoundManager::fadeOutMusic(double fadeTime, int channel, bool hardStop) {
    const auto playing = channelAt(channel);
    if (!playing) return;
    TweenMax::killTweensOf(playing);
    // The factor is set to 0 at once, so getVolume reads 0 while the fade runs.
    mVolumes[channel] = 0;
    // Without hardStop, the channel stays at volume 0 and still counts for hasChannel.
    TweenMax::to(playing, fadeTime,
                 TweenVars().volume(0).onComplete(
                     platform::callback(this, &SoundManager::fadeOutMusicComplete, channel, hardStop)));
}

void SoundManager::fadeOutMusicComplete(int channel, bool hardStop) {
    if (!hardStop) return;
    // Stops whatever the channel holds when the fade completes and erases it, so hasChannel is
    // false afterwards.
    if (auto playing = channelAt(channel)) playing->stop();
    channels.erase(channel);
    channelsPlaying.erase(channel);
}

void SoundManager::fadeTo(double fadeTime, int channel, double volume, double pan) {
    const auto playing = channelAt(channel);
    if (!playing) return;
    TweenMax::killTweensOf(playing);
    mVolumes[channel] = volume;
    // While the myth sound plays, only the factor is stored.
    if (isPlayingMytologie) return;
    // A pan other than 0 or NaN tweens the whole transform. Otherwise only the volume is tweened.
    if (pan != 0 && !std::isnan(pan)) {
        TweenMax::to(playing, fadeTime, TweenVars().soundTransform(worldVolume * volume, pan));
    } else {
        volumeTween(channel, fadeTime, worldVolume * volume);
    }
}

void SoundManager::fadeOutAll(double fadeTime) {
    // All channels 0 to 20 lose their tweens first, then each one is hard-faded. fadeOutMusic
    // skips empty channels.
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel)
        killChannelTweens(channel);
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel)
        fadeOutMusic(fadeTime, channel, true);
    // reset runs at once, not when the fades finish.
    reset();
}

void SoundManager::fadeWorldVolume(double fadeTime, double targetVolume) {
    worldVolume = targetVolume;
    for (int channel = FIRST_CHANNEL; channel <= LAST_WORLD_CHANNEL; ++channel) {
        // Each live world channel is re-faded to the new worldVolume times its stored factor. For
        // example, target 0.4 with factor 0.5 gives 0.2.
        if (hasChannel(channel)) fadeTo(fadeTime, channel, factorOf(mVolumes, channel), 0);
    }
}

void SoundManager::setVolume(int channel, double volume) {
    const auto playing = channelAt(channel);
    if (!playing) return;
    TweenMax::killTweensOf(playing);
    mVolumes[channel] = volume;
    // While the myth sound plays, only the factor changes and the channel's volume is left as it
    // is.
    if (!isPlayingMytologie) playing->setSoundTransform(SoundTransform(worldVolume * volume, 0));
}

double SoundManager::getVolume(int channel) const {
    // -1 marks an empty channel, because a real factor can be 0.
    return hasChannel(channel) ? factorOf(mVolumes, channel) : -1;
}

double SoundManager::getPosition(int channel) const {
    const auto playing = channelAt(channel);
    // position() is in milliseconds and the result is in seconds, so 2500 gives 2.5. An empty
    // channel gives -1.
    return playing ? playing->position() / 1000 : -1;
}

void SoundManager::stopChannel(int channel) {
    const auto playing = channelAt(channel);
    if (!playing) return;
    TweenMax::killTweensOf(playing);
    playing->stop();
    // The slot is set to null rather than erased, so hasChannel is false while channelsPlaying
    // keeps the name.
    channels[channel] = nullptr;
    mVolumes[channel] = 0;
}

void SoundManager::chozeni(int type, int frames) {
    static const char* const STEPS[] = {"chozeni", "behani_tissi", "behani_hlasite"};
    // Types 0 to 2 pick a step sound, looped 100 times on channel 16 at factor 0.4. Type 3 fades
    // the steps out over 0.2 s without stopping them. Any other type does nothing.
    if (type >= 0 && type <= 2) {
        const std::string name = STEPS[type];
        if (frames == 0) {
            playSound(name, FOOTSTEPS_CHANNEL, FOOTSTEPS_LOOPS, 0);
            setVolume(FOOTSTEPS_CHANNEL, FOOTSTEPS_VOLUME);
        } else {
            // With frames > 0, both calls wait that many frames (useFrames true). They are started
            // on TweenMax directly, so nothing here cancels them.
            TweenMax::delayedCall(frames,
                                  platform::callback(this, &SoundManager::playSound, name, FOOTSTEPS_CHANNEL,
                                                     FOOTSTEPS_LOOPS, 0),
                                  true);
            TweenMax::delayedCall(
                frames,
                platform::callback(this, &SoundManager::setVolume, FOOTSTEPS_CHANNEL, FOOTSTEPS_VOLUME),
                true);
        }
    } else if (type == 3) {
        if (frames == 0) {
            fadeOutMusic(0.2, FOOTSTEPS_CHANNEL, false);
        } else {
            TweenMax::delayedCall(
                frames, platform::callback(this, &SoundManager::fadeOutMusic, 0.2, FOOTSTEPS_CHANNEL, false),
                true);
        }
    }
}

void SoundManager::addMytologie() {
    // Fades world channels 0 to 18 to silence over 2 s. removeMytologie brings them back to 0.4
    // times their factors.
    fadeWorldVolume(2, 0);
}

void SoundManager::removeMytologie() {
    fadeWorldVolume(2, 0.4);
}

void SoundManager::playMytologieSound(const std::string& index, int channel, int loops, int startTime) {
    // The sound the channel held would otherwise play on out of reach, and a fade-out running on it
    // would end by stopping the new sound.
    if (auto old = channelAt(channel)) {
        TweenMax::killTweensOf(old);
        old->stop();
    }
    const auto sound = soundNamed(index);
    // Played at full volume, outside worldVolume, and recorded in neither channelsPlaying nor
    // mVolumes.
    channels[channel] = platform::deref(sound, "sound").play(startTime, loops, SoundTransform(1, 0));
}

void SoundManager::resetVariables() {
    _loopedMusic = true;
    podkladCounter = 0;
    lastPodkladChannel = 0;
}

void SoundManager::reset() {
    // Sets the same three fields to the same values as resetVariables.
    _loopedMusic = true;
    podkladCounter = 0;
    lastPodkladChannel = 0;
}

}  // namespace verdigrove::core
