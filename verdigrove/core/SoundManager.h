#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Function.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundTransform.h"
#include "platform/media/URLRequest.h"
#include "platform/values/Value.h"

namespace verdigrove::core {

class LevelModel;

// Base of the level sound managers (Level01SoundManager ... Level06SoundManager) and of the menu's.
// A subclass names its folders and fills `paths`; this class loads those files one at a time, keeps
// track of what each scene index has loaded, and plays the loaded sounds by name on 21 numbered
// channels (0-20) with a volume factor each and one world volume over channels 0-18.
//
// Sound lists: `paths[sceneIndex]` is a list of path entries {fileName, soundName} or
// {fileName, soundName, "core"}; a "core" entry is read from `prefixCore`, the others from
// `prefixSounds`, with `extension` appended ("data/sound/core/juchu.mp3").
//
// Loading: the loader queues scene indexes with `cacheSounds`, then calls `doLoad` once; every file
// that completes or fails starts the next, and an idle manager with an empty queue reports to
// `loaderSoundLoadedHandler`. Sounds listed by several scenes are read once.
//
// Construction sets the global mixer to half volume (every manager does).
class SoundManager : public platform::Sprite {
  public:
    // One file waiting in the queue.
    struct QueueEntry {
        int sceneIndex = 0;
        std::string fileName;
        std::string soundName;
        // "core", or none when the path entry had two elements.
        std::optional<std::string> optionalArgument;
    };
    // {fileName, soundName} or {fileName, soundName, "core"}.
    using PathEntry = std::vector<std::string>;
    using SoundList = std::vector<PathEntry>;

    // Who hears the "queue empty" report (the level loader's worker installs its soundLoadedHandler
    // here, bound weakly or as a lambda reaching the current loader). Shared by every manager,
    // because whichever level is loading is the one the loader waits for. Empty: nobody is told.
    static inline platform::Function<void(int)> loaderSoundLoadedHandler;

    SoundManager();
    ~SoundManager() override;

    std::string className() const override { return "SoundManager"; }

    // ---- Loading and per-scene caching ----

    bool inited() const { return _inited; }
    // Starts from an empty queue and releases every sound still loaded; each subclass's init runs it.
    void initLoader();
    bool allLoaded() const { return _allLoaded; }
    // True also calls allLoadedHandler.
    void setAllLoaded(bool value);
    // Scene `index` has all its files in (state 1).
    bool isSceneLoaded(int index) const;
    virtual void allLoadedHandler() {}

    // Queues the sound list of one scene index; the caller starts the loading with doLoad.
    virtual void cacheSounds(int index);
    // Releases the loaded sounds that the list of `index` names; its waiting entries are skipped.
    void decacheSounds(int index);
    void decacheAllSounds();

    virtual void createSound(const std::string& type, const std::string& index) {}
    // Runs after every completed load with the sound's name.
    virtual void soundLoadedHandler(const std::string& loadedName) {}
    // Starts the next load, or reports an empty queue when idle.
    virtual void doLoad();

    // ---- Channels, playback and fades ----

    void addMytologie();
    void removeMytologie();
    // The album's story clip: full volume whatever the world volume; stops what the channel held.
    void playMytologieSound(const std::string& index, int channel, int loops = 0, int startTime = 0);
    // Every busy channel of 0-18 fades to its own factor times `targetVolume`.
    void fadeWorldVolume(double fadeTime, double targetVolume);

    virtual void resetVariables();
    void reset();
    // Footsteps on channel 16: 0 walking, 1 quiet running, 2 loud running, 3 fade out; `frames`
    // delays the change by that many frames.
    void chozeni(int type = 0, int frames = 0);
    bool hasChannel(int index) const;
    bool hasChannelVolume(int index, double volume) const;
    bool hasChannelPlaying(int index, const std::string& targetSound,
                           const std::string& musicOrSounds = "music") const;
    void fadeOutAll(double fadeTime);
    void fadeInMusic(double fadeTime, const std::string& index, int channel, int loops = 0,
                     bool continueMusic = false, int startTime = 0, double fadeToVolume = 1);
    void fadeOutMusic(double fadeTime, int channel, bool hardStop = true);
    void fadeTo(double fadeTime, int channel, double volume, double pan = 0);
    void playMusic(const std::string& index, int channel, int loops = 0, int startTime = 0);
    void playSound(const std::string& index, int channel, int loops = 0, int startTime = 0);
    void fadeInSound(double fadeTime, const std::string& index, int channel, int loops = 0,
                     bool continueSound = false, double fadeToVolume = 1);
    void setVolume(int channel, double volume);
    // The channel's factor, or -1 when it is free.
    double getVolume(int channel) const;
    void stopChannel(int channel);
    // Seconds into the channel's sound, or -1 when it is free.
    double getPosition(int channel) const;

    // ---- Fields ----

    // Taken from the front once per file: a level queues hundreds.
    std::deque<QueueEntry> queue;
    // File and sound name of the load in flight; empty while idle.
    std::string isLoadingFileName;
    std::string isLoadingSoundName;
    // Set by the loader before it starts a load; nothing here reads it.
    bool isLoadingEnabled = true;
    std::map<int, SoundList> paths;
    // Loaded sounds and their names, position by position, in the order their loads completed.
    std::vector<std::shared_ptr<platform::Sound>> loadedSoundIndices;
    std::vector<std::string> loadedSoundNames;
    std::map<std::string, int> loadedSoundNamesAssoc;
    int sceneIndex = 0;
    int lastSceneIndex = 0;
    std::string prefixCore;
    std::string prefixSounds;
    std::string extension = ".mp3";
    std::map<std::string, platform::Value> music;
    std::map<std::string, std::shared_ptr<platform::Sound>> sounds;
    // Channel number -> the channel last started there; a channel is busy while its entry is set.
    std::map<int, std::shared_ptr<platform::SoundChannel>> channels;
    // Channel number -> name of the sound last started there.
    std::map<int, std::string> channelsPlaying;
    double worldVolume = 1;
    std::vector<platform::Value> endVolumes;
    // Channel number -> volume factor.
    std::map<int, double> mVolumes;
    // While true, starts are silent and volume requests are only recorded.
    bool isPlayingMytologie = false;
    int lastPodklad = -1;

  protected:
    // State of one scene index's list in scenesLoaded.
    static constexpr int SCENE_QUEUED = 0;
    static constexpr int SCENE_LOADED = 1;
    static constexpr int SCENE_RELEASED = 2;

    virtual void loadCompleteHandler(platform::Event& event);
    virtual void loadErrorHandler(platform::IOErrorEvent& event);
    void addToQueue(int index, const std::string& fileName, const std::string& soundName,
                    const std::optional<std::string>& optionalArgument);
    // The two load listeners (held weakly: a sound must not keep its manager alive). Subclasses that
    // replace doLoad use these, so that the base handlers can take them off again; the "complete"
    // listener reaches an override of loadCompleteHandler.
    void addLoadListeners(platform::Sound& sound);
    void removeLoadListeners(platform::Sound& sound);

    platform::URLRequest request;
    std::shared_ptr<LevelModel> model;
    int podkladCounter = 0;
    int lastPodkladChannel = 0;
    bool _loopedMusic = true;
    bool enabled = true;
    bool _inited = false;

  private:
    std::shared_ptr<platform::Sound> soundNamed(const std::string& name) const;
    // The channel's SoundChannel, or null when the channel is free.
    std::shared_ptr<platform::SoundChannel> channelAt(int channel) const;
    void killChannelTweens(int channel);
    void volumeTween(int channel, double fadeTime, double volume);
    // Plays `name` on the channel and records it; throws when the name has no sound.
    void startSound(const std::string& name, int channel, int startTime, int loops,
                    const platform::SoundTransform& transform);
    void fadeOutMusicComplete(int channel, bool hardStop);
    // `sounds` read as a list: its numbered entries.
    size_t soundsListLength() const;

    bool _allLoaded = false;
    std::map<int, int> scenesLoaded;
};

}  // namespace verdigrove::core
