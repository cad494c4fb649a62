/*
 * Runs scene 10's visit, where the level's sound switches to the desert. Entry empties the leaf
 * list, stops looped music, fades the desert background in on DESERT_CHANNEL, starts the scene's
 * loop on channel 10, resets the desert click counter and calls checkClicks(false), then sets up
 * three exits and plays the walk in from scene 9, 11 or 12. partyFrameHandler calls fEnter at the
 * crossroads label and sounds the jump once while the run clip is in frames 195 to 204. Each exit
 * goes through leaveBy; removeListeners fades the desert channels only when currentSceneId is 9,
 * and the loop channel every time.
 */
#include "verdigrove/level02/scenes/Level02Scene10.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/Level02.h"

namespace verdigrove::level02::scenes {

namespace {

constexpr int SCENE10_LOOP_CHANNEL = 10;
constexpr int SCENE10_HOP_CHANNEL = 18;
// The walk clip's frames on which the party jumps (once per visit).
constexpr int SCENE10_HOP_FIRST_RUN_FRAME = 195;
constexpr int SCENE10_HOP_LAST_RUN_FRAME = 204;
const char* const SCENE10_EXITS[] = {"button9", "button11", "button12"};

}  // namespace

void Level02Scene10::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    // An empty list: this scene registers no leaves.
    core::LeafManager::instance()->setLeaves(std::vector<std::shared_ptr<platform::MovieClip>>{});
    disableGraphics({findClip<platform::DisplayObject>("vetev.bunky")});
    auto manager = sounds();
    manager->setLoopedMusic(false);
    manager->fadeInMusic(5.0, "podklad_poustni_cast", Level02SoundManager::DESERT_CHANNEL, 1000000, true, 0,
                         1.0);
    manager->playSound("scene10zapasici_jezice", SCENE10_LOOP_CHANNEL, 100000, 0);
    // The counter sits in scene 10's own record and is zeroed before checkClicks(false) is called.
    sceneRecord(10)["poustClicks"] = 0;
    levelAs<Level02>()->checkClicks(false);
    ExitList exits;
    for (const char* exit : SCENE10_EXITS)
        exits.push_back(clip<platform::Sprite>(exit));
    initializeTravelButtons(exits, true);
    sceneRecord(10)["visited"] = true;
    populateRunArray();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Re-entering scene 10 skips the walk and stops on the crossroads frame; any other previous id
    // plays no walk.
    if (previous == 9) {
        walkIn("10-z-09-do-10", "10-rozcesti", 1);
    } else if (previous == 11) {
        walkIn("10-z-11-do-10", "10-rozcesti", 1);
        // Only the walk from scene 11 has a jump: its sound is set 10 frames after entry and
        // chozeni gets the same 10.
        delayedCall(10, &Level02Scene10::hopSoundNow, true);
        manager->chozeni(3, 10);
    } else if (previous == 12) {
        walkIn("10-z-12-do-10", "10-rozcesti", 1);
    } else if (previous == 10) {
        gotoFrameStop(labelFrame("10-rozcesti"));
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene10::partyFrameHandler);
}

void Level02Scene10::hopSoundNow() {
    sounds()->playSound("skujek_preskakujeme", SCENE10_HOP_CHANNEL, 0, 0);
}

void Level02Scene10::partyFrameHandler(platform::Event& event) {
    if (frameStep() && atLabel("10-rozcesti")) fEnter();
    auto run = findClip("run");
    // Any frame from 195 to 204 counts, so a run clip seen first at 197 still sounds; the flag
    // then holds it to a single play.
    if (run && run->currentFrame() >= SCENE10_HOP_FIRST_RUN_FRAME &&
        run->currentFrame() <= SCENE10_HOP_LAST_RUN_FRAME && !hopSound) {
        hopSound = true;
        hopSoundNow();
    }
    // The shared scene frame handling runs after this scene's own checks.
    sceneFrameHandler(&event);
}

void Level02Scene10::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button9", &Level02Scene10::button9ClickHandler, 0);
    aClick("button11", &Level02Scene10::button11ClickHandler, 0);
    aClick("button12", &Level02Scene10::button12ClickHandler, 0);
    aEnd(&Level02Scene10::hideTravelButtons);
}

void Level02Scene10::removeExits() {
    // Shared by leaveBy and removeListeners, so the exits are cleared whichever way the scene
    // ends.
    for (const char* exit : SCENE10_EXITS)
        rClick(exit, platform::Callback{}, true);
}

void Level02Scene10::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    // Exits go before the blink and walk, so no exit handler stays registered during the walk out.
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level02Scene10::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene10::button9ClickHandler() {
    leaveBy("button9", "10-z-10-do-09", 9);
}

void Level02Scene10::button11ClickHandler() {
    leaveBy("button11", "10-z-10-do-11", 11);
}

void Level02Scene10::button12ClickHandler() {
    leaveBy("button12", "10-z-10-do-12", 12);
}

void Level02Scene10::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene10::partyFrameHandler);
    removeExits();
    auto manager = sounds();
    // Out of the desert: the background and its five layers go.
    if (sceneRecord()["currentSceneId"].toInt() == 9) {
        // Channels DESERT_CHANNEL through 8 inclusive each fade over 2 seconds, slower than the
        // half-second fade of the scene's loop.
        for (int channel = Level02SoundManager::DESERT_CHANNEL; channel <= 8; ++channel)
            manager->fadeOutMusic(2.0, channel, true);
    }
    // The loop fades on every exit, including those to scenes 11 and 12.
    manager->fadeOutMusic(0.5, SCENE10_LOOP_CHANNEL, true);
}

}  // namespace verdigrove::level02::scenes
