#include "verdigrove/level05/entities/Scene07Malinovec.h"

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kMalinovecRecord = 7;
constexpr int kMalinovecStops = 3;

}  // namespace

Scene07Malinovec::Scene07Malinovec() = default;

Scene07Malinovec::~Scene07Malinovec() = default;

platform::Value& Scene07Malinovec::record() const {
    return platform::deref(model(), "model").scenes.at(kMalinovecRecord);
}

void Scene07Malinovec::enterSceneHandler() {
    setMovie(sceneClip("malinovec"));
}

void Scene07Malinovec::movieSetHandler() {
    const double position = record()["malinovec"].toNumber();
    if (position == 0) {
        movie()->stop();
        aClick("button", &Scene07Malinovec::buttonHandler, 1);
    } else if (position == 1 || position == 2 || position == 3) {
        // The first pass sees the rest and arms the tap there.
        movie()->gotoAndStop(labelFrame(platform::cat("stop", int(position))));
    }
    // Any other position: the bush plays on and is taken over at the next rest it reaches.
    movieFrameExecute = true;
}

void Scene07Malinovec::buttonHandler() {
    rClick("button", &Scene07Malinovec::buttonHandler);
    movie()->play();
    Level05SoundManager::instance()->playSound("07malina_zatahnes", CHANNEL, 0, SOUND_START);
}

void Scene07Malinovec::rest(int position) {
    movie()->stop();
    aClick("button", &Scene07Malinovec::buttonHandler, 1);
    record()["malinovec"] = position;
    Level05SoundManager::instance()->stopChannel(CHANNEL);
}

void Scene07Malinovec::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            rest(0);
            frameCheck = false;
        } else if (atLabel("gotoStart")) {
            standAt(1);
        } else {
            for (int position = 1; position <= kMalinovecStops; ++position) {
                if (!atLabel(platform::cat("stop", position))) continue;
                rest(position);
                break;
            }
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene07Malinovec::exitSceneHandler() {
    movieFrameExecute = false;
    if (movie()) rClick("button", &Scene07Malinovec::buttonHandler);
    // A bush left in the middle of a move would rustle on into the next place: its rests cut it.
    Level05SoundManager::instance()->fadeOutMusic(LEAVE_FADE, CHANNEL, true);
}

}  // namespace verdigrove::level05::entities
