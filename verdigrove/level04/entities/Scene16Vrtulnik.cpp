/*
 * Drives one of house 16's helicopters, bound to the scene clip named at construction. A tap plays
 * its clip and raises the loop sound. From "buttonStart" it counts as flying (`leti`) until a
 * pointer passes over its button or disableButtons forces it to "buttonEnd". allCheck, run at
 * "buttonStart" and "gotoStart", looks at every helicopter of the house: all flying wins
 * "vrtulnik", and none flying fades the loop to silence.
 */
#include "verdigrove/level04/entities/Scene16Vrtulnik.h"

#include <algorithm>
#include <utility>

#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene16.h"

namespace verdigrove::level04::entities {

Scene16Vrtulnik::Scene16Vrtulnik() = default;
Scene16Vrtulnik::Scene16Vrtulnik(std::string name) : movieName(std::move(name)) {}
Scene16Vrtulnik::~Scene16Vrtulnik() = default;

void Scene16Vrtulnik::enterSceneHandler() {
    setMovie(sceneClip(movieName));
}

void Scene16Vrtulnik::movieSetHandler() {
    movieFrameExecute = true;
    clipRef().stop();
    aClick("button", &Scene16Vrtulnik::buttonHandler);
}

void Scene16Vrtulnik::enableButtons() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(true);
}

void Scene16Vrtulnik::disableButtons() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
    const int frame = currentFrame();
    // Only a helicopter past frame 1 but before "buttonEnd" is forced down. One at rest, or
    // already past "buttonEnd", is left alone.
    if (frame != 1 && frame < labelFrame("buttonEnd")) {
        // Down by force counts as down at once, as the finger's landing does.
        leti = false;
        clipRef().gotoAndPlay(labelFrame("buttonEnd"));
    }
}

void Scene16Vrtulnik::buttonHandler() {
    // The tap stays removed until the clip is back at frame 1.
    rClick("button", platform::Callback{}, false);
    clipRef().play();
    Level04SoundManager::instance()->fadeTo(RISE_TIME, LOOP_CHANNEL, RISE_VOLUME);
}

void Scene16Vrtulnik::overHandler() {
    // The over listener is removed so a second pass of the pointer can't restart the descent.
    rOver("button", platform::Callback{});
    leti = false;
    clipRef().gotoAndPlay(labelFrame("buttonEnd"));
}

void Scene16Vrtulnik::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atFrame(1)) {
            clipRef().stop();
            aClick("button", &Scene16Vrtulnik::buttonHandler);
            frameCheck = false;
        } else if (atLabel("buttonStart")) {
            // `leti` is set before allCheck so this helicopter counts as flying in it.
            leti = true;
            allCheck();
            aOver("button", &Scene16Vrtulnik::overHandler);
        } else if (atLabel("buttonEnd")) {
            rOver("button", platform::Callback{});
        } else if (atLabel("gotoStart")) {
            // Checked again on the way back to frame 1, so the loop can fade once no helicopter is
            // flying.
            allCheck();
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene16Vrtulnik::allCheck() {
    const auto& all = sceneAs<scenes::Level04Scene16>()->helicopters();
    // A null entry counts as not flying, which blocks the card. An empty list passes both tests
    // below.
    const auto flies = [](const std::shared_ptr<Scene16Vrtulnik>& v) { return v && v->leti; };
    if (std::all_of(all.begin(), all.end(), flies)) awardCard("vrtulnik");
    if (std::none_of(all.begin(), all.end(), flies))
        Level04SoundManager::instance()->fadeTo(SILENCE_TIME, LOOP_CHANNEL, 0);
}

void Scene16Vrtulnik::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    rOver("button", platform::Callback{});
}

}  // namespace verdigrove::level04::entities
