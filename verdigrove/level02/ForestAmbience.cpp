/*
 * Plays the forest's five ambience channels through the shared sound manager. start lays down the
 * layers silent, and enter picks a mix from the scene id and the ghost's state and applies it as
 * fades. The ghost calls move only channel 10, and fadeAway stops them all. Each Fade lists
 * channel, volume and seconds in that order, so {6, 1, 2} brings channel 6 to full over 2 s.
 */
#include "verdigrove/level02/ForestAmbience.h"

#include <string>

#include "verdigrove/core/SoundManager.h"

namespace verdigrove::level02 {

namespace {

// Loop count large enough that the layers keep playing while the party stays in the forest.
constexpr int FOREST_LOOPS = 1000000;
// From this progress on the ghost has hatched its eggs and the forest plays all layers at half.
constexpr int FOREST_HATCHED = 5;

}  // namespace

ForestAmbience::ForestAmbience(core::SoundManager& sounds) : sounds_(sounds) {}

void ForestAmbience::start() {
    // A playing channel 6 means another forest scene started the layers, so they are not started
    // over.
    if (sounds_.hasChannel(FIRST_CHANNEL)) return;
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel)
        sounds_.playSound("scene17podklad" + std::to_string(channel - FIRST_CHANNEL + 1), channel,
                          FOREST_LOOPS, 0);
    // All five start at volume 0; only a mix's fades make them heard.
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel)
        sounds_.setVolume(channel, 0);
}

void ForestAmbience::enter(int sceneId, int duchState) {
    start();
    apply(entryMix(sceneId, duchState));
}

void ForestAmbience::apply(const Mix& mix) {
    // Each fade becomes one fadeTo call with its seconds, channel and volume, in the mix's order.
    for (const auto& fade : mix)
        sounds_.fadeTo(fade.seconds, fade.channel, fade.volume, 0);
}

void ForestAmbience::ghostAwake() {
    sounds_.fadeTo(2, GHOST_CHANNEL, 1, 0);
}

void ForestAmbience::ghostGone() {
    sounds_.fadeTo(2, GHOST_CHANNEL, 0, 0);
}

void ForestAmbience::fadeAway() {
    sounds_.fadeOutMusic(1, FIRST_CHANNEL, true);
    for (int channel = FIRST_CHANNEL + 1; channel <= LAST_CHANNEL; ++channel)
        sounds_.fadeOutMusic(2, channel, true);
}

ForestAmbience::Mix ForestAmbience::entryMix(int sceneId, int duchState) {
    switch (sceneId) {
        case 16:
            // Before the hatching, scene 16 brings only channel 6 to full and silences the others
            // over 2 s. From state 5 on, all five go to half.
            if (duchState < FOREST_HATCHED) return {{6, 1, 2}, {7, 0, 2}, {8, 0, 2}, {9, 0, 2}, {10, 0, 2}};
            return {{6, 0.5, 2}, {7, 0.5, 2}, {8, 0.5, 2}, {9, 0.5, 2}, {10, 0.5, 2}};
        case 17:
            // Scene 17's mixes never touch channel 6. State 5 returns no fades, so whatever plays
            // is kept.
            switch (duchState) {
                case 2:
                    return {{7, 1, 3}, {8, 1, 3}, {9, 1, 3}, {10, 1, 4}};
                case 3:
                    return {{7, 1, 2}, {8, 1, 2}, {9, 1, 2}, {10, 1, 2}};
                case 4:
                case 6:
                    return eggsWaitingMix();
                case 5:
                    return {};
                default:
                    // Every other state, such as 0, 1 or 7, gives for example channel 8 at a
                    // quarter and channel 10 silent.
                    return {{7, 0.5, 2}, {8, 0.25, 2}, {9, 0.5, 2}, {10, 0, 2}};
            }
        case 18:
            // Scene 18 from state 5 on changes nothing.
            if (duchState < FOREST_HATCHED) return {{7, 0.5, 2}, {8, 0, 2}, {9, 0, 2}, {10, 0, 2}};
            return {};
        default:
            return {};
    }
}

ForestAmbience::Mix ForestAmbience::eggsWaitingMix() {
    return {{7, 0.5, 2}, {8, 0.5, 2}, {9, 0.5, 2}, {10, 0.25, 2}};
}

ForestAmbience::Mix ForestAmbience::keyOfferedMix() {
    // Differs from eggsWaitingMix only in channel 10, which is at half instead of a quarter.
    return {{7, 0.5, 2}, {8, 0.5, 2}, {9, 0.5, 2}, {10, 0.5, 2}};
}

}  // namespace verdigrove::level02
