/*
 * Drives the mushroom fight, where the shooter's clock is the "houby" clip rather than the main
 * timeline. shooterRules puts every monster path under "houby." and measures losses against that
 * clip's deadlines. comeOut, called by the base, reads the same clip's frame and releases the
 * monster whose come-out frame it is. The main timeline only starts the fight at FIGHT_FRAME and
 * leaves for scene 8 at "end". A loss sends the party back to scene 6 through fadeCovered.
 */
#include "verdigrove/level06/scenes/Level06Scene07.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::scenes {

using platform::cat;

const std::vector<int>& Level06Scene07::comeOutFrames() {
    // Monster n sits at index n - 1. The big mushroom, monster 7, comes out at houby frame 399
    // with its deadline at 720; monster 1 has 376 and 500.
    static const std::vector<int> frames = {376, 299, 243, 182, 114, 42, 399};
    return frames;
}

const std::vector<int>& Level06Scene07::deadlines() {
    static const std::vector<int> frames = {500, 390, 330, 275, 225, 123, 720};
    return frames;
}

Level06ShooterScene::Rules Level06Scene07::shooterRules() {
    Rules rules;
    rules.monsters = MONSTERS;
    rules.prefix = "houby.";
    rules.lantern = "l2";
    rules.chargeTarget = "houby.l2";
    rules.farLimit = 150;
    rules.farStep = 20;
    rules.nearLimit = 80;
    rules.nearStep = 10;
    rules.closeStep = 5;
    rules.wideHits = {{VELKA, 60}};
    rules.deadAt = 50;
    rules.restOn = 50;
    // There are two tough monsters. The big mushroom's death disarms the lantern only when no
    // other monster is left. Monster 1's death never disarms it.
    rules.tough = {
        {VELKA,
         5,
         {"oci.o1", "oci.o2", "oci.o3", "oci.o4", "oci.o5"},
         {"06vybuchnuti_vetsiho1", "06vybuchnuti_vetsiho2"},
         false,
         false,
         "06vybuch_boss",
         // The big mushroom may die while a small one still comes: the lantern must stay chargeable for it.
         Disarm::WHILE_ALONE},
        // Its death leaves the lantern as it is.
        {SESTA, 2, {"telo.o1", "telo.o2"}, {}, false, false, "06vybuch_zlouna", Disarm::NEVER},
    };
    rules.randomShotSound = true;
    rules.lossClock = LossClock::CLIP;
    rules.lossClip = "houby";
    rules.lossFrames = deadlines();
    return rules;
}

Level06Scene07::Level06Scene07() : Level06ShooterScene(shooterRules()) {}

void Level06Scene07::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();
    clip("fade")->stop();
    reset();
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Only a fresh start from scene 6 or a restart here plays the timeline, which runs on to
    // FIGHT_FRAME, where the fight begins.
    if (sceneRecord()["exitId"].toInt() == 0 && (previous == 6 || previous == 7)) movie().play();
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene07::partyFrameHandler);
    startShooter();
}

void Level06Scene07::enterMusicHandler() {
    if (!sounds()->hasChannel(MUSIC_CHANNEL))
        sounds()->playMusic("06podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
}

void Level06Scene07::resetMonsters() {
    Level06ShooterScene::resetMonsters();
    // The big mushroom is hidden after the base reset, so it stays unseen until comeOut reaches
    // its frame.
    monster(VELKA)->setVisible(false);
}

void Level06Scene07::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (currentFrame() == FIGHT_FRAME) {
            startFight();
        } else if (atLabel("end")) {
            sounds()->playSound("06prechod_dalsi_casti", NEXT_CHANNEL, 0, 0);
            levelAs()->changeScene(8);
        }
    }
    sceneFrameHandler(&event);
}

void Level06Scene07::comeOut() {
    const int clock = clip("houby")->currentFrame();
    const auto& frames = comeOutFrames();
    // At most one monster comes out per call: the first whose frame equals the clock. The big
    // mushroom's body plays its entrance from frame 2, while the others wait stopped on frame 2.
    for (int n = 1; n <= MONSTERS; ++n) {
        if (clock != frames[size_t(n - 1)]) continue;
        zlounStates[size_t(n - 1)] = ACTIVE;
        if (n == VELKA) {
            clip(monsterPath(VELKA) + ".telo")->gotoAndPlay(2);
            monster(VELKA)->setVisible(true);
        } else {
            monster(n)->gotoAndStop(2);
        }
        addZlounButtons();
        sounds()->playSound("06startuje_houbicka", START_CHANNEL, 0, 0);
        break;
    }
    // This is checked on every call, so the big mushroom's entrance runs once and then holds at
    // VELKA_BODY_REST.
    if (auto body = findClip(monsterPath(VELKA) + ".telo"); body && body->currentFrame() == VELKA_BODY_REST)
        body->stop();
}

void Level06Scene07::logHit(int monster) {
    pellvar::utils::Console::getInstance()->write(cat("ad zi:", monster));
}

void Level06Scene07::fadeCovered() {
    // A loss here means the first fight again.
    levelAs()->changeScene(6);
}

void Level06Scene07::removeListeners() {
    Level06ShooterScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene07::partyFrameHandler);
    // The music plays on into scene 8 or back into scene 6.
    for (int channel : {4, 6, 7, 8, 9, 10, 11, 13, 15})
        sounds()->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level06::scenes
