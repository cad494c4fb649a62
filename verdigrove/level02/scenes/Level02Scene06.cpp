/*
 * Sets up scene 6's crossroads, its bushes and its two creatures, and routes travel to scenes 5
 * and 9. On entry each creature is created if it is absent. partyFrameHandler steps both on every
 * frame event, and leave disarms them before the party walks out. removeListeners releases them,
 * so each entry after a removal gets fresh ones.
 */
#include "verdigrove/level02/scenes/Level02Scene06.h"

#include <vector>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using platform::cat;

Level02Scene06::Level02Scene06() = default;

void Level02Scene06::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    core::LeafManager::instance()->setLeaves(std::vector{clip("leaf01")});
    std::vector<std::shared_ptr<platform::MovieClip>> bushes;
    for (int i = 1; i <= 6; ++i)
        bushes.push_back(clip(cat("foreground.bez0", i)));
    BezManager::instance()->setAnimations(bushes);
    disableGraphics({findChild("foreground.vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button5"), clip<platform::Sprite>("button9")}, true);
    sounds()->loopMusic(false, false);
    disableMouse(clip<platform::Sprite>("foreground"));
    populateRunArray();
    // Visited is set on every entry, not at the end of an arrival walk.
    sceneRecord(6)["visited"] = true;
    if (!sberac) sberac = createEntity<entities::Scene06Sberac>();
    if (!datlovec) datlovec = createEntity<entities::Scene06Datlovec>();

    // The previous scene is read as a number; for example 5.0 matches 5. Any value other than 5, 9
    // or 6 picks no opening here.
    const double previous = sceneRecord()["previousSceneId"].toNumber();
    if (previous == 5) {
        walkIn("06-z-05-do-06", "06-rozcesti01");
    } else if (previous == 9) {
        walkIn("06-z-09-do-06", "06-rozcesti01");
    } else if (previous == 6) {
        movie().gotoAndStop(labelFrame("06-rozcesti01"));
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene06::partyFrameHandler);
}

void Level02Scene06::partyFrameHandler(platform::Event& event) {
    // The label is read before the creatures step: their jumps run nested passes of this handler.
    const bool atCrossroads = frameStep() && atLabel("06-rozcesti01");
    // Both creatures step on every frame event, whether or not the scene's clip moved.
    if (sberac) sberac->movieFrameExecutor();
    if (datlovec) datlovec->movieFrameExecutor();
    if (atCrossroads) fEnter();
    sceneFrameHandler(&event);
}

void Level02Scene06::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button5", &Level02Scene06::button5ClickHandler, 0);
    aClick("button9", &Level02Scene06::button9ClickHandler, 0);
    aEnd(&Level02Scene06::hideTravelButtons);
}

void Level02Scene06::button5ClickHandler() {
    leave("button5", "06-z-06-do-05", 5);
}

void Level02Scene06::button9ClickHandler() {
    leave("button9", "06-z-06-do-09", 9);
}

void Level02Scene06::leave(const std::string& exit, const std::string& walk, int sceneId) {
    setTravelButtonsAllowed(false);
    removeExits();
    // The creatures' own buttons are removed too, so none of them can start while the party walks
    // away.
    if (sberac) sberac->removeButtons();
    if (datlovec) datlovec->removeButtons();
    blinkTravelButton(clip<platform::Sprite>(exit));
    levelAs()->blockButtons();
    rEnd(&Level02Scene06::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene06::removeExits() {
    rClick("button5", &Level02Scene06::button5ClickHandler, true);
    rClick("button9", &Level02Scene06::button9ClickHandler, true);
}

void Level02Scene06::removeListeners() {
    LevelScene::removeListeners();
    BezManager::instance()->destroy();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene06::partyFrameHandler);
    // Each creature gets exitSceneHandler before its pointer is cleared, and the next
    // enterSceneHandler then creates a new one.
    if (sberac) sberac->exitSceneHandler();
    sberac = nullptr;
    if (datlovec) datlovec->exitSceneHandler();
    datlovec = nullptr;
    removeExits();
}

}  // namespace verdigrove::level02::scenes
