/*
 * Runs scene 9's visit. Entry hands the scene's ten leaf clips and four bez clips to their
 * managers, sets up the four exits, restores looped music and plays the walk in from scene 6, 7 or
 * 10. A FRAME_CONSTRUCTED listener calls fEnter at the crossroads label to register the exit
 * clicks, and sounds the jump once the run clip passes frame 298. Every exit handler goes through
 * leaveBy, which removes all exit clicks before the walk out starts.
 */
#include "verdigrove/level02/scenes/Level02Scene09.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/BezManager.h"

namespace verdigrove::level02::scenes {

namespace {

constexpr int SCENE09_HOP_CHANNEL = 18;
// The walk clip's frames from which the party jumps (once per visit).
constexpr int SCENE09_HOP_AFTER_RUN_FRAME = 298;
const char* const SCENE09_EXITS[] = {"button1", "button6", "button7", "button10"};

}  // namespace

void Level02Scene09::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // A call that only advances the frame skips all setup, so managers, walks and the listener are
    // set once per entry.
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 10; ++i)
        leaves.push_back(clip(platform::cat(i < 10 ? "leaf0" : "leaf", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<std::shared_ptr<platform::MovieClip>> bushes;
    for (int i = 1; i <= 4; ++i)
        bushes.push_back(clip(platform::cat("bez0", i)));
    BezManager::instance()->setAnimations(bushes);
    disableGraphics({findClip<platform::DisplayObject>("vetev.bunky")});
    ExitList exits;
    for (const char* exit : SCENE09_EXITS)
        exits.push_back(clip<platform::Sprite>(exit));
    initializeTravelButtons(exits, true);
    auto manager = sounds();
    manager->loopMusic(false, false);
    manager->setLoopedMusic(true);
    populateRunArray();
    // It is scene 10's record that is reset, so each pass through this crossroads starts the
    // desert count at 0.
    sceneRecord(10)["poustClicks"] = 0;
    sceneRecord(9)["visited"] = true;

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 6) {
        walkIn("09-z-06-do-09", "09-rozcesti01", 1.0);
    } else if (previous == 7 || previous == 10) {
        // From scene 7 the jump sound comes 20 frames after entry, from scene 10 after 15; chozeni
        // receives the same count.
        const int hopFrames = previous == 7 ? 20 : 15;
        walkIn(previous == 7 ? "09-z-07-do-09" : "09-z-10-do-09", "09-rozcesti01", 1.0);
        delayedCall(hopFrames, &Level02Scene09::hopSoundNow, true);
        manager->chozeni(3, hopFrames);
    } else if (previous == 9) {
        gotoFrameStop(labelFrame("09-rozcesti01"));
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene09::partyFrameHandler);
}

void Level02Scene09::hopSoundNow() {
    sounds()->playSound("skujek_seskakujeme", SCENE09_HOP_CHANNEL, 0, 0);
}

void Level02Scene09::partyFrameHandler(platform::Event& event) {
    // fEnter runs only when frameStep reports a step and the movie stands at the crossroads label.
    if (frameStep() && atLabel("09-rozcesti01")) fEnter();
    auto run = findClip("run");
    // The flag limits the sound to the first frame past 298 that the handler sees.
    if (run && run->currentFrame() > SCENE09_HOP_AFTER_RUN_FRAME && !hopSound) {
        hopSound = true;
        hopSoundNow();
    }
    // The shared scene frame handling runs after this scene's own checks.
    sceneFrameHandler(&event);
}

void Level02Scene09::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button1", &Level02Scene09::button1ClickHandler, 0);
    aClick("button6", &Level02Scene09::button6ClickHandler, 0);
    aClick("button7", &Level02Scene09::button7ClickHandler, 0);
    aClick("button10", &Level02Scene09::button10ClickHandler, 0);
    aEnd(&Level02Scene09::hideTravelButtons);
}

void Level02Scene09::removeExits() {
    // Used both by leaveBy and by removeListeners, so the exits are cleared even when the scene
    // ends without a click.
    for (const char* exit : SCENE09_EXITS)
        rClick(exit, platform::Callback{}, true);
}

void Level02Scene09::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    // Exits are removed first, so no exit handler stays registered while the button blinks and the
    // party walks.
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level02Scene09::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene09::button1ClickHandler() {
    leaveBy("button1", "09-z-09-do-01", 1);
}

void Level02Scene09::button6ClickHandler() {
    leaveBy("button6", "09-z-09-do-06", 6);
}

void Level02Scene09::button7ClickHandler() {
    leaveBy("button7", "09-z-09-do-07", 7);
    // Only the exit to scene 7 adds footsteps and the jump sound at the moment of the click.
    sounds()->chozeni(2, 6);
    hopSoundNow();
}

void Level02Scene09::button10ClickHandler() {
    leaveBy("button10", "09-z-09-do-10", 10);
    sounds()->stopChannel(4);
}

void Level02Scene09::removeListeners() {
    LevelScene::removeListeners();
    // The BezManager is torn down here, the counterpart of setAnimations on entry.
    BezManager::instance()->destroy();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene09::partyFrameHandler);
    removeExits();
}

}  // namespace verdigrove::level02::scenes
