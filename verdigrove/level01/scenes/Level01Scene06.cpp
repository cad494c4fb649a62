/*
 * Scene 6's logic, where the party meets the bird. It handles the first arrival (a checkpoint save
 * and an achievement), normal arrivals from scene 8, and re-entries that restore or replay the
 * finale. The frame handler plays sounds on labels and dispatches label ends to the f-methods. A
 * bird tap, or the walk via level02Button before the level is done, ends in resolvePirka.
 * resolvePirka compares found feathers with pirkoOnPtak, fades in the missing slots with a ding
 * each, and plays a reaction or the finale. After the finale, level02Button leads to fExit, which
 * loads level 2.
 */
#include "verdigrove/level01/scenes/Level01Scene06.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;

namespace {

// Returns the root application as a PomelinIOS reference; the skip button and achievements go
// through it.
core::PomelinIOS& scene06Shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

void write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level01Scene06::Level01Scene06() = default;

void Level01Scene06::setPtakVisible(bool value) {
    clip<platform::Sprite>("ptak")->setVisible(value);
}

void Level01Scene06::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev.bunky")});
    std::vector<std::shared_ptr<MovieClip>> leaves;
    for (int i = 1; i <= 4; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 6; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);
    disableMouse(clip<platform::Sprite>("vetev"));
    // The exits are set up on every entry; fStartEnter sets them up again only on a new arrival.
    initializeTravelButtons({clip<platform::Sprite>("button8"), clip<platform::Sprite>("level02Button")},
                            true);
    scene06Shell().setSkipButtonVisible(false);

    auto& record = sceneRecord();
    const auto& state = sceneRecord(6);
    // The first arrival saves slot 0 and the auto slot, then hides the bird and all three feather
    // slots until the intro ends in fStartEnd.
    if (record["partyAutoTraveling"].toBoolean()) {
        // The first arrival of the game: the first chapter checkpoint.
        auto saver = core::DataSaver::instance();
        saver->setCurrentSlotNumber(0);
        saver->saveSlot();
        saver->saveAutoSlot();
        scene06Shell().setAchievements("ach_part1");
        gotoF("06-start", true);
        auto arrow = clip("sipkaGotoBlik");
        arrow->stop();
        arrow->setVisible(false);
        sounds()->playSound("scene06prilet_brambory", 15);
        setPtakVisible(false);
        for (const char* slot : {"ptak.pirko1", "ptak.pirko2", "ptak.pirko3"})
            clip<platform::Sprite>(slot)->setAlpha(0);
    } else if (record["partyTraveling"].toBoolean()) {
        // The hint arrow stays on only while scene 6's "sipkaGotoBlik" flag is set;
        // gotoBlikOverHandler clears it.
        if (!state["sipkaGotoBlik"].toBoolean()) {
            auto arrow = clip("sipkaGotoBlik");
            arrow->stop();
            arrow->setVisible(false);
        }
        const int previous = record["previousSceneId"].toInt();
        // previousSceneId 6 means re-entering this scene. A finished level lands on the finale's
        // end, a count of 3 replays the finale, and anything else lands on the arrival end without
        // playing the walk.
        if (previous == 8) {
            gotoF("06-z-08-do-06", true);
            setPtakVisible(true);
            sounds()->chozeni(3, 30);
        } else if (previous == 6 && record["levelDone"].toBoolean()) {
            gotoF("06-finaleend", false);
            setPtakVisible(false);
        } else if (previous == 6 && state["pirkoOnPtak"].toNumber() == 3) {
            // A save made during the finale plays it again.
            setPtakVisible(false);
            movie().gotoAndPlay(labelFrame("06-finale"));
            sounds()->playMusic("FINALE", 3, 0, 0);
            auto level = levelAs<Level01>();
            // The pending call sits on the level, and fExit cancels it with killDelayedCallsTo.
            platform::TweenMax::delayedCall(FINALE_MUSIC,
                                            platform::callback(level.get(), &Level01::killDelayedSounds));
        } else if (previous == 6) {
            gotoF("06-z-08-do-06end", false);
            setPtakVisible(true);
        }
        for (const char* ding : {"ptak.cink1", "ptak.cink2", "ptak.cink3"})
            clip(ding)->stop();
        // Slots above the stored count are hidden; the tween in fillSlot makes filled slots
        // visible.
        emptySlotRule();
    }
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene06::frameConstructedHandler);
}

void Level01Scene06::enterMusicHandler() {
    write(" 6 enterMusicHandler");
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    const auto& record = sceneRecord();
    if (record["partyAutoTraveling"].toBoolean()) {
        write(" 6 enterMusicHandler partyAutoTraveling");
        manager->setLoopedMusic(true);
        manager->playSound("scene06prilet_brambory", 15);
    } else if (record["partyTraveling"].toBoolean()) {
        if (record["previousSceneId"].toInt() == 6 && !record["levelDone"].toBoolean() &&
            sceneRecord(6)["pirkoOnPtak"].toNumber() == 3) {
            manager->setLoopedMusic(false);
            manager->fadeOutMusic(3.0, 2, true);
        }
        manager->loopMusic(false);
    }
}

void Level01Scene06::emptySlotRule() {
    // Example: onBird 1 hides slots 2 and 3, while onBird 3 hides none. The value is read with
    // toInt.
    const int onBird = sceneRecord(6)["pirkoOnPtak"].toInt();
    for (int slot = onBird + 1; slot <= 3; ++slot)
        clip<platform::Sprite>(cat("ptak.pirko", slot))->setAlpha(0);
}

// ---- The frame watch ----

void Level01Scene06::frameConstructedHandler(platform::Event& event) {
    sceneFrameHandler(&event);
}

void Level01Scene06::sceneFrameHandler(platform::Event* event) {
    // As in scene 4, labels are examined only on frames where the movie moved.
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("06-startend")) {
            fStartEnd();
        } else if (atLabel("objectivesClickend")) {
            fPtakEnd();
        } else if (atLabel("potrebuje1")) {
            manager->playSound("06potrebuje", 14);
        } else if (atLabel("potrebuje2")) {
            manager->playSound("06brambora2", 14);
        } else if (atLabel("potrebuje3") || atLabel("potrebuje4")) {
            manager->playSound("06brambora3", 14);
        } else if (atLabel("naraziSound") || atLabel("naraziSound2")) {
            manager->playSound("06narazi", 14);
        } else if (atLabel("bum1")) {
            manager->playSound("scene06pokus_bum", 8);
        } else if (atLabel("nadskoci1")) {
            manager->playSound("scene06pokus_kamaradi_nadskoci", 9);
        } else if (atLabel("bum2")) {
            manager->playSound("scene06pokus_bum", 8);
        } else if (atLabel("nadskoci2")) {
            manager->playSound("scene06pokus_kamaradi_nadskoci", 9);
        } else if (atLabel("bum3")) {
            manager->playSound("scene06pokus_bum", 8);
        } else if (atLabel("nadskoci3")) {
            manager->playSound("scene06pokus_kamaradi_nadskoci", 9);
        } else if (atLabel("odlet")) {
            manager->playSound("scene06brambora_odlet", 8);
        } else if (atLabel("juchuSound")) {
            manager->playSound("skujek_brambora", 18);
        } else if (atLabel("bumStart")) {
            // The volume is set after playSound, so it applies to this sound on channel 8.
            manager->playSound("scene06pokus_bum", 8);
            manager->setVolume(8, 4.0);
        } else if (atLabel("06-brambora-1-pirkaend") || atLabel("06-brambora-2-pirkaend") ||
                   atLabel("06-brambora-3-pirkaend")) {
            fPtakEnd();
        } else if (atLabel("06-vychod01end")) {
            fVychodEnd();
        } else if (atLabel("06-z-06-do-08")) {
            // Empty slots are hidden again as the party starts walking to scene 8.
            emptySlotRule();
        } else if (atLabel("06-z-06-do-08end")) {
            f06to08End();
        } else if (atLabel("06-z-08-do-06end")) {
            fStartEnter();
        } else if (atLabel("06-finaleend")) {
            fFinaleEnter();
        } else if (atLabel("exitend")) {
            // The level is unloaded inside: this scene and its movie are gone.
            fExit();
            return;
        } else if (atLabel("pirkoObjectives")) {
            sceneRecord()["objectives"] = "feathers";
            levelAs()->animateObjectives("feathers", 25, 2);
        }
    }
    // The ding clips are looked up with findClip and checked for null. Each one stops at frame 10,
    // on every frame while "ptak" exists.
    if (findChild("ptak")) {
        for (const char* name : {"ptak.cink1", "ptak.cink2", "ptak.cink3"}) {
            auto ding = findClip(name);
            if (ding && ding->currentFrame() == 10) ding->stop();
        }
    }
    LevelScene::sceneFrameHandler(event);
}

// ---- The normal state ----

void Level01Scene06::fStartEnd() {
    write("fStartEnd");
    auto& record = sceneRecord();
    // Clearing partyAutoTraveling makes later entries take the partyTraveling path instead of the
    // first-arrival one.
    record["partyAutoTraveling"] = false;
    record["partyTraveling"] = true;
    record["objectives"] = "feathers";
    movie().gotoAndStop(labelFrame("06-z-08-do-06end"));
    frameCheck = true;
    setPtakVisible(true);
}

void Level01Scene06::fPtakEnd() {
    movie().gotoAndStop(labelFrame("06-z-08-do-06end"));
    setPtakVisible(true);
    frameCheck = true;
}

void Level01Scene06::fStartEnter() {
    movie().stop();
    frameCheck = false;
    setPtakVisible(true);
    emptySlotRule();
    // Once per arrival: the exits' set-up restarts the idle timer.
    if (newArrival()) {
        initializeTravelButtons({clip<platform::Sprite>("button8"), clip<platform::Sprite>("level02Button")},
                                true);
    }
    setTravelButtonsAllowed(true);
    aClick("ptakButton", &Level01Scene06::ptakButtonClickHandler);
    aClick("button8", &Level01Scene06::button8ClickHandler);
    aClick("level02Button", &Level01Scene06::level02ButtonClickHandler);
    aObjectivesClick("feathersButton", &Level01Scene06::ptakButtonClickHandler);
    aEnd(&Level01Scene06::hideTravelButtons);
    auto arrow = clip("sipkaGotoBlik");
    if (sceneRecord(6)["sipkaGotoBlik"].toBoolean()) {
        arrow->play();
        arrow->setVisible(true);
        // The first hover over button8 clears the arrow for good.
        aOver("button8", &Level01Scene06::gotoBlikOverHandler);
    } else {
        arrow->stop();
        arrow->setVisible(false);
    }
    levelAs()->inventoryEnabled = true;
}

void Level01Scene06::gotoBlikOverHandler() {
    // The flag is persistent, so later arrivals keep the arrow hidden.
    sceneRecord(6)["sipkaGotoBlik"] = false;
    auto arrow = clip("sipkaGotoBlik");
    arrow->stop();
    arrow->setVisible(false);
}

void Level01Scene06::removeTaps() {
    rClick("ptakButton", platform::Callback(), true);
    rClick("button8", platform::Callback(), true);
    rClick("level02Button", platform::Callback(), true);
    rObjectivesClick("feathersButton");
}

// ---- The bird's reaction ----

void Level01Scene06::ptakButtonClickHandler() {
    removeTaps();
    setTravelButtonsAllowed(false);
    const auto& state = sceneRecord(6);
    // With all three found, the objectives become "none" before the bird reacts.
    if (state["pirko01Found"].toBoolean() && state["pirko02Found"].toBoolean() &&
        state["pirko03Found"].toBoolean()) {
        sceneRecord()["objectives"] = "none";
        levelAs()->animateObjectives("none", 25, 2);
    }
    resolvePirka();
}

void Level01Scene06::resolvePirka() {
    auto& state = sceneRecord(6);
    int pirkoNumber = 0;
    for (const char* key : {"pirko01Found", "pirko02Found", "pirko03Found"})
        if (state[key].toBoolean()) ++pirkoNumber;
    // pirkoOnPtak is how many slots the bird already shows, and the reaction label is the found
    // count plus one, at most 3. Example: 2 found with 0 shown fills slot 1 now and slot 2 after
    // SLOT_STEP, stores 2, and plays "06-brambora-3-pirka" after 2 * SLOT_STEP. With 1 found and
    // nothing shown, slot 1 fills and "06-brambora-2-pirka" follows half a second later.
    const double p = state["pirkoOnPtak"].toNumber();
    // What is scheduled here is the scene's: leaving the scene meanwhile ends it.
    if (pirkoNumber == 3 && p < 3) {
        if (p < 1) fillSlot(1, 0);
        if (p < 2) fillSlot(2, SLOT_STEP);
        // Slot 3 is always filled on this path; the earlier slots only when they are still
        // missing. The stored count is set before the finale's delay.
        fillSlot(3, 2 * SLOT_STEP);
        state["pirkoOnPtak"] = 3;
        delayedCall(FINALE_DELAY, &Level01Scene06::finale);
    } else if (pirkoNumber == 3) {
        reaction(3);
    } else if (pirkoNumber == 2 && p != 2) {
        if (p == 0) fillSlot(1, 0);
        fillSlot(2, SLOT_STEP);
        state["pirkoOnPtak"] = 2;
        delayedCall(2 * SLOT_STEP, platform::callback(this, &Level01Scene06::reaction, 3));
    } else if (pirkoNumber == 2) {
        reaction(3);
    } else if (pirkoNumber == 1 && p == 0) {
        fillSlot(1, 0);
        state["pirkoOnPtak"] = 1;
        delayedCall(0.5, platform::callback(this, &Level01Scene06::reaction, 2));
    } else if (pirkoNumber == 1) {
        reaction(2);
    } else {
        reaction(1);
    }
}

void Level01Scene06::fillSlot(int slot, double delay) {
    // The slot fades to full alpha over 0.3 s, starting after the delay. The ding is scheduled
    // with the same delay, so sound and fade start together.
    tweenTo(clip(cat("ptak.pirko", slot)), 0.3, platform::TweenVars().alpha(1).delay(delay));
    if (delay == 0) {
        slotDing(slot);
    } else {
        delayedCall(delay, platform::callback(this, &Level01Scene06::slotDing, slot));
    }
}

void Level01Scene06::slotDing(int slot) {
    clip(cat("ptak.cink", slot))->play();
    // The sound name carries the slot: slot 2 plays "06brambora2" on channel 15.
    sounds()->playSound(cat("06brambora", slot), 15);
}

void Level01Scene06::reaction(int feathers) {
    gotoF(cat("06-brambora-", feathers, "-pirka"), true);
    // The bird clip is hidden while the reaction animation plays.
    setPtakVisible(false);
    sounds()->playSound("scene06pokus_odletet", 8);
}

void Level01Scene06::finale() {
    gotoF("06-finale", true);
    auto manager = sounds();
    manager->playMusic("FINALE", 3, 0, 0);
    // The finale tune plays on channel 3 while the looping music on channel 2 fades out.
    manager->setLoopedMusic(false);
    manager->fadeOutMusic(3.0, 2, true);
    // The tune's end belongs to the level, which cancels it when it goes.
    auto level = levelAs<Level01>();
    platform::TweenMax::delayedCall(FINALE_MUSIC,
                                    platform::callback(level.get(), &Level01::killDelayedSounds));
    setPtakVisible(false);
}

void Level01Scene06::fVychodEnd() {
    // The walk-up via level02Button ends here and resolves exactly as a bird tap would.
    movie().stop();
    resolvePirka();
}

void Level01Scene06::fFinaleEnter() {
    movie().stop();
    // After the finale only level02Button is armed. levelDone makes later entries land on
    // "06-finaleend" and makes this button take the exit.
    initializeTravelButtons({clip<platform::Sprite>("level02Button")}, true);
    setTravelButtonsAllowed(true);
    sceneRecord()["levelDone"] = true;
    awardCard("vtak");
    aClick("level02Button", &Level01Scene06::level02ButtonClickHandler);
    aEnd(&Level01Scene06::hideTravelButtons);
}

// ---- Exits ----

void Level01Scene06::level02ButtonClickHandler() {
    setTravelButtonsAllowed(false);
    removeTaps();
    rEnd(&Level01Scene06::hideTravelButtons);
    blinkTravelButton(clip<platform::Sprite>("level02Button"));
    auto manager = sounds();
    // Before the level is done, this button does not leave; its walk ends in fVychodEnd.
    if (!sceneRecord()["levelDone"].toBoolean()) {
        // The party walks up to the bird, which then reacts as to a tap.
        gotoF("06-vychod01", true);
        manager->chozeni(0, 0);
        manager->chozeni(3, 15);
        return;
    }
    // The "exitend" label calls fExit.
    gotoF("exit", true);
    levelAs()->blockButtons();
    manager->chozeni(0, 0);
    setPtakVisible(false);
    scene06Shell().setAchievements("ach_part2");
}

void Level01Scene06::fExit() {
    write("fexit");
    sounds()->chozeni(3, 0);
    auto level = levelAs<Level01>();
    level->unblockButtons();
    // The level's pending killDelayedSounds call is cancelled before the next level loads.
    platform::TweenMax::killDelayedCallsTo(platform::callback(level.get(), &Level01::killDelayedSounds));
    sceneRecord()["levelDone"] = true;
    core::WorldModel::instance()->levels.at(0)["currentLevelId"] = 2;
    // loadLevel comes last, because nothing after it may touch this scene.
    core::LevelLoader::instance()->loadLevel();
}

void Level01Scene06::button8ClickHandler() {
    removeTaps();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button8"));
    auto level = levelAs();
    level->blockButtons();
    rEnd(&Level01Scene06::hideTravelButtons);
    gotoF("06-z-06-do-08", true);
    frameCheck = true;
    // Leaving through button8 also clears the hint arrow, as a hover would.
    gotoBlikOverHandler();
    level->timerWakeUp(true, 10000);
    sounds()->chozeni(0, 0);
}

void Level01Scene06::f06to08End() {
    // Reached from "06-z-06-do-08end" in sceneFrameHandler.
    levelAs()->changeScene(8, 0, true, true, 10000);
}

void Level01Scene06::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene06::frameConstructedHandler);
    removeTaps();
    ChloupkyManager::instance()->destroy();
    // Fades out channel 15, the channel the arrival and slot sounds use.
    sounds()->fadeOutMusic(0.5, 15, true);
}

}  // namespace verdigrove::level01::scenes
