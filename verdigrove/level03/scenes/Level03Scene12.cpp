/*
 * Runs scene 12 of level 3. enterSceneHandler wraps setUp in a try block, and setUp shows
 * "pozadiTmave" and "vytah" according to scene 13's record, creates the "zaba" entity and lets
 * arrive() choose from previousSceneId, scene 24's krabState and from13firstTime.
 * partyFrameHandler drives the entity on every frame event. On a new frame, reactToLabel stops at
 * the crossroads, ends walks, finishes the crab runs (the second hands over to scene 13) and
 * starts the celebration at "oslavna". fEnter offers two or three exits, depending on whether
 * scene 13 was visited.
 */
#include "verdigrove/level03/scenes/Level03Scene12.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/entities/Scene12Zaba.h"

namespace verdigrove::level03::scenes {

using platform::cat;

namespace {

constexpr const char* CROSSROADS12 = "12-rozcesti01";
// leave and removeListeners clear all three, including "button13" when it was never added.
constexpr const char* EXITS12[] = {"button11", "button13", "button24"};
// The walks in whose closing labels on the scene's own timeline bring the party to the crossroads.
constexpr const char* WALK_ENDS12[] = {"12-z-11-do-12end", "12-z-24-do-12end", "12-z-13-do-12end"};
// The beds that the celebration silences (the first part's music, nature, background, two more).
constexpr int SILENCED_CHANNELS12 = 5;

void write12(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level03Scene12::Level03Scene12() = default;
Level03Scene12::~Level03Scene12() = default;

void Level03Scene12::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    // A set-up that fails leaves the scene as far as it got.
    try {
        // The frame listener is the last step of setUp, so a failure before it leaves the scene
        // with no frame handling.
        setUp();
    } catch (const std::exception& e) {
        write12(cat("Level03Scene12 enterSceneHandler ERROR:", e.what()));
    }
}

void Level03Scene12::setUp() {
    disableGraphics({findClip<platform::DisplayObject>("vetev.bunky")});
    // Shown only when scene 13's svolavacState is 2.
    clip<platform::DisplayObject>("pozadiTmave")->setVisible(sceneRecord(13)["svolavacState"].toInt() == 2);
    disableMouse(clip<platform::Sprite>("vetev"));
    write12(cat("enter 12 _model.scenes[24].krabState:", sceneRecord(24)["krabState"].toInt()));
    initializeTravelButtons({clip<platform::Sprite>("button11"), clip<platform::Sprite>("button24"),
                             clip<platform::Sprite>("button13")},
                            true);
    zaba = createEntity<entities::Scene12Zaba>();
    populateRunArray();
    // Visible once scene 13 has been visited, the same test fEnter uses for "button13".
    clip<platform::DisplayObject>("vytah")->setVisible(sceneRecord(13)["visited"].toBoolean());
    enterMusicHandler();
    arrive();
    sceneRecord(12)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene12::partyFrameHandler);
}

void Level03Scene12::arrive() {
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // krabState 1 or 2 picks the first or second crab run; any other value gives a plain walk in
    // from scene 24.
    const int krab = sceneRecord(24)["krabState"].toInt();
    const bool firstTime = sceneRecord(12)["from13firstTime"].toBoolean();
    auto manager = sounds();
    if (previous == 11) {
        walkIn("12-z-11-do-12", CROSSROADS12);
    } else if (previous == 13) {
        if (firstTime) {
            firstReturn();
        } else {
            walkIn("12-z-13-do-12", CROSSROADS12);
        }
    } else if (previous == 24) {
        // Scene 24 started the crab's sound.
        if (krab == 1) {
            gotoF("12-krab01", true);
        } else if (krab == 2) {
            // The second run blocks the level's buttons; its end label changes to scene 13.
            levelAs()->blockButtons();
            gotoF("12-krab02", true);
        } else {
            walkIn("12-z-24-do-12", CROSSROADS12);
        }
    } else if (previous == 12) {
        // Restored: a crab run starts over with its sound picked up where the run begins.
        if (krab == 1) {
            gotoF("12-krab01", true);
            // When entering from the scene's own id, the sound is started here, beginning at
            // FIRST_RUN_SOUND_START rather than at the start.
            manager->playSound("scene24prvni_vybehnuti_kraba", CRAB_CHANNEL, 0, FIRST_RUN_SOUND_START);
        } else if (krab == 2) {
            levelAs()->blockButtons();
            gotoF("12-krab02", true);
            manager->playSound("scene24druhe_vybehnuti_kraba", CRAB_CHANNEL, 0, SECOND_RUN_SOUND_START);
        } else if (firstTime) {
            firstReturn();
        } else {
            gotoFrameStop(labelFrame(CROSSROADS12));
        }
    }
}

void Level03Scene12::firstReturn() {
    gotoF("12-z-13-do-12-poprve", true);
    // The flag and scene 15's kastanState are written at the start and again at the walk's end
    // label, so re-entering midway does not replay the walk. 3 is the value at which scene 9
    // counts kastan01 as found.
    sceneRecord(12)["from13firstTime"] = false;
    sceneRecord(15)["kastanState"] = 3;
    footsteps(3, STEPS_FRAMES);
}

void Level03Scene12::enterMusicHandler() {
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // For example, coming from 24 with krabState 2 turns looping off during the run; other
    // previous ids leave the looping as it was.
    if (previous == 11 || previous == 12 || previous == 13) {
        manager->setLoopedMusic(true);
    } else if (previous == 24) {
        const int krab = sceneRecord(24)["krabState"].toInt();
        manager->setLoopedMusic(krab != 1 && krab != 2);
    }
}

void Level03Scene12::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) write12(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    if (zaba) zaba->movieFrameExecutor();
    if (moved) reactToLabel();
    sceneFrameHandler(&event);
}

void Level03Scene12::reactToLabel() {
    if (atLabel(CROSSROADS12)) {
        fEnter();
        frameCheck = false;
        return;
    }
    // Reaching a walk's end only stands the party at the crossroads.
    for (const char* end : WALK_ENDS12) {
        if (atLabel(end)) return standAt(CROSSROADS12);
    }
    if (atLabel("oslavna")) {
        celebrate();
    } else if (atLabel("12-z-13-do-12-poprveend")) {
        sceneRecord(12)["from13firstTime"] = false;
        sceneRecord(15)["kastanState"] = 3;
        // The objectives bar animates "kastan" only at this walk's end, not in firstReturn.
        levelAs<Level03>()->animateObjectives("kastan", 25, 2);
        standAt(CROSSROADS12);
    } else if (atLabel("12-krab01end")) {
        standAt(CROSSROADS12);
    } else if (atLabel("chuze1")) {
        // Stops the steps and starts them again for this walk.
        footsteps(0);
        footsteps(3, STEPS_FRAMES);
    } else if (atLabel("skujek")) {
        sounds()->fadeInSound(1, "skujek_padaji", CHEER_CHANNEL, 0, false, 1);
    } else if (atLabel("12-krab02end")) {
        levelAs()->changeScene(13, 0);
    }
}

void Level03Scene12::celebrate() {
    auto manager = sounds();
    for (int channel = 0; channel < SILENCED_CHANNELS12; ++channel)
        manager->fadeOutMusic(0.5, channel, true);
    // With oslavaMusic set, the enterMusicHandler of scenes 9 to 12 returns early and leaves this
    // music playing.
    manager->oslavaMusic = true;
    manager->playMusic("oslavna3", CELEBRATION_CHANNEL, 0, 0);
    manager->playSound("hura", CHEER_CHANNEL, 0, 0);
    // On the level: the music must come back also when the party has left the scene by then.
    levelAs<Level03>()->scheduleKillDelayedSounds(CELEBRATION_SECONDS);
}

void Level03Scene12::fEnter() {
    movie().stop();
    aClick("button11", &Level03Scene12::button11ClickHandler, 0);
    aClick("button24", &Level03Scene12::button24ClickHandler, 0);
    const bool lift = sceneRecord(13)["visited"].toBoolean();
    // Once per arrival: the exits' set-up restarts the idle timer.
    if (newArrival() && lift) {
        initializeTravelButtons({clip<platform::Sprite>("button11"), clip<platform::Sprite>("button24"),
                                 clip<platform::Sprite>("button13")},
                                true);
    } else if (newArrival()) {
        initializeTravelButtons({clip<platform::Sprite>("button11"), clip<platform::Sprite>("button24")},
                                true);
    }
    // The "button13" tap is added at every stop at the crossroads once scene 13 has been visited,
    // whatever newArrival returns.
    if (lift) aClick("button13", &Level03Scene12::button13ClickHandler, 0);
    setTravelButtonsAllowed(true);
    // After the exit list, whose set-up drops the touch-end handler.
    aEnd(&Level03Scene12::hideTravelButtons);
}

void Level03Scene12::button11ClickHandler() {
    leave("button11", "12-z-12-do-11", 11);
}

void Level03Scene12::button13ClickHandler() {
    leave("button13", "12-z-12-do-13", 13);
}

void Level03Scene12::button24ClickHandler() {
    leave("button24", "12-z-12-do-24", 24);
}

void Level03Scene12::leave(const std::string& button, const std::string& walk, int sceneId) {
    for (const char* exit : EXITS12)
        rClick(exit, platform::Callback{}, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene12::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level03Scene12::dropZaba() {
    // Does nothing when no entity is held, so a call after the entity was dropped has no effect.
    if (!zaba) return;
    zaba->exitSceneHandler();
    zaba = nullptr;
}

void Level03Scene12::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene12::partyFrameHandler);
    dropZaba();
    for (const char* exit : EXITS12)
        rClick(exit, platform::Callback{}, true);
    rEnd(&Level03Scene12::hideTravelButtons);
}

}  // namespace verdigrove::level03::scenes
