/*
 * Runs the first fight's script on top of the shared shooter. shooterRules configures the base
 * fight once, at construction. enterSceneHandler places the party according to where it came from
 * and then starts the shooter. partyFrameHandler reacts to the main timeline's labels before
 * handing each frame to sceneFrameHandler. The crossroads label arms the exit and start buttons,
 * the "z" labels release monsters one at a time while a fight runs, and a loss returns through
 * fadeCovered to the crossroads. The walk-out's end goes back to the hub, and the path's end moves
 * on to scene 7.
 */
#include "verdigrove/level06/scenes/Level06Scene06.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

// Monster N's attack frame at N - 1: the frame of its own clip at which it reaches the lantern.
const std::vector<int>& path06AttackFrames() {
    // With LossClock::MONSTER each monster's own clip is the clock: the crab, monster 6, is the
    // last entry and reaches the lantern at its frame 230.
    static const std::vector<int> frames = {155, 145, 150, 120, 110, 230};
    return frames;
}

}  // namespace

Level06ShooterScene::Rules Level06Scene06::shooterRules() {
    Rules rules;
    rules.monsters = 6;
    rules.lantern = "l2";
    rules.chargeTarget = "l2.button";
    rules.firstCharge = FIRST_CHARGE;
    rules.aimAtBody = true;
    rules.farLimit = 150;
    rules.farStep = 20;
    rules.nearLimit = 80;
    rules.nearStep = 15;
    rules.closeStep = 7;
    rules.deathOnBody = true;
    rules.deadAt = 50;
    rules.restOn = 50;
    // Only the crab is listed as tough, and its count of 3 matches its three eye paths.
    rules.tough = {{CRAB,
                    3,
                    {"telo.oci.o1", "telo.oci.o2", "telo.oci.o3"},
                    {"06vybuchnuti_vetsiho1", "06vybuchnuti_vetsiho2"},
                    false,
                    true,
                    "06vybuch_boss",
                    // The crab may die while a spider still comes: the lantern must stay chargeable for it.
                    Disarm::WHILE_ALONE}};
    rules.fadeLog = false;
    rules.lossClock = LossClock::MONSTER;
    rules.lossFrames = path06AttackFrames();
    return rules;
}

// shooterRules is static, so the base can be built from it before any member of this class exists.
Level06Scene06::Level06Scene06() : Level06ShooterScene(shooterRules()) {}

void Level06Scene06::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    initializeTravelButtons({clip<platform::Sprite>("button1")}, true);
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();
    clip("fade")->stop();
    reset();
    if (sceneRecord()["exitId"].toInt() == 0) {
        const int previous = sceneRecord()["previousSceneId"].toInt();
        // From the hub (scene 1) the arrival plays. From scene 6 itself or scene 7 the party
        // stands still at the crossroads, and that label's reaction arms the buttons.
        if (previous == 1) {
            movie().gotoAndPlay(labelFrame("05-prichod"));
            // The place's own music starts anew.
            sounds()->stopChannel(MUSIC_CHANNEL);
        } else if (previous == 6 || previous == 7) {
            movie().gotoAndStop(labelFrame("05-rozcesti"));
        }
    }
    // Stopping the channel above makes hasChannel false here, so enterMusicHandler restarts the
    // track from the top.
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene06::partyFrameHandler);
    startShooter();
}

void Level06Scene06::enterMusicHandler() {
    if (!sounds()->hasChannel(MUSIC_CHANNEL))
        sounds()->playMusic("06podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
}

void Level06Scene06::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    sceneRecord(6)["visited"] = true;
    sceneRecord()["exitId"] = 0;
    addButtons();
}

void Level06Scene06::addButtons() {
    aClick("button1", &Level06Scene06::button1Handler);
    aClick("startButton", &Level06Scene06::startHandler);
}

void Level06Scene06::removeButtons() {
    rClick("button1");
    rClick("startButton");
    setTravelButtonsAllowed(false);
}

// The buttons go first, so a second tap cannot restart the walk-out; the label "05-odchodend" at
// its end sends the party to the hub.
void Level06Scene06::button1Handler() {
    removeButtons();
    movie().gotoAndPlay(labelFrame("05-odchod"));
}

void Level06Scene06::startHandler() {
    removeButtons();
    // The fight is started before the path plays its first "z" label.
    startFight();
    movie().gotoAndPlay(labelFrame("05-cesta01"));
}

void Level06Scene06::logShot(int) {
    pellvar::utils::Console::getInstance()->write("strelaHandler");
}

void Level06Scene06::fadeCovered() {
    // Back at the crossroads: its reaction runs inside the jump and once more on the next frame.
    fadeClip()->gotoAndPlay(FADE_COVERED + 1);
    standAt("05-rozcesti");
}

void Level06Scene06::partyFrameHandler(platform::Event& event) {
    if (frameStep()) reactToLabel();
    sceneFrameHandler(&event);
}

void Level06Scene06::reactToLabel() {
    if (atLabel("05-rozcesti")) {
        fEnter();
        frameCheck = false;
        return;
    }
    // The labels "z1" to "z6" release monster n; at "z3", n is 3 and its state sits at index 2.
    for (int n = 1; n <= CRAB; ++n) {
        if (!atLabel(cat("z", n))) continue;
        // Between the loss fade's reset and its jump back to the crossroads the path plays on: a monster
        // started there would come at the party standing at the crossroads.
        if (minigameOn != 1) return;
        zlounStates[size_t(n - 1)] = ACTIVE;
        monster(n)->play();
        addZlounButtons();
        sounds()->playSound(n == CRAB ? "06obri_krab" : "06maly_pavouk", START_CHANNEL, 0, 0);
        return;
    }
    if (atLabel("allowNabi")) {
        // The lantern is armed only when it holds no charge, so a charge left from earlier is not
        // touched.
        if (lampionNaboj == 0) armLantern();
        return;
    }
    if (atLabel("05-odchodend")) {
        levelAs()->changeScene(1);
        return;
    }
    if (atLabel("05-cesta01end")) {
        sounds()->playSound("06prechod_dalsi_casti", NEXT_CHANNEL, 0, 0);
        levelAs()->changeScene(7);
        return;
    }
}

void Level06Scene06::removeListeners() {
    Level06ShooterScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene06::partyFrameHandler);
    auto manager = sounds();
    // The place's music fades only when the record already names the hub as the current scene;
    // otherwise it carries on into the next scene.
    if (sceneRecord()["currentSceneId"].toInt() == 1) manager->fadeOutMusic(2, MUSIC_CHANNEL, true);
    removeButtons();
    for (int channel : {4, 6, 7, 8, 9, 10, 11, 13, 15})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level06::scenes
