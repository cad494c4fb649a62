/*
 * Sets up scene 23, a scene with a single exit back to scene 22. On entry it creates the pear
 * creature, the snail and the leaf creature, places or walks the party in, and listens for two
 * frame events. Each constructed frame ticks all three entities, whereas ENTER_FRAME ticks only
 * the pear creature. Arriving at "23-rozcesti" arms the exit, and removeListeners ends each entity
 * and nulls its pointer.
 */
#include "verdigrove/level03/scenes/Level03Scene23.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level03/entities/Scene23Hrusak.h"
#include "verdigrove/level03/entities/Scene23Listovec.h"
#include "verdigrove/level03/entities/Scene23Snek.h"

namespace verdigrove::level03::scenes {

void Level03Scene23::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    disableMouse(clip<platform::Sprite>("foreground"));
    initializeTravelButtons({clip<platform::Sprite>("button22")}, true);
    hrusak = createEntity<entities::Scene23Hrusak>();
    snek = createEntity<entities::Scene23Snek>();
    listovec = createEntity<entities::Scene23Listovec>();
    populateRunArray();

    // Previous id 23 jumps straight to the standing frame, 22 walks in, and any other id leaves
    // the movie as it is.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 23) {
        movie().gotoAndStop(labelFrame("23-rozcesti"));
    } else if (previous == 22) {
        walkIn("23-z-22-do-23", "23-rozcesti", 1);
    }
    sceneRecord(23)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene23::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level03Scene23::enterFrameHandler);
}

void Level03Scene23::enterMusicHandler() {
    if (sounds()->oslavaMusic) return;
    // Unlike scenes 22, 24 and 25, the loop is switched off here.
    sounds()->setLoopedMusic(false);
}

void Level03Scene23::partyFrameHandler(platform::Event& event) {
    const bool react = frameStep();
    if (hrusak) hrusak->movieFrameExecutor();
    if (snek) snek->movieFrameExecutor();
    if (listovec) listovec->movieFrameExecutor();
    // The exit is armed only on a frame where frameStep returned true at the standing label.
    if (react && atLabel("23-rozcesti")) fEnter();
    sceneFrameHandler(&event);
}

void Level03Scene23::enterFrameHandler(platform::Event&) {
    if (hrusak) hrusak->enterFrameExecutor();
}

void Level03Scene23::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button22", &Level03Scene23::button22ClickHandler, 0);
    aEnd(&Level03Scene23::hideTravelButtons);
}

void Level03Scene23::button22ClickHandler() {
    // The tap handler is removed before the walk starts, so a second tap cannot start the walk
    // again.
    rClick("button22");
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button22"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene23::hideTravelButtons);
    walkOut("23-z-23-do-22", 22);
}

void Level03Scene23::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene23::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level03Scene23::enterFrameHandler);
    rClick("button22");
    rEnd(&Level03Scene23::hideTravelButtons);
    // Each entity ends before its pointer is nulled; the frame handlers skip null pointers.
    if (hrusak) hrusak->exitSceneHandler();
    hrusak = nullptr;
    if (snek) snek->exitSceneHandler();
    snek = nullptr;
    if (listovec) listovec->exitSceneHandler();
    listovec = nullptr;
}

}  // namespace verdigrove::level03::scenes
