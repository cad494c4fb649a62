/*
 * Sets up scene 8, a dead end with one exit back to scene 7 and the creature Scene08Tresnak. On
 * entry the creature is created if it is absent. partyFrameHandler steps it on every frame event,
 * button7ClickHandler disarms it as the party leaves, and removeListeners releases it. The scene's
 * skip button is forwarded to the creature.
 */
#include "verdigrove/level02/scenes/Level02Scene08.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/entities/Scene08Tresnak.h"

namespace verdigrove::level02::scenes {

void Level02Scene08::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 7; ++i)
        leaves.push_back(clip(platform::cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    BezManager::instance()->setAnimations(std::vector{clip("bez01")});
    disableGraphics({findClip<platform::DisplayObject>("foreground.vetev.bunky")});
    sounds()->loopMusic(false, false);
    disableMouse(clip<platform::Sprite>("foreground"));
    initializeTravelButtons({clip<platform::Sprite>("button7")}, true);
    populateRunArray();
    // Visited is set on every entry, not at the end of an arrival walk.
    sceneRecord(8)["visited"] = true;
    if (!tresnak) tresnak = createEntity<entities::Scene08Tresnak>();

    // Only arrivals from 7, or from 8 itself, choose an opening; re-entering from itself stops
    // straight at the crossroads.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 7) {
        walkIn("08-z-07-do-08", "08-rozcesti", 1.0);
    } else if (previous == 8) {
        gotoFrameStop(labelFrame("08-rozcesti"));
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene08::partyFrameHandler);
}

void Level02Scene08::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    // The creature follows its own clip also while the scene stands still.
    if (tresnak) tresnak->movieFrameExecutor();
    // fEnter runs only on a pass where the clip moved onto the crossroads label, so the exit is
    // armed once per arrival.
    if (moved && atLabel("08-rozcesti")) fEnter();
    sceneFrameHandler(&event);
}

void Level02Scene08::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button7", &Level02Scene08::button7ClickHandler, 0);
    aEnd(&Level02Scene08::hideTravelButtons);
}

void Level02Scene08::button7ClickHandler() {
    // The exit removes its own handler first, so a second tap during the walk does nothing.
    rClick("button7", &Level02Scene08::button7ClickHandler, true);
    // The creature must not start its intermezzo while the party walks away.
    if (tresnak) tresnak->removeButtons();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button7"));
    levelAs()->blockButtons();
    rEnd(&Level02Scene08::hideTravelButtons);
    walkOut("08-z-08-do-07", 7);
}

void Level02Scene08::skipButtonHandler() {
    // The skip is forwarded only while the creature exists.
    if (tresnak) tresnak->skipButtonHandler();
}

void Level02Scene08::removeListeners() {
    LevelScene::removeListeners();
    BezManager::instance()->destroy();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene08::partyFrameHandler);
    if (tresnak) {
        tresnak->exitSceneHandler();
        // Clearing the pointer lets the next enterSceneHandler create a new creature.
        tresnak = nullptr;
    }
    rClick("button7", &Level02Scene08::button7ClickHandler, true);
}

}  // namespace verdigrove::level02::scenes
