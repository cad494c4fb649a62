/*
 * Runs the hedgehog as a step counter kept in scene 8's record. movieSetHandler puts the stopped
 * clip on the saved step's resting frame. A tap plays the sound of the rest it leaves and lets the
 * clip run. The frame handler then stops at the next rest, saves that step and registers the
 * button again.
 */
#include "verdigrove/level01/entities/Scene08Jezek.h"

#include <array>
#include <string>

#include "platform/core/Error.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::entities {

namespace {

// The resting label of each step 1 … 7 (step 0 rests on frame 1).
constexpr std::array<const char*, 7> STEP_LABELS = {"list01", "list02", "list03", "list04",
                                                    "list05", "dyne01", "dyne02"};
// The sound of the tap taken at each step 0 … 7.
constexpr std::array<const char*, 8> STEP_SOUNDS = {"jezek1", "jezek2", "jezek3", "jezek4",
                                                    "jezek5", "jezek6", "jezek7", "jezek8"};
constexpr int SOUND_CHANNEL = 7;

}  // namespace

Scene08Jezek::Scene08Jezek() = default;

platform::Value& Scene08Jezek::record() const {
    return model()->scenes.at(8);
}

void Scene08Jezek::enterSceneHandler() {
    setMovie(sceneClip("jezek"));
}

void Scene08Jezek::movieSetHandler() {
    movieFrameExecute = true;
    auto& hedgehog = clipRef();
    hedgehog.stop();
    const double step = record()["jezek"].toNumber();
    if (step == 0) {
        aClick("button", &Scene08Jezek::buttonHandler);
    } else {
        for (int i = 1; i <= 7; ++i) {
            // The first tick finds the frame moved from 1 and re-arms the button there.
            if (step == i) hedgehog.gotoAndStop(labelFrame(STEP_LABELS[size_t(i - 1)]));
        }
    }
}

void Scene08Jezek::buttonHandler() {
    // Unregistered at once so taps during the segment are ignored; the frame handler registers it
    // again at the next rest.
    rClick("button", &Scene08Jezek::buttonHandler);
    // A stored 7 is reset before the finale runs, so the record does not name the last rest while
    // the clip heads back to frame 1.
    if (record()["jezek"].toNumber() == 7) record()["jezek"] = 0;
    auto& hedgehog = clipRef();
    const int frame = hedgehog.currentFrame();
    int taken = -1;
    // The step left is read from the frame: frame 1 is 0 and the n-th resting label is n, so
    // standing on "list03" gives 3 and the sound "jezek4".
    if (frame == 1) {
        taken = 0;
    } else {
        for (size_t i = 0; i < STEP_LABELS.size(); ++i) {
            if (frame == labelFrame(STEP_LABELS[i])) {
                taken = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    if (taken >= 0) {
        Level01SoundManager::instance()->playSound(STEP_SOUNDS[size_t(taken)], SOUND_CHANNEL, 0, 0);
        // Only the tap taken from "dyne02" gives the card.
        if (taken == 7) awardCard("jezek");
    }
    hedgehog.play();
}

void Scene08Jezek::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto& hedgehog = clipRef();
        const int frame = hedgehog.currentFrame();
        bool matched = false;
        // Frame 1 is where the finale ends up; reaching it resets the step and clears the flag set
        // at "dyne02end".
        if (frame == 1) {
            hedgehog.stop();
            record()["jezek"] = 0;
            aClick("button", &Scene08Jezek::buttonHandler);
            frameCheck = false;
            matched = true;
        }
        for (size_t i = 0; !matched && i < STEP_LABELS.size(); ++i) {
            if (frame == labelFrame(STEP_LABELS[i])) {
                hedgehog.stop();
                record()["jezek"] = static_cast<int>(i) + 1;
                aClick("button", &Scene08Jezek::buttonHandler);
                matched = true;
            }
        }
        if (!matched && atLabel("naraziSound")) {
            auto sounds = Level01SoundManager::instance();
            sounds->playSound("08obri_narazi", 15, 0, 0);
            sounds->setVolume(15, 2.5);
        } else if (!matched && atLabel("dyne02end")) {
            // Frame 1 does not move any more: the next tick must still take the rest branch.
            hedgehog.gotoAndStop(1);
            frameCheck = true;
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene08Jezek::exitSceneHandler() {
    // Turns off the frame handling that movieSetHandler turned on, then removes the button.
    movieFrameExecute = false;
    rClick("button", &Scene08Jezek::buttonHandler);
    Level01SoundManager::instance()->fadeOutMusic(0.2, 7, true);
}

}  // namespace verdigrove::level01::entities
