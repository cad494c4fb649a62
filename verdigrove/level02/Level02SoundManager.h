#pragma once

#include <memory>
#include <string>

#include "verdigrove/core/LevelSoundManagerOf.h"

namespace verdigrove::level02 {

// Level 2's sounds: the level's list and one list per scene (files under "data/sound/02/" and
// "data/sound/core/"), and the level's two looped beds, the music bed "podklad_1" on channel 0 and the
// nature bed "podklad_priroda" on channel 1, which scenes cross-fade with `loopMusic` and switch off
// and on with `setLoopedMusic`.
class Level02SoundManager : public core::LevelSoundManagerOf<Level02SoundManager> {
  public:
    // Channels with a level-wide role.
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int NATURE_CHANNEL = 1;
    static constexpr int DESERT_CHANNEL = 3;
    static constexpr int KEY_CHANNEL = 15;
    static constexpr int MAP_CHANNEL = 17;
    // The sound lists: 0 for the level, 1 … 30 for the scenes.
    static constexpr int LIST_COUNT = 31;

    Level02SoundManager();
    ~Level02SoundManager() override;

    std::string className() const override { return "Level02SoundManager"; }

    // Starts both beds when neither plays (and the beds are wanted), else cross-fades them over 5 s
    // towards the nature bed (`priroda`) or the music bed. `isAuto` changes nothing.
    void loopMusic(bool isAuto = true, bool priroda = false);
    bool loopedMusic() const { return _loopedMusic; }
    // True brings the music bed up (starting the beds if needed); false fades both beds out and stops
    // them.
    void setLoopedMusic(bool value);
};

}  // namespace verdigrove::level02
