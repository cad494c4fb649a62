#pragma once

#include <memory>
#include <string>

#include "verdigrove/core/LevelSoundManagerOf.h"

namespace verdigrove::level03 {

// Level 3's sounds: the level's list and one list per scene (files under "data/sound/03/" and
// "data/sound/core/"), and the level's three beds: the music of scenes 1-8 on channel 0, the nature
// bed on channel 1 and the background music on channel 2 (faded by the level's idle timer).
//
// `oslavaMusic` is set while a found child is celebrated: the music hooks of scenes 9-25 then leave
// the music alone, until the level's `killDelayedSounds` clears it.
class Level03SoundManager : public core::LevelSoundManagerOf<Level03SoundManager> {
  public:
    // Channels with a level-wide role.
    static constexpr int FIRST_PART_CHANNEL = 0;
    static constexpr int NATURE_CHANNEL = 1;
    static constexpr int BACKGROUND_CHANNEL = 2;
    static constexpr int FOOTSTEPS_CHANNEL = 16;
    // The objectives bar's and the map's sounds.
    static constexpr int HUD_CHANNEL = 17;
    // The sound lists: 0 for the level, 1 … 25 for the scenes.
    static constexpr int LIST_COUNT = 26;
    // Loop count of the beds: endless in practice.
    static constexpr int BED_LOOPS = 1000000;

    Level03SoundManager();
    ~Level03SoundManager() override;

    std::string className() const override { return "Level03SoundManager"; }

    // The celebration flag off, with the base's (at every start of the level and at its end).
    void resetVariables() override;

    bool loopedMusic() const { return _loopedMusic; }
    // True brings both beds up over 2 s; false starts the nature bed if it is silent and fades the
    // background music out over 5 s, keeping its channel.
    void setLoopedMusic(bool value);
    // Channels 1 and 2 to full volume over 2 s (started when silent), while the beds are wanted.
    void loopMusic();
    // The music of scenes 1-8 on channel 0, unless it plays already (`scene` is not read).
    void playFirstPartMusic(int scene);

    // A child's celebration is playing.
    bool oslavaMusic = false;
};

}  // namespace verdigrove::level03
