/*
 * Drives one small crab of scene 24. Entering binds the clip named by `movieName`. The set-up
 * either holds a crab that already whistled on "pisk", or plays its idle loop and arms its hot
 * spot. A tap records the whistle in the scene-24 record, plays the crab's clack, holds the clip
 * on "pisk" and hands over to the scene's `piskHandler`. Leaving stops the frame work and drops
 * the hot spot.
 */
#include "verdigrove/level03/entities/Scene24Rak.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene24.h"

namespace verdigrove::level03::entities {

namespace {

void rakWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

// "rak03" and "rak04" have their own clacks; every other name, "rak02" and "rak05" included, gets
// "24klapani1".
std::string Scene24Rak::clackSound(const std::string& name) {
    if (name == "rak03") return "24klapani2";
    if (name == "rak04") return "24klapani3";
    return "24klapani1";
}

// The check tests only length and prefix, so "rak09" passes and reads a flag "pisk09".
platform::Value& Scene24Rak::whistled() const {
    // "rak02" … "rak05" → "pisk02" … "pisk05".
    if (movieName.size() != 5 || movieName.rfind("rak0", 0) != 0)
        throw platform::ArgumentError("Scene24Rak has no crab named " + movieName);
    return model()->scenes.at(24)["pisk" + movieName.substr(3)];
}

void Scene24Rak::enterSceneHandler() {
    setMovie(sceneClip(movieName));
}

void Scene24Rak::movieSetHandler() {
    if (whistled().toBoolean()) {
        clipRef().gotoAndStop(labelFrame("pisk"));
    } else {
        clipRef().play();
        aClick(buttonName(), &Scene24Rak::buttonHandler);
    }
    rakWrite("rak movieSetHandler:" + movieName);
    // Set once the clip is placed; exitSceneHandler clears it again.
    movieFrameExecute = true;
}

void Scene24Rak::buttonHandler() {
    rClick(buttonName());
    // Written before the hand-off, so binding the crab again during the visit lands it on "pisk".
    whistled() = true;
    Level03SoundManager::instance()->playSound(clackSound(movieName), CLACK_CHANNEL, CLACK_LOOPS);
    clipRef().gotoAndStop(labelFrame("pisk"));
    sceneAs<scenes::Level03Scene24>()->piskHandler();
}

void Scene24Rak::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // The idle runs up to "gotoStart" and restarts at frame 1, so it loops until tapped.
        if (atLabel("gotoStart")) clipRef().gotoAndPlay(1);
    }
    Entity::movieFrameHandler(event);
}

void Scene24Rak::removeButton() {
    rClick(buttonName());
    rakWrite(movieName + " removeButton");
    rakWrite("rak removeButton end");
}

void Scene24Rak::exitSceneHandler() {
    rakWrite("rak exitSceneHandler");
    movieFrameExecute = false;
    rClick(buttonName());
}

}  // namespace verdigrove::level03::entities
