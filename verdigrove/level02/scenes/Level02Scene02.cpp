/*
 * Runs the crossroads scene that links scenes 1, 3 and 4. On entry it hands the eight leaf clips
 * to the leaf manager, sets up the travel buttons and the snail entity, and picks the arrival
 * animation from the previous scene id. From then on `partyFrameHandler` reacts to timeline labels
 * each constructed frame: it plays sounds, sends the timeline back to the crossroads label, or
 * changes scene. The exits are armed only once the crossroads label is reached (`fEnter`). They
 * are disarmed again before any walk or climb starts.
 */
#include "verdigrove/level02/scenes/Level02Scene02.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/PlodManager.h"
#include "verdigrove/level02/entities/Scene02Snek.h"

namespace verdigrove::level02::scenes {

using platform::cat;

Level02Scene02::Level02Scene02() = default;

void Level02Scene02::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // A call that only advances the timeline leaves the scene set up as it is.
    if (moveToNextFrame) return;

    // `cat("leaf0", i)` gives "leaf01" … "leaf08", so the manager gets exactly eight clips in that
    // order.
    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 8; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({findChild("foreground01.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button1"), clip<platform::Sprite>("button3"),
                             clip<platform::Sprite>("button3b"), clip<platform::Sprite>("button4")},
                            true);
    auto manager = sounds();
    manager->loopMusic(false, false);
    populateRunArray();
    // The snail is created once and kept across re-entries; only `removeListeners` clears it, so
    // the next entry builds a fresh one.
    if (!snek) snek = createEntity<entities::Scene02Snek>();
    disableMouse(clip<platform::Sprite>("foreground01"));
    disableMouse(clip<platform::Sprite>("foreground02"));
    sceneRecord(2)["visited"] = true;

    // An id of 2 means the scene was re-entered from itself, so it stops straight on the
    // crossroads. Arrivals from 3 play "02-z-03-do-02", whose end label is caught below and
    // returns to the crossroads. Any other id leaves the timeline where it is.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 1) {
        walkIn("02-z-01-do-02", "02-rozcesti01", 1);
    } else if (previous == 2) {
        movie().gotoAndStop(labelFrame("02-rozcesti01"));
    } else if (previous == 3) {
        gotoF("02-z-03-do-02", true);
        manager->chozeni(3, 25);
    } else if (previous == 4) {
        walkIn("02-z-04-do-02", "02-rozcesti01", 1);
    }
    // Registered last, so the labels are only handled once the scene's state above is in place.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene02::partyFrameHandler);
}

void Level02Scene02::partyFrameHandler(platform::Event& event) {
    // The snail steps on every frame; the label checks run only on frames where the timeline
    // moved.
    const bool moved = frameStep();
    if (snek) snek->movieFrameExecutor();
    if (moved) {
        auto manager = sounds();
        // Each "…end" label that stays in this scene parks the timeline on the crossroads, whose
        // own label then re-arms the exits via `fEnter`.
        if (atLabel("02-z-03-do-02end")) {
            _gotoFrameAndStop = labelFrame("02-rozcesti01");
        } else if (atLabel("02-rozcesti01")) {
            fEnter();
        } else if (atLabel("02-z-02-do-03Aend")) {
            _gotoFrameAndStop = labelFrame("02-rozcesti01");
            manager->fadeOutMusic(0.1, 5, true);
        } else if (atLabel("panVetevSound")) {
            manager->playSound("scene02vetvicka", 3);
        } else if (atLabel("02-z-02-do-03A")) {
            // The whole party tries at once.
            manager->playSound("scene02skace_seminko", 4);
            manager->playSound("scene02pirko", 5);
            manager->playSound("scene02skace_houbicka", 6);
            manager->playSound("scene02chodi", 7);
        } else if (atLabel("panLampionSound")) {
            manager->playSound("scene02skace_seminko", 4);
        } else if (atLabel("panPirkoSound")) {
            manager->playSound("scene02pirko", 5);
        } else if (atLabel("makoviceRunSound")) {
            manager->playSound("scene02bezi_tykev", 7);
        } else if (atLabel("makoviceJumpSound")) {
            manager->playSound("scene02skace_tykev", 7);
        } else if (atLabel("makoviceBumSound1") || atLabel("makoviceBumSound2")) {
            manager->playSound("scene02bum", 7);
        } else if (atLabel("hop2")) {
            manager->playSound("skujek_preskakujeme", 18);
        } else if (atLabel("hop1")) {
            manager->playSound("skujek_seskakujeme", 18);
        } else if (atLabel("02-z-02-do-03Bend")) {
            levelAs()->changeScene(3, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene02::fEnter() {
    // Runs each time the crossroads label is reached. Both scene-3 hot spots share one handler.
    setTravelButtonsAllowed(true);
    aClick("button1", &Level02Scene02::button1ClickHandler, 0);
    aClick("button4", &Level02Scene02::button4ClickHandler, 0);
    aClick("button3", &Level02Scene02::button3ClickHandler, 0);
    aClick("button3b", &Level02Scene02::button3ClickHandler, 0);
    aEnd(&Level02Scene02::hideTravelButtons);
}

void Level02Scene02::removeExits() {
    // The empty callback together with `true` takes the handlers off all four hot spots, whatever
    // was registered.
    for (const char* name : {"button1", "button4", "button3", "button3b"})
        rClick(name, platform::Callback(), true);
}

// The order matters. Exits and the snail's buttons are removed, and the level's buttons blocked,
// before the walk starts, so a second tap cannot start another exit mid-walk.
void Level02Scene02::leave(const char* tapped, const std::string& walk, int sceneId) {
    removeExits();
    if (snek) snek->removeButtons();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(tapped));
    levelAs()->blockButtons();
    rEnd(&Level02Scene02::hideTravelButtons);
    walkOut(walk, sceneId);
    // The crawling snail has eaten by the time the party comes back.
    auto& state = sceneRecord(2);
    if (state["snekState"].toInt() == 2) state["snekState"] = 3;
}

void Level02Scene02::button1ClickHandler() {
    leave("button1", "02-z-02-do-01", 1);
}

void Level02Scene02::button4ClickHandler() {
    leave("button4", "02-z-02-do-04", 4);
}

void Level02Scene02::button3ClickHandler() {
    removeExits();
    // The state is read once here: 3 plays the successful climb "B" to scene 3, any other value
    // plays the failed climb "A".
    const bool eaten = sceneRecord(2)["snekState"].toInt() == 3;
    setTravelButtonsAllowed(false);
    // Both hot spots are one exit.
    blinkTravelButton(clip<platform::Sprite>("button3"));
    // Unlike `leave`, the level's buttons stay unblocked. The failed climb returns to the
    // crossroads, where `fEnter` re-arms the exits.
    if (eaten) {
        gotoF("02-z-02-do-03B", true);
        sounds()->playSound("scene02vyskocej_uspesne", 10);
        if (snek) snek->removeButtons();
    } else {
        gotoF("02-z-02-do-03A", true);
    }
}

void Level02Scene02::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    if (snek) snek->exitSceneHandler();
    // Dropping the pointer makes the null checks elsewhere skip the snail until the next entry
    // creates it.
    snek = nullptr;
    PlodManager::instance()->destroy();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene02::partyFrameHandler);
}

}  // namespace verdigrove::level02::scenes
