/*
 * Gives the shop's props their shared accessors and exit behaviour. The house, the level and the
 * shop are all reached through the scene that the shop gave the prop, and the two records are
 * reached through the model, so a prop must have its scene set before any of these are used.
 */
#include "verdigrove/level04/entities/Scene15Prop.h"

#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene15.h"

namespace verdigrove::level04::entities {

// Props with more tap targets than "button", such as the safe, override this to remove each one.
void Scene15Prop::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button");
}

// Returned by reference, so writes such as `record()["slunecnik"] = OPEN` change the model itself
// rather than a copy.
platform::Value& Scene15Prop::record() const {
    return model()->scenes.at(HOUSE);
}

platform::Value& Scene15Prop::chickens() const {
    return model()->scenes.at(1);
}

std::shared_ptr<scenes::Level04Scene15> Scene15Prop::house() const {
    return sceneAs<scenes::Level04Scene15>();
}

std::shared_ptr<Level04> Scene15Prop::level04() const {
    return platform::as<Level04>(house()->level(), "level");
}

std::shared_ptr<Scene15Vetesnictvi> Scene15Prop::shop() const {
    return house()->vetesnictvi;
}

std::shared_ptr<Level04SoundManager> Scene15Prop::sounds() {
    return Level04SoundManager::instance();
}

}  // namespace verdigrove::level04::entities
