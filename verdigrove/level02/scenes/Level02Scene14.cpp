/*
 * Runs the lock scene's timeline. On entry it picks the party's starting frame from the scene it
 * came from and the saved place. After that, partyFrameHandler reacts to frame labels: it arms a
 * place's hot spots when the party arrives there, sends each walk end to the place it reaches,
 * plays label sounds and changes scene at the ends of the bee's flight and the final. Every tapped
 * hot spot starts a timeline walk after removeHotSpots, so only the labels reached next re-arm
 * input. The lock opens only when allKeysFound holds; from R1 the party first walks to R2, and
 * fEnterR2 then opens the lock through autoKey.
 */
#include "verdigrove/level02/scenes/Level02Scene14.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

Level02Scene14::Level02Scene14() = default;

// Records 3, 13, 14, 17 and 30 each hold one of the level's five keys, and a single missing key
// keeps the lock shut.
bool Level02Scene14::allKeysFound() const {
    for (int index : {3, 13, 14, 17, 30})
        if (!sceneRecord(index)["keyFound"].toBoolean()) return false;
    return true;
}

void Level02Scene14::awardSceneCard(const std::string& key) {
    awardCard(key);
}

// With moveToNextFrame only the base handler runs, so the leaves, buttons, walk-in and frame
// listener below are not set up again.
void Level02Scene14::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    // Leaves leaf01 to leaf09 go to the leaf manager in order.
    for (int i = 1; i <= 9; ++i)
        leaves.push_back(clip(platform::cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({findChild("vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button14"), clip<platform::Sprite>("buttonR1"),
                             clip<platform::Sprite>("buttonR2b"), clip<platform::Sprite>("buttonR3")},
                            true);
    // Record 14 holds this scene's own flags (visited, keyFound, finalAnim), while the record read
    // through sceneRecord() holds previousSceneId and exitId.
    auto& state = sceneRecord(14);
    state["visited"] = true;
    populateRunArray();
    if (state["keyFound"].toBoolean()) clip("klic")->setVisible(false);

    const auto& record = sceneRecord();
    const int previous = record["previousSceneId"].toInt();
    auto manager = sounds();
    // A previous scene other than 14, 15 or 23 sets no frame here.
    if (previous == 15) {
        walkIn("14-z-15-do-14", "14-rozcesti01", 1.0);
        manager->loopMusic(false, false);
    } else if (previous == 14) {
        // Previous scene 14 is a re-entry. An exitId of 0 stops at R1; any other exitId stops at
        // R2, unless finalAnim is set, in which case the lock animation plays again.
        if (record["exitId"].toInt() == 0) {
            movie().gotoAndStop(labelFrame("14-rozcesti01"));
        } else if (state["finalAnim"].toInt() == 0) {
            movie().gotoAndStop(labelFrame("14-rozcesti02"));
        } else {
            gotoF("14-final01", true);
        }
        manager->loopMusic(false, false);
    } else if (previous == 23) {
        gotoF("14-z-ulu", true);
        manager->playSound("scene23odlet_navrat_na_strom", 9, 0, 0);
        manager->setLoopedMusic(true);
        awardSceneCard("vcela");
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene14::partyFrameHandler);
}

void Level02Scene14::partyFrameHandler(platform::Event& event) {
    // Labels are tested only on a frame step, but sceneFrameHandler below runs on every event.
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("14-rozcesti01")) {
            // Storing exitId on arrival lets a re-entry with previous scene 14 stop at this same
            // place.
            sceneRecord()["exitId"] = 0;
            fEnter();
        } else if (atLabel("14-rozcesti02")) {
            sceneRecord()["exitId"] = 1;
            fEnterR2();
        } else if (atLabel("14-z-uluend") || atLabel("14-z-roz02-do-roz01end")) {
            // Walk ends arm nothing themselves: they set the place frame to stop at, and arriving
            // on that frame's label then runs fEnter or fEnterR2.
            _gotoFrameAndStop = labelFrame("14-rozcesti01");
        } else if (atLabel("14-z-roz01-do-roz02end")) {
            _gotoFrameAndStop = labelFrame("14-rozcesti02");
        } else if (atLabel("14-vcela01klic")) {
            clip("klic")->setVisible(false);
        } else if (atLabel("14-z-roz01-do-roz03end")) {
            gotoF("14-zahnani", true);
        } else if (atLabel("14-zahnaniend")) {
            _gotoFrameAndStop = labelFrame("14-rozcesti01");
            awardSceneCard("zloun");
        } else if (atLabel("skujekVcela")) {
            manager->playSound("skujek_vcela", 18, 0, 0);
        } else if (atLabel("vyskokVcelaSound")) {
            manager->playSound("skujek_seskakujeme", 18, 0, 0);
        } else if (atLabel("juchuSound")) {
            manager->playSound("juchu2", 15, 0, 0);
        } else if (atLabel("skokSound")) {
            manager->playSound("skujek_do_zaludu", 17, 0, 0);
        } else if (atLabel("odemknutiSound")) {
            manager->playSound("scene14odemknuti_zamku", 15, 0, 0);
        } else if (atLabel("zacinkaniSound")) {
            manager->playSound("scene14zacinkani_klicu", 15, 0, 0);
        } else if (atLabel("odpadnouSound")) {
            manager->playSound("scene14odpadnou_zamky", 15, 0, 0);
        } else if (atLabel("14-final01")) {
            manager->playSound("klic1", 8, 0, 0);
        } else if (atLabel("klic2")) {
            manager->playSound("klic2", 9, 0, 0);
        } else if (atLabel("klic3")) {
            manager->playSound("klic3", 10, 0, 0);
        } else if (atLabel("klic4")) {
            manager->playSound("klic4", 11, 0, 0);
        } else if (atLabel("klic5")) {
            manager->playSound("klic5", 12, 0, 0);
        } else if (atLabel("odbihaSound")) {
            manager->playSound("scene14odbiha", 13, 0, 0);
        } else if (atLabel("pribihajiSound")) {
            manager->playSound("scene14pribihaji", 13, 0, 0);
            manager->playSound("skujek_obr", 18, 0, 0);
        } else if (atLabel("nadavaSound")) {
            manager->playSound("scene14kastan_nadava", 14, 0, 0);
        } else if (atLabel("14-vcela01end")) {
            levelAs()->changeScene(23);
        } else if (atLabel("14-final01end")) {
            levelAs()->changeScene(24);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene14::fEnter() {
    pellvar::utils::Console::getInstance()->write("fEnter");
    initializeTravelButtons({clip<platform::Sprite>("button14"), clip<platform::Sprite>("buttonR2b"),
                             clip<platform::Sprite>("buttonR3")},
                            true);
    setTravelButtonsAllowed(true);
    aClick("button14", &Level02Scene14::button14ClickHandler);
    aClick("buttonR2b", &Level02Scene14::buttonR2bClickHandler);
    aClick("buttonR3", &Level02Scene14::buttonR3ClickHandler);
    aEnd(&Level02Scene14::hideTravelButtons);
    // The key hot spot is armed only until record 14's key is found.
    if (!sceneRecord(14)["keyFound"].toBoolean())
        aClick("klicButton", &Level02Scene14::klicButtonClickHandler);
    // At R1 the lock uses zamokButtonClickHandler2, which first walks the party to R2.
    if (allKeysFound()) aClick("zamokButton", &Level02Scene14::zamokButtonClickHandler2);
}

void Level02Scene14::fEnterR2() {
    // autoKey is set by zamokButtonClickHandler2, so arriving at R2 after the lock was tapped at
    // R1 opens the lock at once, without arming R2's exits.
    if (autoKey) {
        zamokButtonClickHandler();
        return;
    }
    initializeTravelButtons({clip<platform::Sprite>("button14"), clip<platform::Sprite>("buttonR1"),
                             clip<platform::Sprite>("buttonR3")},
                            true);
    setTravelButtonsAllowed(true);
    aClick("button14", &Level02Scene14::button14R2ClickHandler);
    aClick("buttonR1", &Level02Scene14::buttonR1ClickHandler);
    aClick("buttonR3", &Level02Scene14::buttonR3ClickHandler);
    aEnd(&Level02Scene14::hideTravelButtons);
    if (allKeysFound()) aClick("zamokButton", &Level02Scene14::zamokButtonClickHandler);
}

void Level02Scene14::removeHotSpots() {
    // One list covers the hot spots of both places, so either place can clear its input with this
    // call.
    for (const char* name : {"button14", "buttonR1", "buttonR2b", "buttonR3", "klicButton", "zamokButton"})
        rClick(name, platform::Callback(), true);
}

void Level02Scene14::walkInside(const char* button, const std::string& label, int stepsFade) {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    gotoF(label, true);
    footsteps(0, 0);
    footsteps(3, stepsFade);
}

void Level02Scene14::leaveTo15(const std::string& walk) {
    removeHotSpots();
    blinkTravelButton(clip<platform::Sprite>("button14"));
    levelAs()->blockButtons();
    rEnd(&Level02Scene14::hideTravelButtons);
    walkOut(walk, 15, 0, 0);
}

void Level02Scene14::button14ClickHandler() {
    leaveTo15("14-z-14-do-15");
}

void Level02Scene14::button14R2ClickHandler() {
    leaveTo15("14-z-roz02-do-15");
}

void Level02Scene14::buttonR2bClickHandler() {
    walkInside("buttonR2b", "14-z-roz01-do-roz02", 33);
}

void Level02Scene14::buttonR1ClickHandler() {
    walkInside("buttonR1", "14-z-roz02-do-roz01", 25);
}

void Level02Scene14::buttonR3ClickHandler() {
    // The walk to R3 depends on the place: the R1 frame uses the walk from R1, and any other frame
    // uses the walk from R2.
    if (currentFrame() == labelFrame("14-rozcesti01")) {
        walkInside("buttonR3", "14-z-roz01-do-roz03", 44);
    } else {
        walkInside("buttonR3", "14-z-roz02-do-roz03", 20);
    }
}

void Level02Scene14::klicButtonClickHandler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    // Calling the bee blocks travel, buttons and the menu; the flight's end label then changes to
    // scene 23.
    gotoF("14-vcela01", true);
    levelAs()->blockButtons();
    auto manager = sounds();
    manager->playSound("scene23prilet", 2, 0, 0);
    manager->setLoopedMusic(false);
    allowMenu(false);
}

void Level02Scene14::zamokButtonClickHandler2() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    gotoF("14-z-roz01-do-roz02", true);
    footsteps(0, 0);
    footsteps(3, 33);
    // This walks to R2 first; fEnterR2 sees autoKey on arrival and opens the lock.
    autoKey = true;
}

void Level02Scene14::zamokButtonClickHandler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    // Objectives are cleared, and finalAnim 1 makes a later re-entry away from R1 replay the lock
    // animation.
    sceneRecord()["objectives"] = "none";
    levelAs<Level02>()->animateObjectives("", 25, 50);
    sceneRecord(14)["finalAnim"] = 1;
    gotoF("14-final01", true);
}

void Level02Scene14::removeListeners() {
    LevelScene::removeListeners();
    removeHotSpots();
    auto manager = sounds();
    // Channels 8 to 15 cover the key chimes on 8 to 12 and the scene's sounds on 13 to 15; the
    // sounds on channels 17 and 18 are not faded here.
    for (int channel = 8; channel <= 15; ++channel)
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level02::scenes
