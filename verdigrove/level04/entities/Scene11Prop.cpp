/*
 * Base of the kitchen props. On entering it binds the scene clip named at construction. On leaving
 * it stops the frame pass and calls the subclass's removeButton. The helpers read and write the
 * kitchen house's record, reach the scene's checkSkritek, and play sounds with zero for the last
 * two arguments.
 */
#include "verdigrove/level04/entities/Scene11Prop.h"

#include <utility>

#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene11.h"

namespace verdigrove::level04::entities {

Scene11Prop::Scene11Prop(std::string clipName) : clipName_(std::move(clipName)) {}

void Scene11Prop::enterSceneHandler() {
    setMovie(sceneClip(clipName_));
}

void Scene11Prop::exitSceneHandler() {
    movieFrameExecute = false;
    removeButton();
}

platform::Value& Scene11Prop::kitchen(const std::string& key) const {
    return model()->scenes.at(KITCHEN)[key];
}

int Scene11Prop::kitchenValue(const std::string& key) const {
    // Reads through the const record, so reading never uses the writable [] that kitchen()
    // returns.
    return std::as_const(model()->scenes.at(KITCHEN))[key].toInt();
}

void Scene11Prop::checkSkritek() const {
    sceneAs<scenes::Level04Scene11>()->checkSkritek();
}

std::shared_ptr<Level04> Scene11Prop::level() const {
    return platform::as<Level04>(sceneAs()->level(), "level");
}

void Scene11Prop::playSound(const std::string& name, int channel) {
    Level04SoundManager::instance()->playSound(name, channel, 0, 0);
}

}  // namespace verdigrove::level04::entities
