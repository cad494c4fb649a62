/*
 * Plays level 2's closing film with input blocked. On entry it starts the movie, resumes the
 * finale music from RESUME_MUSIC_MS only when the previous scene id is 19, and plays the first
 * cue. Each constructed frame, partyFrameHandler fades the music at animationEnd, hands over to
 * loadNextLevel at loadNextLevel, or plays the sound cue bound to the current label. loadNextLevel
 * marks the level done, stores 3 as the current level and starts the loader.
 */
#include "verdigrove/level02/scenes/Level02Scene19.h"

#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

void Level02Scene19::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    levelAs()->blockButtons();
    movie().play();
    auto manager = sounds();
    // A previous id of 19 means the level started in this scene, so the finale music is faded in
    // part-way through.
    if (sceneRecord()["previousSceneId"].toInt() == 19)
        manager->fadeInMusic(1, "scene04finale", MUSIC_CHANNEL, 0, false, RESUME_MUSIC_MS, 1);
    manager->playSound("04_7", 10);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene19::partyFrameHandler);
}

void Level02Scene19::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        struct Cue {
            const char* label;
            const char* sound;
            int channel;
        };
        // The first matching label wins and the loop stops; jekotSound shares channel 9 with the
        // f9 cue.
        static constexpr Cue cues[] = {{"f8", "04_8", 8},    {"f9", "04_9", 9},
                                       {"f10", "04_10", 10}, {"f11", "04_11", 11},
                                       {"f12", "04_12", 12}, {"jekotSound", "scene19vystraseny_jekot", 9}};
        if (atLabel("animationEnd")) {
            sounds()->fadeOutMusic(3, MUSIC_CHANNEL, true);
        } else if (atLabel("loadNextLevel")) {
            loadNextLevel();
            // Returns before sceneFrameHandler, because the loader has torn the level down inside
            // loadNextLevel.
            return;
        } else {
            for (const auto& cue : cues) {
                if (atLabel(cue.label)) {
                    sounds()->playSound(cue.sound, cue.channel);
                    break;
                }
            }
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene19::loadNextLevel() {
    movie().stop();
    levelAs()->unblockButtons();
    sceneRecord()["levelDone"] = true;
    // The next level's id is stored before the loader runs, so loadLevel reads 3.
    core::WorldModel::instance()->levels.at(0)["currentLevelId"] = 3;
    // The loader tears this level down from inside the frame pass, as level 1's end does.
    core::LevelLoader::instance()->loadLevel();
}

void Level02Scene19::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene19::partyFrameHandler);
    // Stops the cue channels 8 to 12 and channel 18 so no cue outlives the scene.
    for (int channel : {8, 9, 10, 11, 12, 18})
        sounds()->stopChannel(channel);
}

}  // namespace verdigrove::level02::scenes
