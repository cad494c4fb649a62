/*
 * Runs scene 8, a dead end that is reached only from scene 7. Entry starts the music and the
 * scene's own loop and sets up button7. It then either plays the arrival walk from scene 7 or, on
 * a restore, stops at the standing place. The frame handler arms the one exit at "08-rozcesti01",
 * plays the cues and changes to scene 7 when the departure walk ends. The click plays that
 * departure walk on the scene's own timeline.
 */
#include "verdigrove/level03/scenes/Level03Scene08.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr double S08_LOOP_FADE_IN = 2.0;
constexpr double S08_LOOP_FADE_OUT = 1.0;
constexpr int S08_LOOP_LOOPS = 100000;
constexpr int S08_ARRIVAL_STEPS = 12;
constexpr int S08_DEPARTURE_STEPS = 4;

}  // namespace

void Level03Scene08::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(8);
    manager->fadeInSound(S08_LOOP_FADE_IN, "scene08zlouni", LOOP_CHANNEL, S08_LOOP_LOOPS, false, 1.0);
    initializeTravelButtons({clip<platform::Sprite>("button7")}, true);
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Arriving from 7 plays the walk with its steps; a restore (previous id 8) stops at the
    // standing place with no walk.
    if (previous == 7) {
        gotoF("08-z-07-do-08", true);
        manager->chozeni(3, S08_ARRIVAL_STEPS);
    } else if (previous == 8) {
        movie().gotoAndStop(labelFrame("08-rozcesti01"));
    }
    sceneRecord(8)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene08::partyFrameHandler);
}

void Level03Scene08::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("08-rozcesti01")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("08-z-07-do-08end")) {
            standAt("08-rozcesti01");
        } else if (atLabel("zmensiSound")) {
            sounds()->playSound("seminko_zavola_a_zmensi_se", CUE_CHANNEL, 0, 0);
        } else if (atLabel("08-z-08-do-07")) {
            sounds()->playSound("kdyz_se_zvetsi", CUE_CHANNEL, 0, 0);
        } else if (atLabel("08-z-08-do-07end")) {
            levelAs()->changeScene(7, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene08::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button7", &Level03Scene08::button7ClickHandler, 0);
    aEnd(&Level03Scene08::hideTravelButtons);
}

void Level03Scene08::button7ClickHandler() {
    // The click is removed before anything else so that a second click can't start the walk twice;
    // the buttons are then blocked until the scene changes.
    rClick("button7");
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button7"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene08::hideTravelButtons);
    gotoF("08-z-08-do-07", true);
    sounds()->chozeni(0, S08_DEPARTURE_STEPS);
}

void Level03Scene08::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene08::partyFrameHandler);
    rEnd(&Level03Scene08::hideTravelButtons);
    rClick("button7");
    // Only the scene's loop on LOOP_CHANNEL fades here, over S08_LOOP_FADE_OUT; the level's music
    // is left playing.
    sounds()->fadeOutMusic(S08_LOOP_FADE_OUT, LOOP_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
