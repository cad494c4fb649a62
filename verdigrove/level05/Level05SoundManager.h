#pragma once

#include <string>

#include "verdigrove/core/LevelSoundManagerOf.h"

namespace verdigrove::level05 {

// Level 5's sounds: the level's list and one list per scene id (43 lists, 550 entries naming 308
// files under "data/sound/05/" and 20 under "data/sound/core/"; lists 24–26 are empty), and the
// wood's three background beds. The beds run together from the first `setPodkladId` after the
// level's start, silent, on channels 0–2; a scene's music hook picks the one heard by fading the
// three (1, 2 or 3; anything else silences them, 4 also starts the submarine's loop on channel 3).
class Level05SoundManager : public core::LevelSoundManagerOf<Level05SoundManager> {
  public:
    // The sound lists: 0 for the level, 1 … 42 for the scenes (the loader queues all but 25).
    static constexpr int LIST_COUNT = 43;
    static constexpr int FIRST_BED_CHANNEL = 0;
    static constexpr int BED_COUNT = 3;
    static constexpr int SUBMARINE_CHANNEL = 3;
    static constexpr int SCENE_CHANNEL = 8;
    static constexpr int HUD_CHANNEL = 17;
    // Loop count of the beds: endless in practice.
    static constexpr int ENDLESS = 10000000;
    // The submarine's loop of the underwater scenes.
    static constexpr int SUBMARINE_BED = 4;

    Level05SoundManager();
    ~Level05SoundManager() override;

    // The bed heard from now (`fadeIn` s up, the others `fadeOut` s down); the first call after the
    // level's start (or after 0) starts the three beds from their beginning.
    virtual void setPodkladId(int value, double fadeIn = 2, double fadeOut = 3);
    int podkladId() const { return _podkladId; }

    // The level's flags and the bed state back to a level just started (also when the manager is
    // destroyed).
    void resetVariables() override;

    std::string className() const override { return "Level05SoundManager"; }

  private:
    int _podkladId = 0;
};

}  // namespace verdigrove::level05
