#include "verdigrove/level04/entities/Scene04Bonzai.h"

#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double BONZAI_FADE = 0.3;

}  // namespace

platform::Value& Scene04Bonzai::state() const {
    return model()->scenes.at(4)[name];
}

void Scene04Bonzai::movieSetHandler() {
    movieFrameExecute = true;
    const int value = state().toInt();
    if (value == FIRST_RUN) {
        clipRef().play();
    } else if (value == WAITING) {
        clipRef().gotoAndStop(labelFrame("button"));
    } else {
        clipRef().gotoAndStop(labelFrame("end"));
    }
}

void Scene04Bonzai::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("button")) {
            aClick("button", &Scene04Bonzai::buttonHandler);
            clipRef().stop();
            if (state().toInt() == FIRST_RUN) state() = WAITING;
        } else if (atLabel("end")) {
            clipRef().stop();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene04Bonzai::buttonHandler() {
    rClick("button", platform::Callback{}, false);
    clipRef().play();
    state() = GROWN;
    Level04SoundManager::instance()->playSound("04vyroste_s_horama", SOUND_CHANNEL, 0, 0);
}

void Scene04Bonzai::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    Level04SoundManager::instance()->fadeOutMusic(BONZAI_FADE, SOUND_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
