#include "verdigrove/level05/MazeCreatureTouch.h"

#include <climits>
#include <string>

#include "platform/core/Function.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05 {

namespace {

// A creature sound: which creatures (clip numbers, inclusive) may start it, where and how it plays,
// and its fade-out.
struct MazeTouchSound {
    int firstCreature;
    int lastCreature;
    const char* name;
    int channel;
    // Played only while the channel is free; otherwise it restarts whatever the channel holds.
    bool whenFree;
    // Fade-in in seconds; 0 plays it at full volume at once.
    double fadeIn;
    // Milliseconds into the sound.
    int startTime;
    double fadeOutDelay;
    double fadeOutTime;
};

// A scene that answers touches: its card for any of its creatures b1 … b<cardCreatures>, and its
// sounds, the first that fits.
struct MazeTouchRow {
    int sceneId;
    int cardCreatures;
    const char* card;
    std::vector<MazeTouchSound> sounds;
};

constexpr int kMazeTouchAnyCreature = INT_MAX;
constexpr int kMazeTouchChannel = 5;
constexpr int kMazeTouchSecondChannel = 6;

const std::vector<MazeTouchRow>& mazeTouchRows() {
    static const std::vector<MazeTouchRow> rows = {
        {28, 4, "bojka", {{1, kMazeTouchAnyCreature, "19potvora5", kMazeTouchChannel, true, 1, 0, 1, 1}}},
        {30,
         3,
         "citron",
         {{1, kMazeTouchAnyCreature, "19potvora0", kMazeTouchChannel, true, 0, 1100, 1.5, 1}}},
        {38,
         3,
         "meduza",
         {{8, 9, "19potvora5", kMazeTouchChannel, false, 0, 0, 1.5, 2},
          {10, 10, "19potvora8", kMazeTouchChannel, false, 0, 0, 1.5, 2},
          {1, 7, "19potvora7", kMazeTouchChannel, true, 0, 0, 1.5, 2},
          {1, 7, "19potvora1", kMazeTouchSecondChannel, true, 0, 0, 1.5, 2}}},
        {39, 4, "oresnik", {{1, kMazeTouchAnyCreature, "19potvora5", kMazeTouchChannel, true, 0, 0, 1.5, 2}}},
    };
    return rows;
}

const MazeTouchRow* mazeTouchRowOf(int sceneId) {
    for (const auto& row : mazeTouchRows())
        if (row.sceneId == sceneId) return &row;
    return nullptr;
}

// Any of the card creatures touched in this visit; touches of earlier visits are not in the record.
bool mazeTouchCardEarned(const MazeTouchRow& row, const std::vector<bool>& priseraOver) {
    for (size_t i = 0; i < priseraOver.size() && i < static_cast<size_t>(row.cardCreatures); ++i)
        if (priseraOver[i]) return true;
    return false;
}

const MazeTouchSound* mazeTouchSoundFor(const MazeTouchRow& row, int creature,
                                        const core::SoundManager& sounds) {
    for (const auto& sound : row.sounds) {
        if (creature < sound.firstCreature || creature > sound.lastCreature) continue;
        if (sound.whenFree && sounds.hasChannel(sound.channel)) continue;
        return &sound;
    }
    return nullptr;
}

}  // namespace

void MazeCreatureTouch::react(core::LevelScene& scene, int sceneId, const std::vector<bool>& priseraOver,
                              int index) {
    const MazeTouchRow* row = mazeTouchRowOf(sceneId);
    if (!row) return;
    if (mazeTouchCardEarned(*row, priseraOver)) scene.awardCard(row->card);

    auto sounds = Level05SoundManager::instance();
    const MazeTouchSound* sound = mazeTouchSoundFor(*row, index + 1, *sounds);
    if (!sound) return;
    if (sound->fadeIn > 0)
        sounds->fadeInSound(sound->fadeIn, sound->name, sound->channel, 0, false, 1);
    else
        sounds->playSound(sound->name, sound->channel, 0, sound->startTime);
    // Every touch schedules its own fade-out; an earlier one still pending is left to run.
    scene.delayedCall(sound->fadeOutDelay, platform::callback(sounds.get(), &core::SoundManager::fadeOutMusic,
                                                              sound->fadeOutTime, sound->channel, true));
}

}  // namespace verdigrove::level05
