/*
 * Walks the scarecrow forward one pose per tap. The saved stage in `scenes[16].strasilka` picks
 * the frame the clip starts on; each tap plays the clip on to the next pose label. When the frame
 * handler meets a pose label, restAt stops the clip, raises the saved stage and arms the next tap.
 * At the last pose the tap switches to the rattle handler, which plays the child clip `chrest`. On
 * that child's frame 74 it is rewound and the rattle tap is rearmed. All sounds share channel 12.
 */
#include "verdigrove/level02/entities/Scene16Strasilka.h"

#include <array>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr std::array<const char*, 3> STRASILKA_POSES = {"stop1", "stop2", "stop3"};
constexpr int STRASILKA_CHANNEL = 12;
// The rattle's last frame.
constexpr int STRASILKA_CHREST_LAST_FRAME = 74;

}  // namespace

Scene16Strasilka::Scene16Strasilka() = default;

platform::Value& Scene16Strasilka::record() const {
    return model()->scenes.at(16);
}

void Scene16Strasilka::enterSceneHandler() {
    setMovie(sceneClip("strasilka"));
}

void Scene16Strasilka::movieSetHandler() {
    const int stage = record()["strasilka"].toInt();
    auto& scarecrow = clipRef();
    // Any stage outside 0 … 3 matches neither branch, so no frame is chosen and no tap is armed
    // here.
    if (stage == 0) {
        scarecrow.stop();
        aClick("button", &Scene16Strasilka::buttonHandler);
    } else if (stage >= 1 && stage <= 3) {
        // The first frame handling finds the pose new and arms the tap there.
        scarecrow.gotoAndStop(labelFrame(STRASILKA_POSES[size_t(stage - 1)]));
    }
    movieFrameExecute = true;
}

void Scene16Strasilka::buttonHandler() {
    rClick("button", &Scene16Strasilka::buttonHandler, false);
    auto& scarecrow = clipRef();
    // The frame is read before play, so it still names the pose the tap came from: frame 1 means
    // asleep (wake-up sound), "stop1" or "stop2" mean walking on (footsteps).
    const int frame = scarecrow.currentFrame();
    scarecrow.play();
    auto sounds = Level02SoundManager::instance();
    if (frame == 1) {
        sounds->playSound("16strasilka_probuzeni", STRASILKA_CHANNEL, 0, 0);
    } else if (frame == labelFrame("stop1") || frame == labelFrame("stop2")) {
        sounds->playSound("16strasilka_chuze", STRASILKA_CHANNEL, 0, 0);
    }
}

void Scene16Strasilka::buttonChrestHandler() {
    if (auto chrest = findClip("chrest")) chrest->play();
    rClick("button", &Scene16Strasilka::buttonChrestHandler, false);
    awardCard("strasilka");
    Level02SoundManager::instance()->playSound("16strasilka_zachrasteni", STRASILKA_CHANNEL, 0, 0);
}

void Scene16Strasilka::restAt(int stage) {
    clipRef().stop();
    auto& saved = record()["strasilka"];
    // The stage only moves up from the one directly below: resting at "stop2" with 1 saved stores
    // 2, while passing a pose already saved leaves the value as it is.
    if (saved.toInt() == stage - 1) saved = stage;
    if (stage == 3) {
        if (auto chrest = findClip("chrest")) chrest->stop();
        // At the last pose only the rattle handler is registered, so later taps no longer move the
        // clip.
        aClick("button", &Scene16Strasilka::buttonChrestHandler);
    } else {
        aClick("button", &Scene16Strasilka::buttonHandler);
    }
    // The wake-up sound ends by itself; the footsteps are cut at the next pose.
    if (stage > 1) Level02SoundManager::instance()->fadeTo(0.1, STRASILKA_CHANNEL, 0, 0);
}

void Scene16Strasilka::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        for (size_t i = 0; i < STRASILKA_POSES.size(); ++i) {
            if (atLabel(STRASILKA_POSES[i])) {
                restAt(static_cast<int>(i) + 1);
                break;
            }
        }
    }
    // Checked on every frame, not only on frame steps, because the rattle runs on its own timeline
    // while the parent clip stands still at "stop3".
    if (auto chrest = findClip("chrest"); chrest && chrest->currentFrame() == STRASILKA_CHREST_LAST_FRAME) {
        chrest->gotoAndStop(1);
        aClick("button", &Scene16Strasilka::buttonChrestHandler);
    }
    Entity::movieFrameHandler(event);
}

void Scene16Strasilka::removeButtons() {
    rClick("button", &Scene16Strasilka::buttonHandler, false);
}

void Scene16Strasilka::exitSceneHandler() {
    movieFrameExecute = false;
    // Both handlers are withdrawn because either one may be registered, depending on the pose.
    rClick("button", &Scene16Strasilka::buttonHandler, false);
    rClick("button", &Scene16Strasilka::buttonChrestHandler, false);
    Level02SoundManager::instance()->fadeOutMusic(0.2, STRASILKA_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
