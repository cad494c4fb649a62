/*
 * Runs scene 16, a crossroads with four exits and the mosquito entity. Entry sets up the exits,
 * creates the mosquito, and picks the walk-in from the previous scene and exit id. It then listens
 * for FRAME_CONSTRUCTED, where each pass advances the mosquito and, on arrival at the rest label,
 * `fEnter` arms the exits. Every exit goes through `leaveBy`, which removes all four exits and
 * walks out with the exit id the next scene reads.
 */
#include "verdigrove/level03/scenes/Level03Scene16.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene16Komar.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr const char* SCENE16_REST = "16-rozcesti01";

}  // namespace

Level03Scene16::Level03Scene16() = default;

// For example, (17, 2) gives "16-z-17-do-16B". Exit ids 0 and 1 are the A paths and 2 and 3 the B
// paths. Any other scene or exit id gives "", so the caller skips the walk-in.
std::string Level03Scene16::arrivalWalk(int previousSceneId, int exitId) {
    switch (previousSceneId) {
        case 10:
            return "16-z-10-do-16";
        case 20:
            return "16-z-20-do-16";
        case 17:
            switch (exitId) {
                case 0:
                    return "16-z-17-do-16A";
                case 1:
                    return "16-z-17-do-16AA";
                case 2:
                    return "16-z-17-do-16B";
                case 3:
                    return "16-z-17-do-16BB";
                default:
                    return "";
            }
        default:
            return "";
    }
}

void Level03Scene16::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    disableGraphics({clip("bunkycon.bunky")});
    disableMouse(clip<platform::Sprite>("foreground"));
    populateRunArray();
    initializeTravelButtons({clip<platform::Sprite>("button10"), clip<platform::Sprite>("button17a"),
                             clip<platform::Sprite>("button17b"), clip<platform::Sprite>("button20")},
                            true);
    komar = createEntity<entities::Scene16Komar>();

    const auto& record = sceneRecord();
    const int previous = record["previousSceneId"].toInt();
    // Coming from scene 16 itself means a restore: the movie stops at the rest frame with no walk.
    if (previous == 16) {
        gotoFrameStop(labelFrame(SCENE16_REST));
    } else if (auto walk = arrivalWalk(previous, record["exitId"].toInt()); !walk.empty()) {
        walkIn(walk, SCENE16_REST);
    }
    // Marked visited on every entry, whatever the arrival.
    sceneRecord(16)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene16::partyFrameHandler);
}

void Level03Scene16::enterMusicHandler() {
    if (sounds()->oslavaMusic) return;
    sounds()->setLoopedMusic(true);
}

void Level03Scene16::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(platform::cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // `frameStep` is read once per pass. The mosquito advances on every pass, while `fEnter` runs
    // only on a stepped pass that is at the rest label.
    const bool react = frameStep();
    if (komar) komar->movieFrameExecutor();
    if (react && atLabel(SCENE16_REST)) fEnter();
    sceneFrameHandler(&event);
}

void Level03Scene16::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // Each exit is armed only at the rest frame, so none can be used during a walk-in.
    aClick("button10", &Level03Scene16::button10ClickHandler, 0);
    aClick("button17a", &Level03Scene16::button17aClickHandler, 0);
    aClick("button17b", &Level03Scene16::button17bClickHandler, 0);
    aClick("button20", &Level03Scene16::button20ClickHandler, 0);
    aEnd(&Level03Scene16::hideTravelButtons);
}

void Level03Scene16::removeExits() {
    // Removes every exit by name alone, whichever of them are armed.
    for (const char* exit : {"button10", "button17a", "button17b", "button20"})
        rClick(exit);
}

// All exits are removed and turned off before the walk, so a second click cannot start another
// departure.
void Level03Scene16::leaveBy(const std::string& button, const std::string& walk, int sceneId, int exitId) {
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene16::hideTravelButtons);
    walkOut(walk, sceneId, exitId);
}

void Level03Scene16::button10ClickHandler() {
    leaveBy("button10", "16-z-16-do-10", 10, 0);
}

void Level03Scene16::button17aClickHandler() {
    // Scene 17 reads exit id 0 as path A and any other id as path B.
    leaveBy("button17a", "16-z-16-do-17A", 17, 0);
}

void Level03Scene16::button17bClickHandler() {
    leaveBy("button17b", "16-z-16-do-17B", 17, 1);
}

void Level03Scene16::button20ClickHandler() {
    leaveBy("button20", "16-z-16-do-20", 20, 0);
}

void Level03Scene16::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    rEnd(&Level03Scene16::hideTravelButtons);
    // The mosquito is told the scene is ending before the scene's reference to it is dropped.
    if (komar) komar->exitSceneHandler();
    komar = nullptr;
}

}  // namespace verdigrove::level03::scenes
