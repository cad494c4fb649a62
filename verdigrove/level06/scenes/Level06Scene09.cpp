/*
 * Runs the outro scene. Entry starts the timeline, or jumps straight to the waiting frame once the
 * scene record says it was visited, then starts the music bed and listens for constructed frames.
 * `partyFrameHandler` answers labels once per frame step: "fEnter" arms two tap areas; a tap
 * disarms both, resumes the timeline and fades the bed; "end" stops the timeline and schedules
 * both its resumption and the shell's outro film. `removeListeners` drops the listener and both
 * taps and fades the two channels the scene uses.
 */
#include "verdigrove/level06/scenes/Level06Scene09.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"

namespace verdigrove::level06::scenes {

namespace {

void outroWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Every channel but the new bed's (1) and 8, which the entry leaves playing.
constexpr int kOutroFadedChannels[] = {0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

void Level06Scene09::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // A frame-advancing entry gets only the base handling; playback, music and the listener are
    // set up on a full entry alone.
    if (moveToNextFrame) return;
    movie().play();
    // Seen before: the waiting frame at once; its label is handled on the next frame.
    if (sceneRecord(9)["visited"].toBoolean()) movie().gotoAndStop(labelFrame("fEnter"));
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene09::partyFrameHandler);
}

void Level06Scene09::enterMusicHandler() {
    auto manager = sounds();
    manager->playMusic("09podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
    // Fades every listed channel, which leaves only the new bed and channel 8 playing.
    for (int channel : kOutroFadedChannels)
        manager->fadeOutMusic(1, channel, true);
}

void Level06Scene09::partyFrameHandler(platform::Event& event) {
    // Labels are answered only on a frame step, but `sceneFrameHandler` below runs on every pass.
    if (frameStep()) {
        if (atLabel("fEnter")) {
            fEnter();
        } else if (atLabel("end")) {
            outroWrite("end");
            movie().stop();
            // Fades the tap sound's channel here; the bed was already faded by the tap.
            sounds()->fadeOutMusic(3, TAP_CHANNEL, true);
            // Two timers: the shell's film starts after FILM_DELAY (1) frame, and the stopped
            // timeline plays on after FILM_RESUME (8) frames.
            delayedCall(FILM_RESUME, &Level06Scene09::playOn, true);
            delayedCall(FILM_DELAY, &Level06Scene09::playOutro, true);
        } else if (atLabel("end2")) {
            outroWrite("end2");
            movie().stop();
        }
    }
    sceneFrameHandler(&event);
}

void Level06Scene09::fEnter() {
    sceneRecord(9)["visited"] = true;
    movie().stop();
    // Both areas share one handler, so a tap on either does the same.
    aClick("button1", &Level06Scene09::buttonHandler);
    aClick("button2", &Level06Scene09::buttonHandler);
}

void Level06Scene09::buttonHandler() {
    // Both areas are disarmed first, so a second tap cannot replay the tap sound or fade the bed
    // again.
    rClick("button1", &Level06Scene09::buttonHandler);
    rClick("button2", &Level06Scene09::buttonHandler);
    movie().play();
    // The menu stays withdrawn from here on; this scene has no call that allows it again.
    allowMenu(false);
    auto manager = sounds();
    manager->playSound("09klik_na_zlouna", TAP_CHANNEL, 0, 0);
    manager->fadeOutMusic(5, MUSIC_CHANNEL, true);
}

void Level06Scene09::playOn() {
    movie().play();
}

void Level06Scene09::playOutro() {
    platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication")
        ->playOutro();
}

void Level06Scene09::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene09::partyFrameHandler);
    // The taps are removed here too, which covers leaving the scene while it still waits at
    // "fEnter".
    rClick("button1", &Level06Scene09::buttonHandler);
    rClick("button2", &Level06Scene09::buttonHandler);
    auto manager = sounds();
    manager->fadeOutMusic(2, MUSIC_CHANNEL, true);
    manager->fadeOutMusic(2, TAP_CHANNEL, true);
}

}  // namespace verdigrove::level06::scenes
