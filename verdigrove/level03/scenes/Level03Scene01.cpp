/*
 * Runs scene 1 of level 3. Entering picks one of three arrivals: the first-arrival fall, a stand
 * at the crossroads, or the walk in from scene 2. It then sets up the creature by `mrtvolaState`:
 * 0 lying apart, 1 story under way, 2 done. The frame handler reacts to timeline labels: the
 * standing place calls `fEnter` to arm the exit and the head drag, cues play sounds, and the ends
 * of the walks out change to scene 2. The drag runs hlavaDownHandler, then moves, then release
 * into checkMrtvolka, which tweens the head home or starts the story that `storyEnd` closes.
 */
#include "verdigrove/level03/scenes/Level03Scene01.h"

#include <cmath>

#include "platform/tween/TweenVars.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03Model.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr int SCENE01_CHAPTER_SLOT = 3;
constexpr int SCENE01_FALL_CHANNEL = 18;
constexpr double SCENE01_FALL_VOLUME = 1.5;
constexpr double SCENE01_FALL_FADE = 1.7;
constexpr int SCENE01_MURMUR_CHANNEL = 9;
// A loop count that keeps the murmur going until removeListeners or the join fades it out.
constexpr int SCENE01_MURMUR_LOOPS = 10000;
constexpr double SCENE01_MURMUR_VOLUME = 2;
// The walk in from scene 2: its footsteps from its 27th to its 37th frame.
constexpr int SCENE01_FROM2_STEPS = 27;
constexpr int SCENE01_FROM2_STEPS_END = 37;
constexpr int SCENE01_TO2_STEPS_END = 12;
const char* const SCENE01_HEAD = "mrtvolka.hlava";

}  // namespace

void Level03Scene01::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // A move to the next frame only runs the base; everything below is for a real entry.
    if (moveToNextFrame) return;

    levelAs()->unblockButtons();
    auto manager = sounds();
    manager->playFirstPartMusic(1);
    initializeTravelButtons({clip<platform::Sprite>("button2")}, true);

    auto& state = sceneRecord(1);
    if (!state["visited"].toBoolean()) {
        // The chapter's checkpoint, written before the scene counts as visited: loading it replays
        // the arrival.
        auto saver = core::DataSaver::instance();
        saver->setCurrentSlotNumber(SCENE01_CHAPTER_SLOT);
        saver->saveSlot();
        saver->saveAutoSlot();
        movie().play();
        // The fall sound starts silent and fades up to 1.5 over 1.7 seconds.
        manager->playSound("skujek_padaji", SCENE01_FALL_CHANNEL, 0, 0);
        manager->setVolume(SCENE01_FALL_CHANNEL, 0);
        manager->fadeTo(SCENE01_FALL_FADE, SCENE01_FALL_CHANNEL, SCENE01_FALL_VOLUME);
        allowMenu(true);
    } else {
        const int previous = sceneRecord()["previousSceneId"].toInt();
        // Coming from this same scene stands straight on the crossroads without playing; from
        // scene 2 the walk in plays with footsteps.
        if (previous == 1) {
            gotoF("01-rozcesti01", false);
        } else if (previous == 2) {
            gotoF("01-z-02-do-01", true);
            manager->chozeni(0, SCENE01_FROM2_STEPS);
            manager->chozeni(3, SCENE01_FROM2_STEPS_END);
        }
    }
    // Set after the check above, so only the very first entry takes the checkpoint branch.
    state["visited"] = true;

    // State 0 plays the murmur of the lying creature; state 1 replays the story from its start
    // with the exits off; state 2 hides and stops the creature.
    const int mrtvola = state["mrtvolaState"].toInt();
    if (mrtvola == 0) {
        manager->playSound("01mrmlani", SCENE01_MURMUR_CHANNEL, SCENE01_MURMUR_LOOPS, 0);
        manager->setVolume(SCENE01_MURMUR_CHANNEL, SCENE01_MURMUR_VOLUME);
    } else if (mrtvola == 1) {
        setTravelButtonsAllowed(false);
        gotoF("mrtvola-pribeh01", true);
        clip("mrtvolka")->setVisible(false);
    } else {
        auto mrtvolka = clip("mrtvolka");
        mrtvolka->setVisible(false);
        mrtvolka->stop();
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene01::partyFrameHandler);
}

// Labels are acted on only when frameStep reports a step; the base frame handler runs afterwards
// in every case but a scene change.
void Level03Scene01::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("01-rozcesti01")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("mrtvola-pribeh01end")) {
            storyEnd();
        } else if (atLabel("01-z-02-do-01end")) {
            standAt("01-rozcesti01");
        } else if (atLabel("hlas")) {
            manager->playSound("scene01_pad_do_na_vetev", 8, 0, 0);
        } else if (atLabel("au1")) {
            manager->playSound("skujek_au", 14, 0, 0);
        } else if (atLabel("au2")) {
            manager->playSound("skujek_au", 15, 0, 0);
            // The second cry also fades out the fall sound that began on the first arrival.
            manager->fadeOutMusic(0.2, SCENE01_FALL_CHANNEL, false);
        } else if (atLabel("zmensiSound")) {
            manager->playSound("seminko_zavola_a_zmensi_se", 8, 0, 0);
        } else if (atLabel("zvetsiSound")) {
            manager->playSound("kdyz_se_zvetsi", 8, 0, 0);
        } else if (atLabel("odchodSound")) {
            manager->playSound("odchazeji_zmenseni", 9, 0, 0);
        } else if (atLabel("v1")) {
            manager->playSound("01vypraveni", 11, 0, 0);
        } else if (atLabel("v2")) {
            manager->playSound("01skonci_vypraveni", 12, 0, 0);
        } else if (atLabel("v3")) {
            manager->playSound("01rozbehne_doleva", 11, 0, 0);
        } else if (atLabel("v4")) {
            manager->playSound("01skoci_dolu", 12, 0, 0);
        } else if (atLabel("01-z-01-do-02Aend") || atLabel("01-z-01-do-02Bend")) {
            // Returns at once, so the scene being left runs no base frame handler after the
            // change.
            return levelAs()->changeScene(2, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene01::storyEnd() {
    // The crossroads' pass inside the stop finds the story's state (1): it arms the exit, not the head.
    standAt("01-rozcesti01");
    awardCard("mrtvola");  // announced only when new
    // State 2 means done: later entries hide and stop the creature, and fEnter arms no head drag.
    sceneRecord(1)["mrtvolaState"] = 2;
}

void Level03Scene01::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button2", &Level03Scene01::button2ClickHandler, 0);
    aEnd(&Level03Scene01::hideTravelButtons);
    // The head can be dragged only while the creature is still apart.
    if (sceneRecord(1)["mrtvolaState"].toInt() == 0) aDown(SCENE01_HEAD, &Level03Scene01::hlavaDownHandler);
}

void Level03Scene01::placeHead() {
    auto head = clip(SCENE01_HEAD);
    // Example: a finger at (800, 400) puts the head at (395, 115).
    head->setX(core::MouseManager::mMouseX - HEAD_OFFSET_X);
    head->setY(core::MouseManager::mMouseY - HEAD_OFFSET_Y);
}

void Level03Scene01::hlavaDownHandler() {
    // The press handler is removed while the head is held, so a second press cannot stack drag
    // handlers; hlavaHomeHandler adds it back.
    rDown(SCENE01_HEAD, platform::callback(this, &Level03Scene01::hlavaDownHandler));
    auto mm = core::MouseManager::instance();
    mm->aMove(platform::callback(this, &Level03Scene01::hlavaMoveHandler));
    mm->aEnd(platform::callback(this, &Level03Scene01::hlavaUpHandler));
    placeHead();
    setTravelButtonsAllowed(false);
}

void Level03Scene01::hlavaMoveHandler() {
    placeHead();
}

void Level03Scene01::hlavaUpHandler() {
    checkMrtvolka();
}

void Level03Scene01::removeHeadDrag() {
    auto mm = core::MouseManager::instance();
    mm->rMove(platform::callback(this, &Level03Scene01::hlavaMoveHandler));
    mm->rEnd(platform::callback(this, &Level03Scene01::hlavaUpHandler));
}

void Level03Scene01::checkMrtvolka() {
    // Strict bounds: x must lie strictly between 644 and 764, y strictly between 340 and 420.
    const bool onBody = std::fabs(core::MouseManager::mMouseX - DROP_X) < DROP_HALF_WIDTH &&
                        std::fabs(core::MouseManager::mMouseY - DROP_Y) < DROP_HALF_HEIGHT;
    // The drag ends on either outcome, before the branch.
    removeHeadDrag();
    if (!onBody) {
        // A miss tweens the head back to its rest in 0.5 s; only when it arrives is it pressable
        // again and the exits allowed.
        tweenTo(clip(SCENE01_HEAD), HEAD_RETURN_TIME,
                platform::TweenVars()
                    .x(HEAD_REST_X)
                    .y(HEAD_REST_Y)
                    .onComplete(platform::callback(this, &Level03Scene01::hlavaHomeHandler)));
        return;
    }
    // The story holds the exit: its click and the travel-button hide come off until storyEnd's
    // stand re-arms them.
    rClick("button2", &Level03Scene01::button2ClickHandler);
    rEnd(&Level03Scene01::hideTravelButtons);
    sceneRecord(1)["mrtvolaState"] = 1;
    gotoF("mrtvola-pribeh01", true);
    auto mrtvolka = clip("mrtvolka");
    stopMovieClips(mrtvolka);
    mrtvolka->setVisible(false);
    auto manager = sounds();
    // The murmur of the lying creature ends as the joining sound starts.
    manager->fadeOutMusic(0.5, SCENE01_MURMUR_CHANNEL, true);
    manager->playSound("01spojime_hlavu", 10, 0, 0);
}

void Level03Scene01::hlavaHomeHandler() {
    aDown(SCENE01_HEAD, &Level03Scene01::hlavaDownHandler);
    setTravelButtonsAllowed(true);
}

void Level03Scene01::button2ClickHandler() {
    rClick("button2", &Level03Scene01::button2ClickHandler);
    // Leaving also disarms the head and any drag in progress.
    rDown(SCENE01_HEAD, platform::callback(this, &Level03Scene01::hlavaDownHandler));
    removeHeadDrag();
    rEnd(&Level03Scene01::hideTravelButtons);
    auto manager = sounds();
    // A visited scene 2 gets walk B, with footsteps up to frame 12; a first visit gets walk A.
    if (sceneRecord(2)["visited"].toBoolean()) {
        gotoF("01-z-01-do-02B", true);
        manager->chozeni(0, 0);
        manager->chozeni(3, SCENE01_TO2_STEPS_END);
    } else {
        // Scene 2's opening ends these footsteps.
        gotoF("01-z-01-do-02A", true);
        manager->chozeni(0, 0);
    }
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button2"));
    levelAs()->blockButtons();
}

void Level03Scene01::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene01::partyFrameHandler);
    rClick("button2", &Level03Scene01::button2ClickHandler);
    auto manager = sounds();
    // Fades the murmur (9), joining sound (10), narration (11) and cries (14, 15); channels 8, 12
    // and 18 are not faded here.
    for (int channel : {9, 10, 11, 14, 15})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level03::scenes
