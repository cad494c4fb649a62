/*
 * Runs scene 12's frog pond as a state machine driven by the labels on one movie clip. Each tap on
 * "button" plays the pond on. reactToLabel, called from movieFrameHandler on each frame step,
 * stops the pond at the next jump rest through restAtJump, which stores zabaState and re-arms the
 * tap. At "animationEnd" it stores state 4 and arms the four frog buttons instead. frogTapped
 * records zabaClicked<n> in the same scene record, and checkTanec starts the dance only when all
 * four are set; "tanecEnd" clears them again. movieSetHandler restores the pond's pose from
 * zabaState on each entry.
 */
#include "verdigrove/level03/entities/Scene12Zaba.h"

#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

using platform::cat;

namespace {

// The rests of the pond and the state each stands for.
struct PondRest {
    const char* label;
    int state;
};
constexpr PondRest POND_JUMP_RESTS[] = {{"jump2", 1}, {"jump3", 2}, {"jump4", 3}};
constexpr int POND_ALL_OUT = 4;

// Builds the frog's clip name and pond label from one digit: frog 3 gives "zaba03".
std::string pondFrogClip(int frog) {
    return cat("zaba0", frog);
}

}  // namespace

platform::Value& Scene12Zaba::record() const {
    return model()->scenes.at(12);
}

void Scene12Zaba::enterSceneHandler() {
    setMovie(sceneClip("zaba"));
}

void Scene12Zaba::movieSetHandler() {
    // Turns on movieFrameHandler for every state; states 1-4 depend on it, because the reactions
    // to their labels do the arming.
    movieFrameExecute = true;
    auto& pond = clipRef();
    const int state = record()["zabaState"].toInt();
    // State 0: the pond has not been tapped yet, so it waits on its frame with only the pond
    // button armed.
    if (state == 0) {
        pond.stop();
        aClick("button", &Scene12Zaba::buttonHandler, 1);
    } else if (state >= 1 && state <= 3) {
        // The rest's reaction on the next step arms the pond again.
        pond.gotoAndStop(labelFrame(POND_JUMP_RESTS[state - 1].label));
    } else if (state == POND_ALL_OUT) {
        // State 4: the pond stands at its last rest; the "animationEnd" reaction on the next step
        // stops the frogs and arms the four frog buttons.
        pond.gotoAndStop(labelFrame("animationEnd"));
    }
}

void Scene12Zaba::buttonHandler() {
    // Disarmed first so a second tap cannot restart the jump already playing; the rest reached
    // next re-arms it.
    rClick("button", platform::Callback{}, false);
    clipRef().play();
    // Picks one of four pond sounds: a random() of 0.6 gives int(2.4) + 1 = 3, so "scene12zaba3",
    // the same names the frogs' croaks use.
    const int n = int(platform::Random::random() * 4) + 1;
    Level03SoundManager::instance()->playSound(cat("scene12zaba", n), POND_CHANNEL, 0, 0);
}

void Scene12Zaba::restAtJump(int state) {
    // Stored before the tap is re-armed, so leaving the scene at a rest brings back the same pose
    // in movieSetHandler.
    record()["zabaState"] = state;
    clipRef().stop();
    aClick("button", &Scene12Zaba::buttonHandler, 1);
}

void Scene12Zaba::armFrogs() {
    // The frog buttons are armed only from here, which runs only at the pond's "animationEnd".
    aClick("button1", &Scene12Zaba::button1Handler, 1);
    aClick("button2", &Scene12Zaba::button2Handler, 1);
    aClick("button3", &Scene12Zaba::button3Handler, 1);
    aClick("button4", &Scene12Zaba::button4Handler, 1);
}

void Scene12Zaba::movieFrameHandler(platform::Event* event) {
    if (frameStep()) reactToLabel();
    // A frog's own clip plays until FROG_LAST_FRAME and is then parked on frame 1, ready to croak
    // on its next tap.
    for (int frog = 1; frog <= FROG_COUNT; ++frog) {
        auto clip = findClip(pondFrogClip(frog));
        if (clip && clip->currentFrame() == FROG_LAST_FRAME) clip->gotoAndStop(1);
    }
    Entity::movieFrameHandler(event);
}

void Scene12Zaba::reactToLabel() {
    auto sounds = Level03SoundManager::instance();
    // Checked in this order, each group returning on its first match: jump rests, frog labels,
    // water cues, croak cues, then the two end labels.
    for (const auto& rest : POND_JUMP_RESTS) {
        if (!atLabel(rest.label)) continue;
        // For example, rest "jump3" stores state 2, stops the pond and re-arms its tap.
        restAtJump(rest.state);
        return;
    }
    for (int frog = 1; frog <= FROG_COUNT; ++frog) {
        // A frog's label on the pond's timeline stops that frog's own clip, if the clip exists.
        if (!atLabel(pondFrogClip(frog))) continue;
        if (auto clip = findClip(pondFrogClip(frog))) clip->stop();
        return;
    }
    for (int n = 1; n <= 3; ++n) {
        if (!atLabel(cat("waterSound", n))) continue;
        // All three water cues play the one splash sound on WATER_CHANNEL.
        sounds->playSound("scene13vysplouchnuti1", WATER_CHANNEL, 0, WATER_START_MS);
        return;
    }
    // The splash cues croak with frogs 2-4.
    for (int n = 1; n <= 3; ++n) {
        if (!atLabel(cat("zabaSound", n))) continue;
        // Cue n plays croak n + 1 on channel 11 + n: "zabaSound2" plays "scene12zaba3" on channel
        // 13.
        sounds->playSound(cat("scene12zaba", n + 1), FIRST_FROG_CHANNEL + n - 1, 0, 0);
        return;
    }
    if (atLabel("animationEnd")) {
        // The final state is stored here, and movieSetHandler later shows this same label.
        record()["zabaState"] = POND_ALL_OUT;
        for (int frog = 1; frog <= FROG_COUNT; ++frog) {
            auto clip = findClip(pondFrogClip(frog));
            if (clip && clip->currentFrame() == 2) clip->stop();
        }
        clipRef().stop();
        armFrogs();
        frameCheck = false;
    } else if (atLabel("tanecEnd")) {
        for (int frog = 1; frog <= FROG_COUNT; ++frog) {
            // Clearing the flags means the next dance needs a new round of four taps.
            record()[cat("zabaClicked", frog)] = false;
            if (auto clip = findClip(pondFrogClip(frog))) clip->setVisible(true);
        }
        standAt("animationEnd");
        // Undoes the setLoopedMusic(false) and the travel block that checkTanec applied for the
        // dance.
        sounds->setLoopedMusic(true);
        if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(true);
        awardCard("zaby");
    }
}

void Scene12Zaba::button1Handler() {
    frogTapped(1);
}

void Scene12Zaba::button2Handler() {
    frogTapped(2);
}

void Scene12Zaba::button3Handler() {
    frogTapped(3);
}

void Scene12Zaba::button4Handler() {
    frogTapped(4);
}

void Scene12Zaba::frogTapped(int frog) {
    clip(pondFrogClip(frog))->play();
    Level03SoundManager::instance()->playSound(cat("scene12zaba", frog), FIRST_FROG_CHANNEL + frog - 1, 0, 0);
    record()[cat("zabaClicked", frog)] = true;
    checkTanec();
}

void Scene12Zaba::checkTanec() {
    for (int frog = 1; frog <= FROG_COUNT; ++frog) {
        // Any frog still unflagged ends the check, so the dance starts only on the tap that
        // completes all four.
        if (!record()[cat("zabaClicked", frog)].toBoolean()) return;
    }
    clipRef().gotoAndPlay(labelFrame("tanecStart"));
    for (int frog = 1; frog <= FROG_COUNT; ++frog) {
        // Frogs are hidden and their buttons disarmed for the dance; "tanecEnd" shows them again.
        if (auto clip = findClip(pondFrogClip(frog))) clip->setVisible(false);
        rClick(cat("button", frog), platform::Callback{}, false);
    }
    if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(false);
    auto sounds = Level03SoundManager::instance();
    sounds->playSound("12zabi_tanec", DANCE_CHANNEL, 0, 0);
    sounds->fadeOutMusic(0.5, 8, true);
    if (sounds->oslavaMusic) sounds->fadeOutMusic(1, 5, true);
    sounds->setLoopedMusic(false);
}

void Scene12Zaba::exitSceneHandler() {
    // Frame reactions stop first, so no label can re-arm a button while the buttons are being
    // removed.
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    for (int frog = 1; frog <= FROG_COUNT; ++frog)
        rClick(cat("button", frog), platform::Callback{}, false);
    // The loop below stops channels 11-14: water and dance share 11, the pond and frog 1 share 12,
    // and frogs 2 and 3 use 13 and 14.
    auto sounds = Level03SoundManager::instance();
    // The last frog's croak on channel 15 runs on.
    for (int channel = WATER_CHANNEL; channel <= FIRST_FROG_CHANNEL + 2; ++channel)
        sounds->stopChannel(channel);
}

}  // namespace verdigrove::level03::entities
