/*
 * Drives one monster band's clip on every frame step. `labelLogic` reads the label the clip is on:
 * at a standing label it re-arms the scene's touch handler and allows travel again; at a walk-in's
 * end it moves to the stand that walk leads to; at a flight's "end" label it stops and schedules a
 * single delayed return, kept in `backs_`. `overHandler` draws a flight, fades the noise and
 * counts the scare in the scene's record. `cues` plays the run-away and noise sounds at their
 * numbered labels. `exitSceneHandler` stops the frame work and cancels any waiting return.
 */
#include "verdigrove/level05/entities/PychlavciBase.h"

#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

namespace {

// Shorthand for the level's sound manager singleton, shared by every band.
std::shared_ptr<Level05SoundManager> pychlavciSounds() {
    return Level05SoundManager::instance();
}

}  // namespace

PychlavciBase::PychlavciBase(const Data& data) : data_(data) {}

PychlavciBase::~PychlavciBase() = default;

void PychlavciBase::movieSetHandler() {
    clipRef().stop();
    movieFrameExecute = true;
}

// Takes the first stand whose label the clip is on. The pointer aims into `data_.stands`, so it
// holds only while `data_` is unchanged.
const PychlavciBase::Stand* PychlavciBase::standing() const {
    for (const auto& stand : data_.stands)
        if (atLabel(stand.label)) return &stand;
    return nullptr;
}

// `backs_` can still hold returns that were killed or have finished, so only live ones count as
// waiting.
bool PychlavciBase::backPending() const {
    for (const auto& back : backs_)
        if (back && back->alive()) return true;
    return false;
}

void PychlavciBase::overHandler() {
    const Stand* stand = standing();
    if (!stand || stand->flights.empty()) return;
    pychlavciSounds()->fadeOutMusic(NOISE_FADE, NOISE_CHANNEL, true);
    const double r = platform::Random::random();
    // Scales the draw to an index. With 3 flights, r = 0.5 gives k = 1. Should r reach 1.0, k
    // would be 3, and the clamp below turns it into 2.
    auto k = static_cast<size_t>(r * double(stand->flights.size()));
    if (k >= stand->flights.size()) k = stand->flights.size() - 1;
    clipRef().gotoAndPlay(labelFrame(stand->flights[k].label));
    if (!speaks()) return;
    // Bands for which `speaks()` is false flee but add nothing to the count.
    auto& count = model()->scenes.at(size_t(data_.record))["plaseni"];
    count = count.toInt() + 1;
    awardIfBoth();
}

// Runs after every counted scare. For example, with scene 18 at 2 and scene 21 at 0 there is no
// card; scene 21's first scare lifts it to 1, and the card is awarded.
void PychlavciBase::awardIfBoth() {
    const auto& scenes = model()->scenes;
    if (scenes.at(SCENE21_RECORD)["plaseni"].toNumber() > 0 &&
        scenes.at(SCENE18_RECORD)["plaseni"].toNumber() > 0)
        awardCard(CARD);
}

// Does nothing unless the band is standing, so a band already in flight does not walk out.
void PychlavciBase::utekHandler(int frame) {
    if (!standing()) return;
    pychlavciSounds()->fadeOutMusic(NOISE_FADE, NOISE_CHANNEL, true);
    clipRef().gotoAndPlay(frame);
}

// Clears the list after killing its entries, so `backPending` reads false until a new flight ends.
void PychlavciBase::killBack() {
    for (const auto& back : backs_)
        if (back) back->kill();
    backs_.clear();
}

void PychlavciBase::exitSceneHandler() {
    movieFrameExecute = false;
    killBack();
}

// Travel stays blocked for the whole return. `labelLogic` allows it again once the clip reaches a
// standing label.
void PychlavciBase::runBack(int frame) {
    sceneAs()->setTravelButtonsAllowed(false);
    clipRef().gotoAndPlay(frame);
}

// Checks "u1" … "uN" before "z1" … "zN" and stops at the first match. The result lets
// `movieFrameHandler` skip the label logic for that step.
bool PychlavciBase::cues() {
    for (int n = 1; n <= data_.runAwayCues; ++n) {
        if (!atLabel(platform::cat("u", n))) continue;
        pychlavciSounds()->playSound(RUN_AWAY_SOUND, RUN_AWAY_CHANNEL, 0, 0);
        return true;
    }
    for (int n = 1; n <= data_.noiseCues; ++n) {
        if (!atLabel(platform::cat("z", n))) continue;
        // The very large loop count keeps the noise going until `overHandler` or `utekHandler`
        // fades it out.
        pychlavciSounds()->playSound(NOISE_SOUND, NOISE_CHANNEL, NOISE_LOOPS, 0);
        return true;
    }
    return false;
}

void PychlavciBase::labelLogic() {
    if (standing()) {
        // Runs again on the pass after a walk-in's end put the clip here: both registrations replace
        // themselves and the travel flag is a plain set.
        armScene();
        sceneAs()->setTravelButtonsAllowed(true);
        return;
    }
    for (const auto& end : data_.walkInEnds) {
        if (!atLabel(end.label)) continue;
        standAt(end.stand);
        return;
    }
    // A null `walkOutStop` means no walk-out stop, so the check is skipped.
    if (data_.walkOutStop && atLabel(data_.walkOutStop)) {
        clipRef().stop();
        return;
    }
    for (const auto& stand : data_.stands) {
        for (const auto& flight : stand.flights) {
            if (!atLabel(platform::cat(flight.label, "end"))) continue;
            clipRef().stop();
            // Only one return waits: the clip stands on this frame until it runs.
            if (!newArrival() || backPending()) return;
            // The frame is looked up now and bound into the callback; `runBack` jumps to it when
            // the delay runs out.
            const int back = labelFrame(flight.back);
            backs_.push_back(
                delayedCall(BACK_DELAY, platform::callback(this, &PychlavciBase::runBack, back)));
            return;
        }
    }
}

// With `cuesFirst`, cues run whatever `speaks()` returns, and a matched cue skips the label logic
// for that step. Otherwise the label logic always runs, and cues follow only for a band that
// speaks.
void PychlavciBase::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (data_.cuesFirst) {
            if (!cues()) labelLogic();
        } else {
            labelLogic();
            if (speaks()) cues();
        }
    }
    Entity::movieFrameHandler(event);
}

}  // namespace verdigrove::level05::entities
