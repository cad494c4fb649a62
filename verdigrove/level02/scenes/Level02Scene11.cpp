/*
 * Runs scene 11's visit. Entry registers one leaf, the single exit to scene 10 and the desert
 * background, creates the Scene11Tykve entity if none exists, and either walks in from scene 10
 * or, on a re-entry, stops at the crossroads. Each frame the entity's movieFrameExecutor runs
 * before the crossroads check; fEnter stops the movie and arms the exit. removeListeners hands the
 * entity its exitSceneHandler and drops it, so the next entry creates a new one.
 */
#include "verdigrove/level02/scenes/Level02Scene11.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/entities/Scene11Tykve.h"

namespace verdigrove::level02::scenes {

void Level02Scene11::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    core::LeafManager::instance()->setLeaves(std::vector{clip("leaf01")});
    disableGraphics({findClip<platform::DisplayObject>("vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button10")}, true);
    sceneRecord(11)["visited"] = true;
    // An entity still held is kept, so a second entry without removeListeners creates no
    // duplicate.
    if (!tykve) tykve = createEntity<entities::Scene11Tykve>();
    populateRunArray();
    sounds()->fadeInMusic(5.0, "podklad_poustni_cast", Level02SoundManager::DESERT_CHANNEL, 1000000, true, 0,
                          1.0);
    levelAs<Level02>()->checkClicks(false);

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 10) {
        walkIn("11-z-10-do-11", "11-rozcesti", 1);
    } else if (previous == 11) {
        gotoFrameStop(labelFrame("11-rozcesti"));
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene11::partyFrameHandler);
}

void Level02Scene11::partyFrameHandler(platform::Event& event) {
    // The step result is taken before the entity runs and used after it.
    const bool moved = frameStep();
    if (tykve) tykve->movieFrameExecutor();
    if (moved && atLabel("11-rozcesti")) fEnter();
    sceneFrameHandler(&event);
}

void Level02Scene11::fEnter() {
    setTravelButtonsAllowed(true);
    movie().stop();
    aClick("button10", &Level02Scene11::button10ClickHandler, 0);
    aEnd(&Level02Scene11::hideTravelButtons);
}

void Level02Scene11::button10ClickHandler() {
    // The handler removes itself first, so a second click cannot start another walk out.
    rClick("button10", &Level02Scene11::button10ClickHandler, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button10"));
    levelAs()->blockButtons();
    rEnd(&Level02Scene11::hideTravelButtons);
    walkOut("11-z-11-do-10", 10);
}

void Level02Scene11::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene11::partyFrameHandler);
    if (tykve) {
        tykve->exitSceneHandler();
        tykve = nullptr;
    }
    // Removed here as well for a scene left other than through the button.
    rClick("button10", &Level02Scene11::button10ClickHandler, true);
}

}  // namespace verdigrove::level02::scenes
