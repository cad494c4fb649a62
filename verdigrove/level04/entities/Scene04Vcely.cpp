/*
 * Runs the bee prop's sounds and resting frame. Setting its clip awards the card "ulBonsai", then
 * handles the state. On arrival the clip stops, the state becomes settled, and the arrival sound
 * crossfades into the looping hum. Once settled, the clip stands at frame 2 and the hum plays
 * straight away. Every frame the "sber01" child is stopped at its last frame, and leaving the
 * house fades both bee channels.
 */
#include "verdigrove/level04/entities/Scene04Vcely.h"

#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double VCELY_CROSSFADE = 2.0;
constexpr double VCELY_EXIT_FADE = 0.2;
constexpr int VCELY_LOOPS = 1000000;

}  // namespace

void Scene04Vcely::movieSetHandler() {
    movieFrameExecute = true;
    // This runs each time the clip is set, including on later visits.
    awardCard("ulBonsai");
    auto sounds = Level04SoundManager::instance();
    const int value = state().toInt();
    if (value == ARRIVING) {
        clipRef().stop();
        // Recorded at once, so that any later visit takes the settled branch without the
        // crossfade.
        state() = SETTLED;
        sounds->fadeOutMusic(VCELY_CROSSFADE, ARRIVAL_CHANNEL, true);
        // The hum takes over as the arrival sound fades, over the same length of time, with a loop
        // count of a million.
        sounds->fadeInSound(VCELY_CROSSFADE, "04vcely_poletujou", HUM_CHANNEL, VCELY_LOOPS, false, 1.0);
    } else if (value == SETTLED) {
        clipRef().gotoAndStop(2);
        sounds->playSound("04vcely_poletujou", HUM_CHANNEL, VCELY_LOOPS, 0);
    }
}

void Scene04Vcely::movieFrameHandler(platform::Event* event) {
    // The child is looked up each frame, and nothing happens while it is absent.
    if (auto sber = findClip("sber01"); sber && sber->currentFrame() == SBER_LAST_FRAME) sber->stop();
    Entity::movieFrameHandler(event);
}

void Scene04Vcely::exitSceneHandler() {
    movieFrameExecute = false;
    auto sounds = Level04SoundManager::instance();
    sounds->fadeOutMusic(VCELY_EXIT_FADE, ARRIVAL_CHANNEL, true);
    sounds->fadeOutMusic(VCELY_EXIT_FADE, HUM_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
