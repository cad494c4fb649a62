/*
 * Runs scene 4's timeline. On entry it picks a walk-in animation from the travel fields and scene
 * 4's saved flags. On each frame where the movie moved, partyFrameHandler reacts to timeline
 * labels: it arms exits, updates saved state, awards cards or changes scene. Exits come in two
 * pairs, button5/button8 on the path and button3/button8b at the hollow; armExits registers a pair
 * and leave tears it down and starts the walk-out, whose end label calls changeScene. Hollow
 * attempts come from the group-select object's callbacks, and each attempt's end label calls
 * stopAtPirko01. removeListeners undoes the registrations made here.
 */
#include "verdigrove/level01/scenes/Level01Scene04.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level01/Level01SoundManager.h"
#include "verdigrove/level01/entities/Scene04Ulita.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;

Level01Scene04::Level01Scene04() = default;

std::shared_ptr<platform::Sprite> Level01Scene04::ulitaBonus() const {
    return clip<platform::Sprite>("ulitaBonus");
}

// The base handler always runs first. With moveToNextFrame set, the scene-specific setup below is
// skipped entirely.
void Level01Scene04::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev.bunky01"), findChild("vetev.bunky02")});
    std::vector<std::shared_ptr<MovieClip>> leaves;
    // Names get a zero pad below ten: i = 3 gives "leaf03" and i = 10 gives "leaf10".
    for (int i = 1; i <= 10; ++i)
        leaves.push_back(clip(i < 10 ? cat("leaf0", i) : cat("leaf", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 7; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);
    disableMouse(clip<platform::Sprite>("vetev"));

    // The picker's member buttons reach the scene weakly: the scene owns this object.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    groupSelectObject->x = -260;
    groupSelectObject->y = 20;
    groupSelectObject->scale = 0.33;
    groupSelectObject->lFunction =
        platform::listener(this, &Level01Scene04::panLampionButtonClickHandler).weakened();
    groupSelectObject->vFunction =
        platform::listener(this, &Level01Scene04::panVetevButtonClickHandler).weakened();
    groupSelectObject->hFunction =
        platform::listener(this, &Level01Scene04::panHoubaButtonClickHandler).weakened();
    groupSelectObject->mFunction =
        platform::listener(this, &Level01Scene04::panMakoviceButtonClickHandler).weakened();
    groupSelectObject->pFunction =
        platform::listener(this, &Level01Scene04::panPirkoButtonClickHandler).weakened();

    // The snail entity starts with its button off; fPirkoInHole turns it on once the party stands
    // at the hollow.
    ulita = createEntity<entities::Scene04Ulita>();
    ulita->disableButton();
    // The picker is not clickable on arrival; fPirkoInHole adds its listener again only when
    // pirkoInHole is set.
    removePartyClickListeners();

    // sceneRecord(4) is scene 4's persistent state. sceneRecord() without an id holds the travel
    // fields read below: partyTraveling, previousSceneId and exitId.
    auto& state = sceneRecord(4);
    ulitaBonus()->setVisible(state["isShellOut"].toBoolean());

    auto& record = sceneRecord();
    auto manager = sounds();
    // Scene 5 sets pirkoFalling just before changing to this scene, and it takes priority over
    // every travel branch. The fall plays and exitId is set to 1, so the next arrival treats the
    // party as standing at the hollow.
    if (state["pirkoFalling"].toBoolean()) {
        gotoF("04-pirko03", true);
        record["exitId"] = 1;
        manager->chozeni(3, 0);
    } else if (record["partyTraveling"].toBoolean()) {
        auto level = levelAs();
        // A fast-travel value of 1 is cleared on arrival; other values are left as they are.
        if (level->partyFastTraveling() == 1) level->setPartyFastTraveling(0);
        const int previous = record["previousSceneId"].toInt();
        const int exitId = record["exitId"].toInt();
        // The order matters. For scene 8 the exitId test comes first, and any other exit takes the
        // "-B" walk. For instance, previous 8 with exitId 1 plays "04-z-08-do-04-B" and starts
        // chozeni(3, 40). A previousSceneId not listed here leaves the movie where it is.
        if (previous == 8 && exitId == 0) {
            gotoF("04-z-08-do-04", true);
            manager->chozeni(3, 34);
        } else if (previous == 8) {
            gotoF("04-z-08-do-04-B", true);
            manager->chozeni(3, 40);
        } else if (previous == 3) {
            gotoF("04-z-03-do-04", true);
            manager->chozeni(3, 60);
        } else if (previous == 5) {
            gotoF("04-z-05-do-04", true);
            manager->chozeni(3, 23);
        } else if (previous == 4 && exitId == 0) {
            // Coming from scene 4 itself, no walk plays: the movie lands directly on labels that
            // partyFrameHandler handles. "04-z-08-do-04end" arms the path exits and "04-pirko01"
            // arms the hollow.
            gotoF("04-z-08-do-04end", false);
        } else if (previous == 4) {
            gotoF("04-pirko01", false);
        }
    }
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene04::partyFrameHandler);
}

void Level01Scene04::enterMusicHandler() {
    auto manager = sounds();
    // oslavaMusic is set by celebrate, and while it is set every scene's music handler returns
    // here, so the celebration tune is not replaced.
    if (manager->oslavaMusic) return;
    manager->loopMusic(false);
    if (sceneRecord(4)["pirkoFalling"].toBoolean()) manager->fadeTo(5.0, 2, 0);
}

// Only records the label's frame in _gotoFrameAndStop; this method never moves the movie itself.
void Level01Scene04::stopAtPirko01() {
    _gotoFrameAndStop = labelFrame("04-pirko01");
}

void Level01Scene04::partyFrameHandler(platform::Event& event) {
    // Labels are examined only when frameStep reports a move, so a label the movie stops on does
    // not fire again every frame. The snail's executor, by contrast, runs on every frame.
    const bool moved = frameStep();
    if (ulita) ulita->movieFrameExecutor();
    if (moved) {
        auto level = levelAs();
        auto manager = sounds();
        auto& state = sceneRecord(4);
        if (atLabel("04-z-08-do-04end")) {
            fEnterFrom8To5();
        } else if (atLabel("04-z-08-do-04-Bend")) {
            fEnterTo3();
        } else if (atLabel("04-z-05-do-04end")) {
            fEnterFrom5To8();
        } else if (atLabel("04-z-03-do-04end")) {
            fEnterTo3();
        } else if (atLabel("04-pirko03end")) {
            // The fall has ended with the feather in the hollow. Clearing pirkoFalling stops a
            // later entry from replaying the fall, and pirkoInHole lets fPirkoInHole enable the
            // picker.
            sceneRecord()["exitId"] = 1;
            state["pirkoFalling"] = false;
            state["pirkoInHole"] = true;
            stopAtPirko01();
        } else if (atLabel("pirkoObjectives")) {
            // The flag goes into scene 6's record, where resolvePirka counts it as a found
            // feather.
            sceneRecord(6)["pirko02Found"] = true;
            level->animateObjectives("feather02", 25, 2);
        } else if (atLabel("04-pirko02")) {
            // The shell is hidden while the feather comes out; celebrate shows it again when
            // "04-pirko02end" is reached.
            ulitaBonus()->setVisible(false);
        } else if (atLabel("04-pirko02end")) {
            celebrate();
        } else if (atLabel("radostend")) {
            stopAtPirko01();
        } else if (atLabel("chuzePrichod")) {
            manager->chozeni(0, 0);
            manager->chozeni(3, 30);
        } else if (atLabel("04-pirko01")) {
            fPirkoInHole();
        } else if (atLabel("cerv")) {
            manager->playSound("scene04houba", 8);
        } else if (atLabel("doDirySound")) {
            manager->playSound("04pirko_do_dutiny", 15);
        } else if (atLabel("04-pirko-vetevend")) {
            stopAtPirko01();
        } else if (atLabel("04-pirko-houbaend")) {
            // Of the attempts, only houba and pirko award cards here, "cerv" and "mura".
            stopAtPirko01();
            awardCard("cerv");
        } else if (atLabel("04-pirko-pirkoend")) {
            stopAtPirko01();
            awardCard("mura");
        } else if (atLabel("04-pirko-makoviceend")) {
            stopAtPirko01();
        } else if (atLabel("04-pirko-lampionend")) {
            // Once the shell is out, the next lantern attempt plays the "poskok" variant and
            // fPirkoInHole can show ulitaBonus.
            state["isShellOut"] = true;
            stopAtPirko01();
        } else if (atLabel("lampionTahani")) {
            manager->playSound("scene04lampion", 8);
        } else if (atLabel("04-pirko-lampion-poskokend")) {
            stopAtPirko01();
        } else if (atLabel("04-z-04-do-05end")) {
            // Walk-out ends hand control to the level. The return skips sceneFrameHandler because
            // the scene is being left. Only the "-B" walk to scene 8 passes entry 1.
            return level->changeScene(5, 0);
        } else if (atLabel("04-z-04-zpet-08end")) {
            return level->changeScene(8, 0);
        } else if (atLabel("04-z-04-do-03end")) {
            return level->changeScene(3, 0);
        } else if (atLabel("04-z-04-B-do-08end")) {
            return level->changeScene(8, 1);
        } else if (atLabel("04-z-04-zpet-05end")) {
            return level->changeScene(5, 0);
        } else if (atLabel("04-z-04-do-08end")) {
            return level->changeScene(8, 0);
        }
    }
    sceneFrameHandler(&event);
}

// ---- Standing places ----

void Level01Scene04::armExits(const char* first, platform::Callback firstHandler, const char* second,
                              platform::Callback secondHandler, bool wakeUp) {
    // wakeUp is true for arrivals from a walk and false when fPirkoInHole re-arms the hollow
    // exits.
    initializeTravelButtons({clip<platform::Sprite>(first), clip<platform::Sprite>(second)}, wakeUp);
    setTravelButtonsAllowed(true);
    aClick(first, std::move(firstHandler), 0);
    aClick(second, std::move(secondHandler), 0);
    aEnd(&Level01Scene04::hideTravelButtons);
}

void Level01Scene04::fEnterFrom8To5() {
    // Both path arrivals arm the same two buttons but with different handlers. Arriving from 8,
    // button8 walks back ("zpet-08"); arriving from 5, button5 walks back ("zpet-05").
    movie().stop();
    armExits("button5", platform::callback(this, &Level01Scene04::buttonFrom8To5ClickHandler), "button8",
             platform::callback(this, &Level01Scene04::buttonFrom8To8ClickHandler), true);
}

void Level01Scene04::fEnterFrom5To8() {
    movie().stop();
    armExits("button5", platform::callback(this, &Level01Scene04::button5From5To8ClickHandler), "button8",
             platform::callback(this, &Level01Scene04::button8From5To8ClickHandler), true);
}

void Level01Scene04::fEnterTo3() {
    // With the feather in the hollow the movie is not stopped here, and only the end handler is
    // registered.
    if (sceneRecord(4)["pirkoInHole"].toBoolean()) {
        // The party goes on to the hollow, where "04-pirko01" arms the exits.
        stopAtPirko01();
        aEnd(&Level01Scene04::hideTravelButtons);
        return;
    }
    movie().stop();
    armExits("button3", platform::callback(this, &Level01Scene04::button3ClickHandler), "button8b",
             platform::callback(this, &Level01Scene04::button8ClickHandler), true);
    // A stop at the hollow exits ends any fast travel.
    levelAs()->setPartyFastTraveling(0);
}

void Level01Scene04::fPirkoInHole() {
    const auto& state = sceneRecord(4);
    // The picker is clickable only after the feather has reached the hollow.
    if (state["pirkoInHole"].toBoolean()) {
        addPartyClickListeners();
    } else {
        removePartyClickListeners();
    }
    // The bonus shell shows only when the shell is out and scene 4's "ulita" value is anything but
    // 2.
    ulitaBonus()->setVisible(state["isShellOut"].toBoolean() && state["ulita"].toNumber() != 2);
    if (ulita) ulita->enableButton();
    armExits("button3", platform::callback(this, &Level01Scene04::button3ClickHandler), "button8b",
             platform::callback(this, &Level01Scene04::button8ClickHandler), false);
}

void Level01Scene04::addPartyClickListeners() {
    aClick("skupinkaSelect", &Level01Scene04::skupinkaSelectHandler, 0);
}

void Level01Scene04::removePartyClickListeners() {
    rClick("skupinkaSelect", &Level01Scene04::skupinkaSelectHandler, true);
}

void Level01Scene04::skupinkaSelectHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

// ---- Exits ----

void Level01Scene04::leave(const char* first, const char* second, const char* tapped, const std::string& walk,
                           bool atHollow) {
    rClick(first, platform::Callback(), true);
    rClick(second, platform::Callback(), true);
    rEnd(&Level01Scene04::hideTravelButtons);
    // Leaving from the hollow also switches off the snail and the picker, so no attempt can start
    // during the walk-out.
    if (atHollow) {
        if (ulita) ulita->disableButton();
        removePartyClickListeners();
    }
    // The walk starts before the buttons are blocked. Its end label is handled in
    // partyFrameHandler, which calls changeScene.
    gotoF(walk, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(tapped));
    auto level = levelAs();
    level->blockButtons();
    level->timerWakeUp(true, 10000);
    sounds()->chozeni(0, 0);
}

void Level01Scene04::buttonFrom8To5ClickHandler() {
    leave("button5", "button8", "button5", "04-z-04-do-05", false);
}

void Level01Scene04::buttonFrom8To8ClickHandler() {
    leave("button5", "button8", "button8", "04-z-04-zpet-08", false);
}

void Level01Scene04::button5From5To8ClickHandler() {
    leave("button5", "button8", "button5", "04-z-04-zpet-05", false);
}

void Level01Scene04::button8From5To8ClickHandler() {
    leave("button5", "button8", "button8", "04-z-04-do-08", false);
}

void Level01Scene04::button3ClickHandler() {
    leave("button3", "button8b", "button3", "04-z-04-do-03", true);
}

void Level01Scene04::button8ClickHandler() {
    leave("button3", "button8b", "button8b", "04-z-04-B-do-08", true);
}

// ---- Attempts at the hollow ----

void Level01Scene04::startAttempt() {
    // Clears every input at the hollow before an attempt plays: the picker, both hollow exits, the
    // travel buttons and the snail.
    removePartyClickListeners();
    rClick("button3", &Level01Scene04::button3ClickHandler, true);
    rClick("button8b", &Level01Scene04::button8ClickHandler, true);
    setTravelButtonsAllowed(false);
    if (ulita) ulita->disableButton();
}

void Level01Scene04::panLampionButtonClickHandler(platform::Event&) {
    pellvar::utils::Console::getInstance()->write("panLampionButtonClickHandler");
    startAttempt();
    // With the shell already out, the lantern plays the "poskok" variant and the music is not
    // faded.
    if (sceneRecord(4)["isShellOut"].toBoolean()) {
        gotoF("04-pirko-lampion-poskok", true);
    } else {
        gotoF("04-pirko-lampion", true);
        sounds()->fadeTo(5.0, 2, 0);
    }
}

void Level01Scene04::panVetevButtonClickHandler(platform::Event&) {
    startAttempt();
    gotoF("04-pirko-vetev", true);
    auto manager = sounds();
    manager->playSound("scene04vetvicka", 8);
    manager->fadeTo(5.0, 2, 0);
}

void Level01Scene04::panHoubaButtonClickHandler(platform::Event&) {
    startAttempt();
    gotoF("04-pirko-houba", true);
    sounds()->fadeTo(5.0, 2, 0);
}

void Level01Scene04::panMakoviceButtonClickHandler(platform::Event&) {
    startAttempt();
    gotoF("04-pirko-makovice", true);
    auto manager = sounds();
    manager->playSound("scene04tykev", 8);
    manager->fadeTo(5.0, 2, 0);
}

void Level01Scene04::panPirkoButtonClickHandler(platform::Event&) {
    startAttempt();
    gotoF("04-pirko-pirko", true);
    auto manager = sounds();
    manager->playSound("scene04pirko", 8);
    manager->fadeTo(5.0, 2, 0);
}

// ---- The shell and the feather ----

void Level01Scene04::shellBlowHandler() {
    // Same teardown as an attempt. pirkoFalling is cleared before "04-pirko02" plays, so entering
    // the scene again cannot replay the fall.
    rClick("button3", &Level01Scene04::button3ClickHandler, true);
    rClick("button8b", &Level01Scene04::button8ClickHandler, true);
    removePartyClickListeners();
    setTravelButtonsAllowed(false);
    sceneRecord(4)["pirkoFalling"] = false;
    gotoF("04-pirko02", true);
    auto manager = sounds();
    manager->fadeTo(5.0, 2, 0);
    manager->playSound("scene04zatroubeni", 8);
    // The volume is set after playSound, so it applies to the blow sound on channel 8.
    manager->setVolume(8, 2.5);
}

void Level01Scene04::celebrate() {
    ulitaBonus()->setVisible(true);
    auto manager = sounds();
    manager->playSound("juuu", 18);
    manager->fadeOutMusic(3.0, 2, true);
    manager->setLoopedMusic(false);
    // Set before the celebration sound so that enterMusicHandler in scenes 4, 5 and 6 leaves the
    // music alone from now on.
    manager->oslavaMusic = true;
    manager->playSound("scene04oslava_najiti_pirka_2", 5);
    // The celebration ends on the level, which outlives this scene and cancels the call when it goes.
    auto level = levelAs<Level01>();
    platform::TweenMax::delayedCall(14, platform::callback(level.get(), &Level01::killDelayedSounds));
    gotoF("radost", true);
    // The snail gets its button back only after the celebration has started.
    if (ulita) ulita->addButton();
}

void Level01Scene04::removeListeners() {
    // Base cleanup runs first. Each exit button and "diraButton" is then unregistered, whichever
    // pair was armed.
    LevelScene::removeListeners();
    rClick("button8", platform::Callback(), true);
    rClick("button3", platform::Callback(), true);
    rClick("button5", platform::Callback(), true);
    rClick("button8b", platform::Callback(), true);
    rClick("diraButton", platform::Callback(), true);
    removePartyClickListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene04::partyFrameHandler);
    // The snail gets its exit call before its pointer is dropped. Dropping groupSelectObject
    // releases the picker that held the weak callbacks.
    if (ulita) ulita->exitSceneHandler();
    ulita = nullptr;
    groupSelectObject = nullptr;
    auto manager = sounds();
    // Music on channel 3 is faded out only if that channel exists. The destroy call pairs with
    // setChloupky in enterSceneHandler.
    if (manager->hasChannel(3)) manager->fadeOutMusic(5.0, 3, true);
    ChloupkyManager::instance()->destroy();
}

}  // namespace verdigrove::level01::scenes
