/*
 * Common base for the scene-2 cows. On scene enter each cow binds to the clip named by its key
 * ("krava4" for number 4). It gives its subclasses the live record value, the scene's herd check
 * and the sound manager.
 */
#include "verdigrove/level05/entities/Scene02Krava.h"

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"

namespace verdigrove::level05::entities {

Scene02Krava::Scene02Krava(int number) : number_(number), key_(platform::cat("krava", number)) {}

Scene02Krava::~Scene02Krava() = default;

void Scene02Krava::enterSceneHandler() {
    setMovie(sceneClip(key_));
}

// Returns a reference into the record, so assigning to it writes the cow's state straight into
// scene 2.
platform::Value& Scene02Krava::value() const {
    return model()->scenes.at(SCENE_RECORD)[key_];
}

void Scene02Krava::checkCard() const {
    sceneAs<scenes::Level05Scene02>()->checkCard();
}

std::shared_ptr<Level05SoundManager> Scene02Krava::sounds() {
    return Level05SoundManager::instance();
}

}  // namespace verdigrove::level05::entities
