/*
 * Drives the rocking creature's clip frame by frame. Binding starts the looped clip and the
 * rocking sound, and each frame pass reacts to the label the clip stands on. A tap only raises
 * buttonClicked, and the jump into the story waits until the loop reaches "gotoStart", so the
 * rocking is never cut mid-swing. Between taps, loopCounterSound counts returns to frame 1, and
 * songChoice refills it after each song. storyEnd closes the story and arms the tap again; leaving
 * fades all four channels.
 */
#include "verdigrove/level05/entities/Scene08Nosal.h"

#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene08.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kNosalRecord = 8;

std::shared_ptr<Level05SoundManager> nosalSounds() {
    return Level05SoundManager::instance();
}

}  // namespace

Scene08Nosal::Scene08Nosal() = default;

Scene08Nosal::~Scene08Nosal() = default;

void Scene08Nosal::enterSceneHandler() {
    setMovie(sceneClip("nosal"));
}

void Scene08Nosal::movieSetHandler() {
    movie()->play();
    // The first song comes on the second return to frame 1: the counter goes 2, then 1, then 0,
    // and at 0 songChoice runs.
    loopCounterSound = FIRST_SONG;
    nosalSounds()->fadeInSound(ROCKING_FADE_IN, "08kolibani", ROCKING_CHANNEL, ROCKING_LOOPS, false, 1);
    // The tap waits for the scene's `addButton`, when the party rests.
    movieFrameExecute = true;
}

void Scene08Nosal::addButton() {
    aClick("button", &Scene08Nosal::buttonHandler, 1);
}

void Scene08Nosal::removeButton() {
    rClick("button", &Scene08Nosal::buttonHandler);
}

void Scene08Nosal::buttonHandler() {
    // Removed at once so a second tap can't come in before the loop's end takes the flag; storyEnd
    // arms the tap again.
    rClick("button", &Scene08Nosal::buttonHandler);
    sceneAs()->setTravelButtonsAllowed(false);
    buttonClicked = true;
}

void Scene08Nosal::songChoice() {
    const double draw = platform::Random::random();
    // Each song refills the counter with its own gap: a draw of 0.7 sings the lullaby and waits 10
    // loops, while 0.3 or exactly 0.5 hushes and waits 3.
    if (draw > LULLABY_ABOVE) {
        nosalSounds()->playSound("08nosatec_kolibani_zpivat", VOICE_CHANNEL);
        loopCounterSound = AFTER_LULLABY;
    } else {
        nosalSounds()->playSound("08nosatec_pss_pss", VOICE_CHANNEL);
        loopCounterSound = AFTER_HUSH;
    }
}

void Scene08Nosal::storyEnd() {
    // The flag is saved before the scene's checkNosal runs, and the clip goes back to frame 1 so
    // the rocking loop resumes with the tap and the exits back.
    platform::deref(model(), "model").scenes.at(kNosalRecord)["nosal5"] = 1;
    sceneAs<scenes::Level05Scene08>()->checkNosal();
    movie()->gotoAndPlay(1);
    addButton();
    sceneAs()->setTravelButtonsAllowed(true);
}

void Scene08Nosal::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto sounds = nosalSounds();
        if (currentFrame() == 1) {
            frameCheck = false;
        } else if (atLabel("gotoStart")) {
            // A tap taken during the loop is honoured only here, at the loop's end: the flag is
            // cleared and the story starts at "nosal01" instead of looping.
            if (buttonClicked) {
                buttonClicked = false;
                movie()->gotoAndPlay(labelFrame("nosal01"));
            } else {
                movie()->gotoAndPlay(1);
                // Only a plain loop counts down; after a hush the counter is 3, so the third
                // return to frame 1 brings the next song.
                --loopCounterSound;
                if (loopCounterSound == 0) songChoice();
            }
        } else if (atLabel("kolibaniEnd")) {
            // Rocking is lowered to silence but keeps running, so "kolibaniStart2" can raise it
            // back to full; the voice is faded and stopped.
            sounds->fadeTo(FADE, ROCKING_CHANNEL, 0);
            sounds->fadeOutMusic(FADE, VOICE_CHANNEL, true);
        } else if (atLabel("kolibaniStart2")) {
            sounds->fadeTo(FADE, ROCKING_CHANNEL, 1);
        } else if (atLabel("kolibaniEnd2")) {
            sounds->fadeTo(FADE, ROCKING_CHANNEL, 0);
        } else if (atLabel("plac")) {
            sounds->playSound("08dite_place", CRYING_CHANNEL, CRYING_LOOPS);
        } else if (atLabel("odbiha")) {
            sounds->playSound("08nosatec_odbiha", STEPS_CHANNEL);
        } else if (atLabel("pribiha")) {
            sounds->playSound("08nosatec_pribiha", STEPS_CHANNEL);
        } else if (atLabel("placEnd")) {
            sounds->fadeOutMusic(FADE, CRYING_CHANNEL, true);
        } else if (atLabel("sni")) {
            sounds->playSound("08dite_sni_usne", STEPS_CHANNEL);
        } else if (atLabel("tiseni")) {
            // The song after the baby falls asleep also refills the loop counter.
            songChoice();
        } else if (atLabel("end")) {
            storyEnd();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene08Nosal::exitSceneHandler() {
    movieFrameExecute = false;
    // The tap is bound to the movie's clip, so it is only removed while a movie exists; the sound
    // fades run either way.
    if (movie()) rClick("button", &Scene08Nosal::buttonHandler);
    auto sounds = nosalSounds();
    for (int channel : {ROCKING_CHANNEL, CRYING_CHANNEL, STEPS_CHANNEL, VOICE_CHANNEL})
        sounds->fadeOutMusic(FADE, channel, true);
}

}  // namespace verdigrove::level05::entities
