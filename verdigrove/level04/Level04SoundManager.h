#pragma once

#include <string>

#include "verdigrove/core/LevelSoundManagerOf.h"

namespace verdigrove::level04 {

// Level 4's sounds: the level's list and one list per scene (24 lists, 494 entries: files under
// "data/sound/04/" and, for most of the level's own list, "data/sound/core/"). It adds no playback of
// its own: scenes play by sound name on numbered channels through the base's operations. The first
// `init` queues the level's list; the loader then queues lists 0 … 22 (list 23 holds nothing that
// list 1 has not queued).
class Level04SoundManager : public core::LevelSoundManagerOf<Level04SoundManager> {
  public:
    // Channels with a level-wide role (the houses' own channels are in their scene classes).
    static constexpr int TOWN_MUSIC_CHANNEL = 0;
    static constexpr int HOUSE_MUSIC_CHANNEL = 6;
    static constexpr int DOOR_IN_CHANNEL = 8;
    static constexpr int DOOR_OUT_CHANNEL = 9;
    static constexpr int HUD_CHANNEL = 17;
    static constexpr int CHEER_CHANNEL = 18;
    // The sound lists: 0 for the level, 1 … 23 for the scenes.
    static constexpr int LIST_COUNT = 24;
    // Loop count of music and beds: endless in practice.
    static constexpr int ENDLESS = 1000000;

    Level04SoundManager();
    ~Level04SoundManager() override;

    std::string className() const override { return "Level04SoundManager"; }
};

}  // namespace verdigrove::level04
