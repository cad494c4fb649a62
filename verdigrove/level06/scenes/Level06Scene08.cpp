/*
 * Runs the boss fight as a staged script whose stage is saved in the record's exitId: the fight,
 * the horde beaten, the boss beaten, and the wait to leave. enterSceneHandler resumes at the saved
 * stage's label and hides what was already killed. reactToLabel then steers by the main timeline's
 * labels, from releasing monsters and the horde to the seed buttons, the exit wait and the solved
 * end. Deaths arrive from the base through monsterDead and toughKilled, which stop the timeline,
 * arm the seed button and write autosaved checkpoints. A loss replays the fight or the boss part,
 * depending on the saved stage.
 */
#include "verdigrove/level06/scenes/Level06Scene08.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

void boss08Write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The boss's eyes in the order they go: the last first.
std::vector<std::string> boss08Eyes() {
    // The eyes are listed from BOSS_EYES down to 1, so the highest-numbered eye is the first to
    // go.
    std::vector<std::string> eyes;
    for (int eye = Level06Scene08::BOSS_EYES; eye >= 1; --eye)
        eyes.push_back(cat("oci.o", eye));
    return eyes;
}

}  // namespace

Level06ShooterScene::Rules Level06Scene08::shooterRules() {
    Rules rules;
    rules.monsters = MONSTERS;
    rules.lantern = "l2";
    rules.chargeTarget = "l2";
    rules.farLimit = 200;
    rules.farStep = 20;
    rules.nearLimit = 120;
    rules.nearStep = 12;
    rules.closeStep = 5;
    rules.wideHits = {{BOSS, 110}};
    rules.deadAt = 49;
    rules.restOn = 50;
    rules.longDeaths = {{BOSS, 99, 100}};
    rules.tough = {{BOSS,
                    BOSS_EYES,
                    boss08Eyes(),
                    {"06vybuchnuti_vetsiho1", "06vybuchnuti_vetsiho2"},
                    true,
                    false,
                    "06vybuch_boss",
                    Disarm::ALWAYS}};
    rules.eyesEveryFrame = true;
    rules.loggedMonster = BOSS;
    rules.randomShotSound = true;
    rules.shotChannelBySlot = true;
    rules.lossClock = LossClock::SCENE_LABEL;
    return rules;
}

Level06Scene08::Level06Scene08() : Level06ShooterScene(shooterRules()) {}

int Level06Scene08::exitId() const {
    return sceneRecord()["exitId"].toInt();
}

void Level06Scene08::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    initializeTravelButtons({clip<platform::Sprite>("button1")}, true);
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();
    clip("fade")->stop();
    reset();
    // Each saved stage resumes at its own label. After the horde only the boss is kept; after the
    // boss all monsters stay hidden. The fight itself plays only when coming from scene 7 or
    // restarting here.
    switch (exitId()) {
        case FIGHT: {
            const int previous = sceneRecord()["previousSceneId"].toInt();
            if (previous == 7 || previous == 8) movie().play();
            break;
        }
        case HORDE_BEATEN:
            movie().gotoAndStop(labelFrame("gotoSeminko1"));
            hideMonsters(true);
            break;
        case BOSS_BEATEN:
            movie().gotoAndStop(labelFrame("gotoSeminko2"));
            hideMonsters(false);
            break;
        case EXIT:
            movie().gotoAndStop(labelFrame("exit"));
            hideMonsters(false);
            break;
        default:
            break;
    }
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene08::partyFrameHandler);
    startShooter();
}

void Level06Scene08::enterMusicHandler() {
    auto manager = sounds();
    const int stage = exitId();
    // Before the boss falls, the main music loops. After it falls, the seed music fades in over 2
    // seconds and the main track fades out over 3.
    if (stage == FIGHT || stage == HORDE_BEATEN) {
        if (!manager->hasChannel(MUSIC_CHANNEL))
            manager->playMusic("06podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
    } else if (stage == BOSS_BEATEN || stage == EXIT) {
        manager->fadeInMusic(2.0, "06podklad_seminko", SEED_MUSIC_CHANNEL, 0, false, 0, 1.0);
        manager->fadeOutMusic(3.0, MUSIC_CHANNEL, true);
    }
}

void Level06Scene08::hideMonsters(bool keepBoss) {
    for (int n = 1; n <= MONSTERS; ++n)
        if (n != BOSS || !keepBoss) monster(n)->setVisible(false);
}

void Level06Scene08::resetMonsters() {
    Level06ShooterScene::resetMonsters();
    // The boss takes touches as one clip (its eyes are not targets of their own).
    auto boss = monster(BOSS);
    boss->setMouseEnabled(true);
    boss->setMouseChildren(false);
}

void Level06Scene08::checkpoint(int stage) {
    // The stage is saved at once to the auto slot, so a reload resumes at this stage.
    sceneRecord()["exitId"] = stage;
    core::DataSaver::instance()->saveAutoSlot();
}

void Level06Scene08::partyFrameHandler(platform::Event& event) {
    // A true reaction means the scene was changed, so nothing more of it runs this frame.
    if (frameStep() && reactToLabel()) return;
    // The boss body, started at "papula", holds once it reaches BOSS_BODY_REST.
    if (auto body = findClip("z18.telo"); body && body->currentFrame() == BOSS_BODY_REST) body->stop();
    sceneFrameHandler(&event);
}

bool Level06Scene08::reactToLabel() {
    auto manager = sounds();
    if (currentFrame() == FIGHT_FRAME) {
        startFight();
    } else if (atLabel("start19")) {
        // The labels "start19" and "start20" release monsters 19 and 20, at indices 18 and 19.
        zlounStates[18] = ACTIVE;
        addZlounButtons();
    } else if (atLabel("start20")) {
        zlounStates[19] = ACTIVE;
        addZlounButtons();
    } else if (atLabel("startHorda")) {
        // Indices 0 to BOSS - 1 cover every monster from 1 up to the boss.
        for (size_t k = 0; k < size_t(BOSS); ++k)
            zlounStates[k] = ACTIVE;
        addZlounButtons();
        manager->playSound("06startujou_vsichni", HORDE_CHANNEL, 0, 0);
    } else if (atLabel("papula")) {
        manager->playSound("06obri_koule_sezere", MOUTH_CHANNEL, 0, 0);
        if (auto body = findClip("z18.telo")) body->play();
    } else if (atLabel("ulek")) {
        manager->playSound("ulek2", STARTLE_CHANNEL, 0, 0);
    } else if (atLabel("gotoSeminko1")) {
        // The boss alone, the lantern and the seed that lets the timeline on.
        minigameOn = 1;
        movie().stop();
        hideMonsters(true);
        // The boss is made active here, so a resume or a restart at this label faces it again.
        zlounStates[size_t(BOSS - 1)] = ACTIVE;
        armLantern();
        addZlounButtons();
        aClick("seminkoButton", &Level06Scene08::seminkoButtonHandler);
    } else if (atLabel("gotoSeminko2")) {
        movie().stop();
        aClick("seminkoButton", &Level06Scene08::seminko2ButtonHandler);
    } else if (atLabel("lSvetloPlus")) {
        // This raises only the shown light; the record's light is raised at "end".
        if (newArrival()) ++lSvetlo;
    } else if (atLabel("exit")) {
        fExit();
    } else if (atLabel("end")) {
        // The saved light goes up one step, scene 6's place is marked solved, and the party
        // returns to the hub.
        auto& light = sceneRecord(1)["lampionSvetlo"];
        light = light.toInt() + 1;
        sceneRecord(6)["solved"] = 1;
        levelAs()->changeScene(1, 0);
        return true;
    }
    return false;
}

void Level06Scene08::hordaCheck() {
    int count = 0;
    for (int n = 1; n <= MONSTERS; ++n)
        if (n != BOSS && zlounStates[size_t(n - 1)] == DEAD) ++count;
    // Only the fight's first stage ends with the horde: a monster dying again later (a second shot) or
    // after the boss must not take the checkpoint back to 1.
    if (count == MONSTERS - 1 && exitId() == FIGHT) {
        aClick("seminkoButton", &Level06Scene08::seminkoButtonHandler);
        movie().stop();
        checkpoint(HORDE_BEATEN);
    }
    boss08Write(cat("hordaCheck zastreleni:", count));
}

void Level06Scene08::monsterDead(int n) {
    // A boss death offers the second seed; any other death may complete the horde.
    if (n == BOSS) {
        aClick("seminkoButton", &Level06Scene08::seminko2ButtonHandler);
    } else {
        hordaCheck();
    }
}

void Level06Scene08::toughKilled(int) {
    auto manager = sounds();
    manager->fadeInMusic(2.0, "06podklad_seminko", SEED_MUSIC_CHANNEL, 0, false, 0, 1.0);
    manager->fadeOutMusic(3.0, MUSIC_CHANNEL, true);
    manager->fadeOutMusic(1.0, MOUTH_CHANNEL, true);
    // Only a boss killed before "utok" stops the timeline and saves BOSS_BEATEN; a later kill lets
    // the timeline play on.
    if (currentFrame() < labelFrame("utok")) {
        movie().stop();
        checkpoint(BOSS_BEATEN);
    }
}

void Level06Scene08::seminkoButtonHandler() {
    rClick("seminkoButton");
    // Play resumes one frame past the label, so its reaction, which stops the timeline, does not
    // run again.
    movie().gotoAndPlay(labelFrame("gotoSeminko1") + 1);
}

void Level06Scene08::seminko2ButtonHandler() {
    rClick("seminkoButton");
    const int attack = labelFrame("utok");
    const int frame = currentFrame();
    // Before the attack the seed skips ahead by the time that was left.
    const int offset = frame < attack ? (attack - frame) / 5 : 1;
    movie().gotoAndPlay(labelFrame("gotoSeminko2") + offset);
}

void Level06Scene08::fExit() {
    checkpoint(EXIT);
    movie().stop();
    setTravelButtonsAllowed(true);
    // One wait, however often the label is acted on.
    killDelayedCallsTo(platform::callback(this, &Level06Scene08::exitHandler));
    delayedCall(EXIT_WAIT, &Level06Scene08::exitHandler);
    // Either the exit button or the timer after EXIT_WAIT seconds lets the timeline go on,
    // whichever comes first.
    aClick("button1", &Level06Scene08::exitHandler);
}

void Level06Scene08::exitHandler() {
    // The pending timer is cancelled, so a tap and the wait cannot both fire.
    killDelayedCallsTo(platform::callback(this, &Level06Scene08::exitHandler));
    rClick("button1");
    movie().play();
    awardCard("chlupatice6");
}

void Level06Scene08::fadeCovered() {
    const int stage = exitId();
    // A loss during the fight replays the timeline from frame 2. Past the horde stage nothing is
    // rewound.
    if (stage == FIGHT) {
        movie().gotoAndPlay(2);
    } else if (stage == HORDE_BEATEN) {
        // The label comes again on the next frame.
        movie().gotoAndPlay(labelFrame("gotoSeminko1") - 1);
    }
    auto manager = sounds();
    manager->fadeOutMusic(1.0, MOUTH_CHANNEL, false);
    manager->fadeOutMusic(1.0, HORDE_CHANNEL, false);
    boss08Write("scene.fade.currentFrame == 14");
    auto fade = fadeClip();
    // The fade is hidden and moved past its covered frame, so it finishes unseen.
    fade->setVisible(false);
    fade->gotoAndPlay(FADE_COVERED + 1);
}

void Level06Scene08::removeListeners() {
    Level06ShooterScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene08::partyFrameHandler);
    rClick("seminkoButton");
    killDelayedCallsTo(platform::callback(this, &Level06Scene08::exitHandler));
    rClick("button1");
    auto manager = sounds();
    // Both music tracks fade over 2 seconds when the scene is left, whatever its stage.
    manager->fadeOutMusic(2.0, MUSIC_CHANNEL, true);
    manager->fadeOutMusic(2.0, SEED_MUSIC_CHANNEL, true);
    // Channel 5 (the first slot's shot) is left to end by itself.
    for (int channel : {4, 6, 7, 8, 9, 10, 11, 13, 14, 15})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level06::scenes
