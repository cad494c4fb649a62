/*
 * Drives the five cuckoo clocks, addressed by an index from 1 to 5. The name helpers build "c<n>"
 * and "c<n>.button", arm maps the index to one of five member handlers, and each handler calls
 * ring. ring removes the clock's tap, plays the clock, marks `cifernik<n>` in house 16 and checks
 * all five marks. movieFrameHandler sends a clock at frame 20 back to frame 1 and arms its tap
 * again.
 */
#include "verdigrove/level04/entities/Scene16Ciferniky.h"

#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

using platform::cat;

namespace {

constexpr int CIF_HOUSE = 16;

// Per clock: its sound and channel.
struct CifSound {
    const char* sound;
    int channel;
};
// Indexed by clock - 1. The channels alternate 4, 5, 4, 5, 4, so neighbouring clocks never share a
// channel.
constexpr CifSound CIF_SOUNDS[Scene16Ciferniky::CLOCKS] = {
    {"16kukacky_vlevo", Scene16Ciferniky::LEFT_CHANNEL},
    {"16kukacky_vlevo", Scene16Ciferniky::RIGHT_CHANNEL},
    {"16kukacky_vpravo", Scene16Ciferniky::LEFT_CHANNEL},
    {"16kukacky_vpravo", Scene16Ciferniky::RIGHT_CHANNEL},
    {"16kukacky_vpravo", Scene16Ciferniky::LEFT_CHANNEL},
};

std::string cifClockName(int clock) {
    // For example, clock 3 gives "c3" and its button "c3.button".
    return cat("c", clock);
}

std::string cifClockButton(int clock) {
    return cat("c", clock, ".button");
}

}  // namespace

Scene16Ciferniky::Scene16Ciferniky() = default;
Scene16Ciferniky::~Scene16Ciferniky() = default;

void Scene16Ciferniky::enterSceneHandler() {
    setMovie(sceneClip("ciferniky"));
}

void Scene16Ciferniky::movieSetHandler() {
    movieFrameExecute = true;
    for (int clock = 1; clock <= CLOCKS; ++clock) {
        clip(cifClockName(clock))->stop();
        arm(clock);
    }
}

void Scene16Ciferniky::arm(int clock) {
    // Indexed by clock - 1, so `clock` must be 1 to 5 to stay inside the array.
    void (Scene16Ciferniky::*const handlers[CLOCKS])() = {
        &Scene16Ciferniky::c1Handler, &Scene16Ciferniky::c2Handler, &Scene16Ciferniky::c3Handler,
        &Scene16Ciferniky::c4Handler, &Scene16Ciferniky::c5Handler};
    aClick(cifClockButton(clock), handlers[clock - 1]);
}

// A button that findClip does not find is skipped; disableButtons does the same.
void Scene16Ciferniky::enableButtons() {
    for (int clock = 1; clock <= CLOCKS; ++clock)
        if (auto button = findClip<platform::DisplayObject>(cifClockButton(clock))) button->setVisible(true);
}

void Scene16Ciferniky::disableButtons() {
    for (int clock = 1; clock <= CLOCKS; ++clock)
        if (auto button = findClip<platform::DisplayObject>(cifClockButton(clock))) button->setVisible(false);
}

void Scene16Ciferniky::c1Handler() {
    ring(1);
}
void Scene16Ciferniky::c2Handler() {
    ring(2);
}
void Scene16Ciferniky::c3Handler() {
    ring(3);
}
void Scene16Ciferniky::c4Handler() {
    ring(4);
}
void Scene16Ciferniky::c5Handler() {
    ring(5);
}

void Scene16Ciferniky::ring(int clock) {
    // Removing the tap stops the clock from being restarted mid-cuckoo. movieFrameHandler arms it
    // again at frame 20.
    rClick(cifClockButton(clock), platform::Callback{}, false);
    clip(cifClockName(clock))->play();
    // Set to 1 on every ring, so ringing the same clock again changes nothing.
    model()->scenes.at(CIF_HOUSE)[cat("cifernik", clock)] = 1;
    const auto& sound = CIF_SOUNDS[clock - 1];
    Level04SoundManager::instance()->playSound(sound.sound, sound.channel, 0, 0);
    allCheck();
}

void Scene16Ciferniky::allCheck() {
    const auto& house = model()->scenes.at(CIF_HOUSE);
    for (int clock = 1; clock <= CLOCKS; ++clock)
        if (!house[cat("cifernik", clock)].toBoolean()) return;
    awardCard("kukacka");
}

void Scene16Ciferniky::movieFrameHandler(platform::Event* event) {
    for (int clock = 1; clock <= CLOCKS; ++clock) {
        auto face = clip(cifClockName(clock));
        // Only a clock standing at 20 is reset. gotoAndStop(1) moves it off 20, so it is not armed
        // twice.
        if (face->currentFrame() != CLOCK_END) continue;
        face->gotoAndStop(1);
        arm(clock);
    }
    Entity::movieFrameHandler(event);
}

void Scene16Ciferniky::exitSceneHandler() {
    movieFrameExecute = false;
    for (int clock = 1; clock <= CLOCKS; ++clock)
        rClick(cifClockButton(clock), platform::Callback{}, false);
}

}  // namespace verdigrove::level04::entities
