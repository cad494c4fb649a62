/*
 * Runs scene 10 of level 3, a crossroads with three exits and two entities, "pidalka" and "zrout",
 * created on each entry. enterSceneHandler picks the walk in from previousSceneId and registers
 * partyFrameHandler. That handler drives both entities on every frame event and calls fEnter when
 * a new frame is "10-rozcesti01". fEnter adds the exit taps, leaveBy removes them and walks out,
 * and removeListeners sends both entities exitSceneHandler before releasing them.
 */
#include "verdigrove/level03/scenes/Level03Scene10.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/entities/Scene10Pidalka.h"
#include "verdigrove/level03/entities/Scene10Zrout.h"

namespace verdigrove::level03::scenes {

using platform::Sprite;

void Level03Scene10::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev01.bunky")});
    disableMouse(clip<Sprite>("vetev01"));
    initializeTravelButtons({clip<Sprite>("button9"), clip<Sprite>("button11"), clip<Sprite>("button16")},
                            true);
    // Created before populateRunArray and the arrival, so their frame executors run from the first
    // frame event.
    pidalka = createEntity<entities::Scene10Pidalka>();
    zrout = createEntity<entities::Scene10Zrout>();
    populateRunArray();
    switch (sceneRecord()["previousSceneId"].toInt()) {
        case 9:
            walkIn("10-z-09-do-10", "10-rozcesti01", 1);
            break;
        case 10:
            // Id 10 is the scene's own id: the movie stops at the crossroads with no walk.
            movie().gotoAndStop(labelFrame("10-rozcesti01"));
            break;
        case 11:
            walkIn("10-z-11-do-10", "10-rozcesti01", 1);
            break;
        case 16:
            walkIn("10-z-16-do-10", "10-rozcesti01", 1);
            break;
        default:
            break;
    }
    // Marked visited on every entry, after the arrival is chosen.
    sceneRecord(10)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene10::partyFrameHandler);
}

void Level03Scene10::enterMusicHandler() {
    auto manager = sounds();
    // Under the celebration music nothing changes; otherwise the music is only set to loop, with
    // no fade.
    if (manager->oslavaMusic) return;
    manager->setLoopedMusic(true);
}

void Level03Scene10::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(platform::cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    // The props first, then the scene's own label.
    if (auto creature = pidalka) creature->movieFrameExecutor();
    if (auto glutton = zrout) glutton->movieFrameExecutor();
    // fEnter runs only on a frame change, so a movie resting on the label does not add the taps
    // again.
    if (moved && atLabel("10-rozcesti01")) fEnter();
    sceneFrameHandler(&event);
}

void Level03Scene10::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button9", &Level03Scene10::button9ClickHandler, 0);
    aClick("button11", &Level03Scene10::button11ClickHandler, 0);
    aClick("button16", &Level03Scene10::button16ClickHandler, 0);
    aEnd(&Level03Scene10::hideTravelButtons);
}

void Level03Scene10::removeExits() {
    rClick("button9", &Level03Scene10::button9ClickHandler);
    rClick("button11", &Level03Scene10::button11ClickHandler);
    rClick("button16", &Level03Scene10::button16ClickHandler);
}

void Level03Scene10::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene10::hideTravelButtons);
    // Unlike scene 9's leaveBy, no exit id is passed to walkOut.
    walkOut(walk, sceneId);
}

void Level03Scene10::button9ClickHandler() {
    leaveBy("button9", "10-z-10-do-09", 9);
}

void Level03Scene10::button11ClickHandler() {
    leaveBy("button11", "10-z-10-do-11", 11);
}

void Level03Scene10::button16ClickHandler() {
    leaveBy("button16", "10-z-10-do-16", 16);
}

void Level03Scene10::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene10::partyFrameHandler);
    rEnd(&Level03Scene10::hideTravelButtons);
    // Each entity gets exitSceneHandler before its pointer is cleared; a null pointer is skipped.
    if (auto creature = pidalka) creature->exitSceneHandler();
    pidalka = nullptr;
    if (auto glutton = zrout) glutton->exitSceneHandler();
    zrout = nullptr;
    // The exit taps come off here as well, for a scene that ends without a tap on an exit.
    removeExits();
}

}  // namespace verdigrove::level03::scenes
