#pragma once

#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/core/SoundManager.h"

namespace verdigrove::level01 {

// Level 1's sounds: the per-scene lists (101 files under "data/sound/01/" and "data/sound/core/") and
// the level's beds. The nature bed "PRIRODA_PODKLAD" crossfades with a fresh copy of itself between
// channels 0 and 1 every 1376 counted frames; the music bed "UNIVERSAL_PODKLAD" plays on channel 2
// until the three feathers are found.
class Level01SoundManager : public core::SoundManager {
  public:
    // Frames a bed plays before the crossfade starts this many frames before its end.
    // Sound lists: the level's own (0) and one per scene index (1–11).
    static constexpr int LIST_COUNT = 12;
    static constexpr int PODKLAD_LENGTH = 1500;
    static constexpr int PODKLAD_OVERLAP = 125;

    Level01SoundManager();
    ~Level01SoundManager() override;

    static std::shared_ptr<Level01SoundManager> instance();
    // Tests: drops the singleton after ending its bed timer.
    static void resetInstance();

    std::string className() const override { return "Level01SoundManager"; }

    // Run by the loader with the new level's model at every start of level 1.
    void init(const std::shared_ptr<core::LevelModel>& levelModel = nullptr);
    void resetVariables() override;
    void cacheSounds(int index) override;
    void allLoadedHandler() override;

    bool loopedMusic() const { return _loopedMusic; }
    // True restarts the beds at once with a crossfade; false fades the nature beds out.
    void setLoopedMusic(bool value);
    // `isAuto` true: the timed crossfade; false: a scene's music hook, which keeps running beds.
    void loopMusic(bool isAuto = true);

    // The level is gone: the bed timer stops and the next `instance()` is a new manager.
    void destroy();

    // True while a celebration tune plays, so that the scenes' music hooks leave the beds alone.
    bool oslavaMusic = false;
    // Bed length in frames by the bed's channel (0 and 1).
    std::vector<int> podkladLengths;

  protected:
    virtual void enterFrameHandler(platform::Event& event);

  private:
    // All three feathers of record 6 are found.
    bool allFeathersFound() const;
    void startMusicBed();

    static inline std::shared_ptr<Level01SoundManager> _instance;
};

}  // namespace verdigrove::level01
