/*
 * Plays the film on entry and, at "animationEnd", changes to the scene id given at construction.
 */
#include "verdigrove/level02/scenes/FlightFilmScene.h"

#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

void FlightFilmScene::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    movie().play();
    auto manager = sounds();
    // Started only when channel 2 has nothing on it, so the sound begun by the first film keeps
    // running through the later ones.
    if (!manager->hasChannel(FLIGHT_CHANNEL))
        manager->playSound("scene23prilet", FLIGHT_CHANNEL, 0, FLIGHT_START_MS);
    listen(platform::Event::FRAME_CONSTRUCTED, &FlightFilmScene::partyFrameHandler);
}

void FlightFilmScene::partyFrameHandler(platform::Event& event) {
    if (frameStep() && atLabel("animationEnd")) levelAs()->changeScene(nextSceneId_, 0, true, true, 10000);
    // The scene's own frame handling runs on every frame, after the label check.
    sceneFrameHandler(&event);
}

void FlightFilmScene::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &FlightFilmScene::partyFrameHandler);
}

}  // namespace verdigrove::level02::scenes
