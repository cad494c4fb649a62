/*
 * Plays the creature's intermezzo on a tap. The tap locks the exits, turns off the level's looped
 * music, starts two soundtrack sounds on channels 19 and 20 and shows the shell's skip button. At
 * "musicIn" looping returns and the button goes. At "animationEnd" `tresnakState` becomes 1, the
 * clip rests on frame 1, the tap is re-armed, exits unlock, the card is awarded and `tresnak2` is
 * set in world level 0. `beforeMusicIn_` mirrors the skip button.
 */
#include "verdigrove/level02/entities/Scene08Tresnak.h"

#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr int TRESNAK_SOUNDTRACK = 19;
constexpr int TRESNAK_SOUNDTRACK_B = 20;

}  // namespace

core::PomelinIOS& Scene08Tresnak::shell() {
    // The loader's root application is cast to the shell; "rootApplication" names it for the cast.
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

void Scene08Tresnak::enterSceneHandler() {
    setMovie(sceneClip("tresnak"));
}

void Scene08Tresnak::movieSetHandler() {
    clipRef().stop();
    aClick("button", &Scene08Tresnak::buttonHandler);
    movieFrameExecute = true;
}

void Scene08Tresnak::buttonHandler() {
    // The listener is removed first, so a second tap cannot restart the intermezzo while it plays.
    rClick("button", &Scene08Tresnak::buttonHandler);
    clipRef().play();
    sceneAs()->setTravelButtonsAllowed(false);
    auto sounds = Level02SoundManager::instance();
    sounds->setLoopedMusic(false);
    sounds->playSound("mytologie2", TRESNAK_SOUNDTRACK, 0, 0);
    sounds->playSound("mytologie2b", TRESNAK_SOUNDTRACK_B, 0, 0);
    showSkipButton(true);
}

void Scene08Tresnak::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("animationEnd")) {
            model()->scenes.at(8)["tresnakState"] = 1;
            clipRef().gotoAndStop(1);
            aClick("button", &Scene08Tresnak::buttonHandler);
            sceneAs()->setTravelButtonsAllowed(true);
            awardCard("tresnak");
            core::WorldModel::instance()->levels.at(0)["tresnak2"] = 1;
        } else if (atLabel("musicIn")) {
            Level02SoundManager::instance()->setLoopedMusic(true);
            showSkipButton(false);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene08Tresnak::skipButtonHandler() {
    // Only the intermezzo's first part can be skipped; a late tap must not restart the animation.
    if (!beforeMusicIn_) return;
    auto sounds = Level02SoundManager::instance();
    // The two soundtrack channels fade at different speeds, 1.0 s and 3.7 s.
    sounds->fadeOutMusic(1.0, TRESNAK_SOUNDTRACK, true);
    sounds->fadeOutMusic(3.7, TRESNAK_SOUNDTRACK_B, true);
    // The clip lands one frame before "musicIn" and plays, so the label step reaches "musicIn"
    // itself and restores the music and the button.
    clipRef().gotoAndPlay(labelFrame("musicIn") - 1);
}

void Scene08Tresnak::removeButtons() {
    rClick("button", &Scene08Tresnak::buttonHandler);
}

void Scene08Tresnak::exitSceneHandler() {
    movieFrameExecute = false;
    removeButtons();
    // Left mid-intermezzo (through the menu): the soundtrack and the skip button go with the scene.
    auto sounds = Level02SoundManager::instance();
    sounds->fadeOutMusic(0.3, TRESNAK_SOUNDTRACK, true);
    sounds->fadeOutMusic(0.3, TRESNAK_SOUNDTRACK_B, true);
    if (beforeMusicIn_) showSkipButton(false);
}

void Scene08Tresnak::showSkipButton(bool visible) {
    // The flag and the shell's button always change together, so the skip gate matches what is
    // shown.
    beforeMusicIn_ = visible;
    shell().setSkipButtonVisible(visible);
}

}  // namespace verdigrove::level02::entities
