/*
 * Scene 5's logic, where a feather lies on a leaf. On entry it registers three strand clips and
 * hides and stops the bees. Only when the party is traveling does it pick an entry animation and
 * listen to frames. pirkoStateId in scene 5's record counts leaf taps across visits: taps 1 to 3
 * wake bee01 to bee03, and the fourth makes the feather fly. When the fly-off ends the value
 * becomes 5 and pirkoFalling hands over to scene 4. sceneFrameHandler stops each bee at its
 * resting frame.
 */
#include "verdigrove/level01/scenes/Level01Scene05.h"

#include <vector>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using platform::cat;

Level01Scene05::Level01Scene05() = default;

void Level01Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 3; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);
    disableMouse(clip<platform::Sprite>("vetev"));

    const auto& record = sceneRecord();
    // The frame listener is registered only for a traveling party; otherwise partyFrameHandler
    // never runs and no label is acted on.
    if (record["partyTraveling"].toBoolean()) {
        const int previous = record["previousSceneId"].toInt();
        if (previous == 4) {
            gotoF("05-z-04-do-05", true);
            sounds()->chozeni(3, 30);
        } else if (previous == 5) {
            // A value of 4 means the flight began but its end label was never reached (that label
            // sets 5), so the feather flies again. Any other value lands on the arrival end, which
            // fEnter handles.
            if (sceneRecord(5)["pirkoStateId"].toNumber() == 4) {
                featherFlies();
            } else {
                gotoF("05-z-04-do-05end", true);
            }
        }
        listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene05::partyFrameHandler);
    }
    enterMusicHandler();
    // The bees stay hidden and stopped until a leaf tap wakes one.
    for (const char* bee : {"bee01", "bee02", "bee03"}) {
        auto clipOfBee = clip(bee);
        clipOfBee->setVisible(false);
        clipOfBee->stop();
    }
}

void Level01Scene05::enterMusicHandler() {
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    manager->loopMusic(false);
}

void Level01Scene05::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("05-z-04-do-05end")) {
            fEnter();
        } else if (atLabel("05-pirko01end")) {
            // Both flags are written before the scene change. Scene 4 reads pirkoFalling on entry
            // to play the fall, and the value 5 keeps this scene from offering the leaf again.
            sceneRecord(4)["pirkoFalling"] = true;
            sceneRecord(5)["pirkoStateId"] = 5;
            levelAs()->changeScene(4, 0, true, true, 10000);
            // The scene is being left, so sceneFrameHandler is skipped.
            return;
        } else if (atLabel("chuze")) {
            sounds()->chozeni(0, 0);
        } else if (atLabel("05-z-05-do-04end")) {
            levelAs()->changeScene(4, 0, true, true, 10000);
            return;
        }
    }
    sceneFrameHandler(&event);
}

void Level01Scene05::sceneFrameHandler(platform::Event* event) {
    const std::pair<const char*, int> rests[] = {
        {"bee01", BEE01_REST}, {"bee02", BEE02_REST}, {"bee03", BEE03_REST}};
    for (const auto& [name, rest] : rests) {
        auto bee = clip(name);
        // A bee stops when it reaches its own rest frame; for example, bee02 stops at frame 65.
        if (bee->currentFrame() == rest) bee->stop();
    }
    LevelScene::sceneFrameHandler(event);
}

void Level01Scene05::fEnter() {
    movie().stop();
    initializeTravelButtons({clip<platform::Sprite>("button4")}, true);
    setTravelButtonsAllowed(true);
    aClick("button4", &Level01Scene05::button4ClickHandler, 0);
    // The leaf stays tappable only up to state 3, so the fourth tap is the last one.
    if (sceneRecord(5)["pirkoStateId"].toNumber() <= 3)
        aClick("listButton", &Level01Scene05::listButtonClickHandler, 1);
    aEnd(&Level01Scene05::hideTravelButtons);
}

void Level01Scene05::listButtonClickHandler() {
    auto& state = sceneRecord(5);
    // Example: state 2 gives next = 3, which is stored as the int 3 and wakes bee03.
    const double next = state["pirkoStateId"].toNumber() + 1;
    // Whole numbers stay ints in the saves.
    if (next == static_cast<int>(next)) {
        state["pirkoStateId"] = static_cast<int>(next);
    } else {
        state["pirkoStateId"] = next;
    }
    levelAs()->timerWakeUp(true, 10000);
    const struct {
        const char* bee;
        const char* sound;
        int channel;
    } wakes[] = {
        {"bee01", "scene051vcela", 8}, {"bee02", "scene052vcela", 9}, {"bee03", "scene053vcela", 10}};
    if (next == 1 || next == 2 || next == 3) {
        // next 1 to 3 selects wakes[next - 1]; for example, 2 gives bee02 with "scene052vcela" on
        // channel 9. Returning here leaves the leaf armed for the next tap.
        const auto& wake = wakes[static_cast<int>(next) - 1];
        auto bee = clip(wake.bee);
        bee->setVisible(true);
        bee->gotoAndPlay(2);
        sounds()->playSound(wake.sound, wake.channel);
        return;
    }
    // The fourth tap disables travel and the leaf before the flight, so nothing can be tapped
    // during it.
    setTravelButtonsAllowed(false);
    rClick("listButton", platform::Callback(), true);
    featherFlies();
}

void Level01Scene05::featherFlies() {
    movie().gotoAndPlay(labelFrame("05-pirko01"));
    sounds()->playSound("scene05vyleti_pirko", 11);
    // The shout is a scene-bound delayed call, half a second after the flight starts.
    delayedCall(0.5, &Level01Scene05::featherShout);
}

void Level01Scene05::featherShout() {
    sounds()->playSound("skujek_pirko", 18);
}

void Level01Scene05::button4ClickHandler() {
    rClick("button4", platform::Callback(), true);
    // The walk's end label, "05-z-05-do-04end", is what changes to scene 4.
    gotoF("05-z-05-do-04", true);
    setTravelButtonsAllowed(false);
    rEnd(&Level01Scene05::hideTravelButtons);
    blinkTravelButton(clip<platform::Sprite>("button4"));
    auto level = levelAs();
    level->blockButtons();
    level->timerWakeUp(true, 10000);
    sounds()->chozeni(0, 0);
}

void Level01Scene05::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene05::partyFrameHandler);
    rClick("button4", platform::Callback(), true);
    rClick("listButton", platform::Callback(), true);
    ChloupkyManager::instance()->destroy();
}

}  // namespace verdigrove::level01::scenes
