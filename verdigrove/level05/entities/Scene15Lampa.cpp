/*
 * Runs one lamp, chosen by movieName, over the scene clip of that name. movieSetHandler reads the
 * lamp's key: unlit, it arms the tap and stops; lit, it jumps to "end". A tap disarms and plays
 * the clip with a sound on the lamp's channel. On reaching "end", the frame handler stills the
 * pollen, stores 1 and calls the owning scene's checkLampa. The record, the channel and the scene
 * type all depend on whether the name is LAST_LAMP.
 */
#include "verdigrove/level05/entities/Scene15Lampa.h"

#include <utility>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene14.h"
#include "verdigrove/level05/scenes/Level05Scene15.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kLampa14Record = 14;
constexpr size_t kLampa15Record = 15;
constexpr int kLampa15Lamps = 8;
// Lamp n of scene 15 plays on channel n + 7, so lampa3 uses 10 and lampa8 uses 15, the same
// channel as lampa9 in scene 14.
constexpr int kLampa15FirstChannel = 7;
constexpr int kLampa9Channel = 15;

}  // namespace

Scene15Lampa::Scene15Lampa(std::string movieName) : movieName(std::move(movieName)) {}

Scene15Lampa::~Scene15Lampa() = default;

int Scene15Lampa::channelOf(const std::string& movieName) {
    if (movieName == LAST_LAMP) return kLampa9Channel;
    for (int n = 1; n <= kLampa15Lamps; ++n)
        if (movieName == platform::cat("lampa", n)) return n + kLampa15FirstChannel;
    // 0 means no channel, and buttonHandler then plays no sound.
    return 0;
}

platform::Value& Scene15Lampa::record() const {
    // Only "lampa9" uses record 14. Any other name goes to record 15.
    const size_t index = movieName == LAST_LAMP ? kLampa14Record : kLampa15Record;
    return platform::deref(model(), "model").scenes.at(index);
}

void Scene15Lampa::enterSceneHandler() {
    setMovie(sceneClip(movieName));
}

void Scene15Lampa::movieSetHandler() {
    // A key of 0 means unlit; any other value is treated as lit.
    if (record()[movieName].toNumber() == 0) {
        aClick("button", &Scene15Lampa::buttonHandler, 1);
        movie()->stop();
    } else {
        // Jumping to "end" lets the frame handler's "end" branch fire on the first frame step,
        // repeating the pollen stop, the write and the check.
        movie()->gotoAndStop(labelFrame("end"));
    }
    movieFrameExecute = true;
}

void Scene15Lampa::buttonHandler() {
    // Disarming first makes the lighting happen once per visit.
    rClick("button", &Scene15Lampa::buttonHandler);
    movie()->play();
    const int channel = channelOf(movieName);
    if (channel != 0) Level05SoundManager::instance()->playSound(SOUND, channel, 0, 0);
}

void Scene15Lampa::removeButton() {
    if (movie()) rClick("button", &Scene15Lampa::buttonHandler);
}

void Scene15Lampa::movieFrameHandler(platform::Event* event) {
    if (frameStep() && atLabel("end")) {
        // Standing at "end" again on a later pass writes and tests nothing new: the test checks the card.
        movie()->stop();
        // Pollen is stilled before the key is stored and the scene check runs.
        initPyl();
        record()[movieName] = 1;
        if (movieName == LAST_LAMP)
            sceneAs<scenes::Level05Scene14>()->checkLampa();
        else
            sceneAs<scenes::Level05Scene15>()->checkLampa();
    }
    Entity::movieFrameHandler(event);
}

void Scene15Lampa::initPyl() {
    // i counts from 0 and targets "roj.p1" … "roj.p15", while the console line prints the 0-based
    // index.
    for (int i = 0; i < POLLEN; ++i) {
        pellvar::utils::Console::getInstance()->write(platform::cat("pyl ", i));
        // A particle that findClip does not return is skipped.
        if (auto particle = findClip(platform::cat("roj.p", i + 1))) particle->stop();
    }
}

void Scene15Lampa::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    // Without a bound clip there is no button or pollen to touch.
    if (!movie()) return;
    rClick("button", &Scene15Lampa::buttonHandler);
    // Pollen is stopped only if the "roj" container exists, and this loop counts 1 … POLLEN
    // directly.
    if (!findClip("roj")) return;
    for (int i = 1; i <= POLLEN; ++i)
        if (auto particle = findClip(platform::cat("roj.p", i))) particle->stop();
}

}  // namespace verdigrove::level05::entities
