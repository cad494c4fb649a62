/*
 * Runs a lantern shooter fight whose sizes, clip prefix, timings and loss rule come from `Rules`.
 * Each ENTER_FRAME sets the lantern's light. While the fight is on, it updates monsters, then
 * shots, then the fade. A press on the charge target charges the current shot slot at the lantern
 * and arms hover on active monsters. A hover fires the shot at that monster; each frame moves it
 * closer until a hit kills or wounds. Shared state is `zlounStates` per monster, `strelaStates`
 * per slot (a flying slot holds its target plus FLYING) and `hp` per tough rule. `reset` must fill
 * the slot clip lists before any charge or shot.
 */
#include "verdigrove/level06/scenes/Level06ShooterScene.h"

#include <cmath>
#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

void shooterWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Multiplies the radians from `atan2` into degrees for the tail's rotation.
constexpr double kShooterDegrees = 57.29577951308232;
constexpr double kShooterChargeScale = 1.5;
constexpr double kShooterChargeFade = 0.4;
constexpr double kShooterShotFadeIn = 0.3;
constexpr double kShooterChargeFadeOut = 0.5;
constexpr int kShooterShotChannelBase = 5;
constexpr int kShooterShotSounds = 4;

}  // namespace

Level06ShooterScene::Level06ShooterScene(Rules rules) : rules_(std::move(rules)) {
    // `hp` is filled in the order of `rules_.tough`, so `hp[i]` always belongs to
    // `rules_.tough[i]`.
    zlounStates.assign(size_t(rules_.monsters), WAITING);
    strelaStates.assign(SLOTS, SLOT_IDLE);
    for (const auto& tough : rules_.tough)
        hp.push_back(tough.hp);
}

int Level06ShooterScene::hitPoints(int monster) const {
    for (size_t i = 0; i < rules_.tough.size(); ++i)
        if (rules_.tough[i].monster == monster) return hp[i];
    return 0;
}

const Level06ShooterScene::Tough* Level06ShooterScene::toughRules(int monster) const {
    for (const auto& tough : rules_.tough)
        if (tough.monster == monster) return &tough;
    return nullptr;
}

std::string Level06ShooterScene::monsterPath(int n) const {
    // With an empty prefix, monster 18 is "z18".
    return cat(rules_.prefix, "z", n);
}

std::shared_ptr<platform::MovieClip> Level06ShooterScene::monster(int n) const {
    return clip(monsterPath(n));
}

std::shared_ptr<platform::MovieClip> Level06ShooterScene::lantern() const {
    return findClip(rules_.prefix + rules_.lantern);
}

std::shared_ptr<platform::MovieClip> Level06ShooterScene::fadeClip() const {
    return clip("fade");
}

bool Level06ShooterScene::othersActive(int except) const {
    for (int n = 1; n <= rules_.monsters; ++n)
        if (n != except && zlounStates[size_t(n - 1)] == ACTIVE) return true;
    return false;
}

void Level06ShooterScene::startShooter() {
    listen(platform::Event::ENTER_FRAME, &Level06ShooterScene::enterFrameHandler);
}

void Level06ShooterScene::reset() {
    shooterWrite("reset");
    // Clears hover taps and the lantern press first, so no input reaches the fight while it is
    // rebuilt.
    removeZlounButtons();
    rDown(rules_.chargeTarget, platform::callback(this, &Level06ShooterScene::nabiHandler));
    zlounStates.assign(size_t(rules_.monsters), WAITING);
    strelaStates.assign(SLOTS, SLOT_IDLE);
    strelaIndex = 0;
    minigameOn = 0;
    lampionNaboj = 0;
    for (size_t i = 0; i < rules_.tough.size(); ++i)
        hp[i] = rules_.tough[i].hp;
    resetMonsters();
    strelas.clear();
    ocas.clear();
    vybuch.clear();
    // Clip names are numbered from 1 but lists from 0: slot index 0 is "strela1", "ocas1" and
    // "vybuch1".
    for (int slot = 1; slot <= SLOTS; ++slot) {
        auto shot = clip(cat(rules_.prefix, "strela", slot));
        shot->stop();
        shot->setVisible(false);
        shot->setScaleX(1);
        shot->setScaleY(1);
        strelas.push_back(shot);
        auto tail = clip(cat(rules_.prefix, "ocas", slot));
        tail->stop();
        tail->setVisible(false);
        ocas.push_back(tail);
        auto explosion = clip(cat(rules_.prefix, "vybuch", slot));
        explosion->stop();
        explosion->setVisible(false);
        vybuch.push_back(explosion);
    }
}

void Level06ShooterScene::resetMonsters() {
    for (int n = 1; n <= rules_.monsters; ++n) {
        auto zloun = monster(n);
        enableMouse(zloun);
        zloun->gotoAndStop(1);
        if (auto body = findClip(monsterPath(n) + ".telo")) body->gotoAndStop(1);
        // A tough monster's eye clips are also put back to frame 1, so a replay shows all eyes
        // again.
        if (const Tough* tough = toughRules(n)) {
            for (const auto& eye : tough->eyes)
                if (auto clip = findClip(cat(monsterPath(n), ".", eye))) clip->gotoAndStop(1);
        }
    }
}

void Level06ShooterScene::startFight() {
    minigameOn = 1;
    // A positive `firstCharge` charges the lantern by itself after that delay; otherwise the fight
    // waits for a press.
    if (rules_.firstCharge > 0) {
        delayedCall(rules_.firstCharge, &Level06ShooterScene::nabiLampion, true);
    } else {
        armLantern();
    }
}

void Level06ShooterScene::armLantern() {
    aDown(rules_.chargeTarget, &Level06ShooterScene::nabiHandler);
}

void Level06ShooterScene::disarmLantern() {
    rDown(rules_.chargeTarget, platform::callback(this, &Level06ShooterScene::nabiHandler));
}

void Level06ShooterScene::nabiHandler() {
    // The press is removed first, so pressing again while charged cannot charge a second slot.
    disarmLantern();
    nabiLampion();
}

void Level06ShooterScene::nabiLampion() {
    shooterWrite(cat("nabiLampion lampionNaboj:", lampionNaboj, " strelaIndex", strelaIndex));
    sounds()->fadeInSound(kShooterChargeFade, "06lampion_ziska_seminko", CHARGE_CHANNEL, 0, false, 1.0);
    lampionNaboj = 1;
    // Charges the slot at `strelaIndex`, placed on the lantern at 1.5 scale and faded in from
    // alpha 0.
    auto shot = strelas.at(size_t(strelaIndex));
    shot->setVisible(true);
    shot->play();
    if (auto light = lantern()) {
        shot->setX(light->x());
        shot->setY(light->y());
    }
    shot->setScaleX(kShooterChargeScale);
    shot->setScaleY(kShooterChargeScale);
    tweenFrom(shot, kShooterShotFadeIn, platform::TweenVars().alpha(0));
    addZlounButtons();
    strelaStates[size_t(strelaIndex)] = SLOT_CHARGED;
}

void Level06ShooterScene::addZlounButtons() {
    shooterWrite(cat("addZlounButtons lampionNaboj:", lampionNaboj));
    // Without a charge no monster gets a hover. Only monsters in state ACTIVE are armed.
    if (lampionNaboj == 0) return;
    for (int n = 1; n <= rules_.monsters; ++n) {
        if (n == rules_.loggedMonster)
            shooterWrite(cat("addZlounButtons zlounStates[", n - 1, "]:", zlounStates[size_t(n - 1)]));
        if (zlounStates[size_t(n - 1)] != ACTIVE) continue;
        aOver(monsterPath(n), platform::callback(this, &Level06ShooterScene::zlounOverHandler, n));
    }
}

void Level06ShooterScene::removeZlounButtons() {
    shooterWrite(cat("removeZlounButtons lampionNaboj:", lampionNaboj));
    for (int n = 1; n <= rules_.monsters; ++n)
        rOver(monsterPath(n));
}

void Level06ShooterScene::zlounOverHandler(int monster) {
    // The shot fires when the pointer moves over a monster; no click is needed.
    strelaShootHandler(monster);
}

void Level06ShooterScene::logShot(int targetIndex) {
    shooterWrite(cat("strelaShootHandler si:", strelaIndex, " / ti:", targetIndex));
}

void Level06ShooterScene::playShotSound(int targetIndex) {
    // Without random sounds the target picks the sound, and targets above 5 use sound 1. For
    // example, target 7 gives "06vystrel1". With random sounds, a draw of 0.6 gives int(3.4) = 3.
    int n = targetIndex <= 5 ? targetIndex : 1;
    if (rules_.randomShotSound) {
        const double draw = platform::Random::random();
        n = int(draw * kShooterShotSounds + 1);
    }
    // The channel is 5 plus either the slot or the target, e.g. slot 2 gives channel 7.
    const int channel = kShooterShotChannelBase + (rules_.shotChannelBySlot ? strelaIndex : targetIndex);
    sounds()->playSound(cat("06vystrel", n), channel, 0, 0);
}

void Level06ShooterScene::strelaShootHandler(int targetIndex) {
    logShot(targetIndex);
    // All hovers go at once, so one charge fires one shot.
    removeZlounButtons();
    sounds()->fadeOutMusic(kShooterChargeFadeOut, CHARGE_CHANNEL, true);
    playShotSound(targetIndex);
    const auto slot = size_t(strelaIndex);
    // The state records the target: target 4 is stored as FLYING + 4 and read back in `moveShot`.
    strelaStates[slot] = targetIndex + FLYING;
    auto shot = strelas.at(slot);
    shot->setScaleX(1);
    shot->setScaleY(1);
    auto tail = ocas.at(slot);
    tail->setVisible(true);
    tail->setX(shot->x());
    tail->setY(shot->y());
    tail->play();
    // The ring of slots wraps at SLOTS_USED, and the lantern is armed again at once, so a new
    // charge can start while this shot flies.
    strelaIndex = (strelaIndex + 1) % SLOTS_USED;
    lampionNaboj = 0;
    armLantern();
}

double Level06ShooterScene::hitRadius(int monster) const {
    for (const auto& [n, radius] : rules_.wideHits)
        if (n == monster) return radius;
    return rules_.hitRadius;
}

void Level06ShooterScene::moveShot(int slot) {
    const int target = strelaStates[size_t(slot)] - FLYING;
    auto shot = strelas.at(size_t(slot));
    auto zloun = monster(target);
    double aimX = zloun->x();
    double aimY = zloun->y();
    if (rules_.aimAtBody) {
        auto body = clip(monsterPath(target) + ".telo");
        aimX += body->x();
        aimY += body->y();
    }
    // Distances are truncated to whole pixels before the range is chosen.
    const int dx = int(aimX - shot->x());
    const int dy = int(aimY - shot->y());
    const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
    const double angle = std::atan2(double(dy), double(dx)) * kShooterDegrees;
    double step = 0;
    // Each frame moves 1/step of the remaining distance, so the shot slows as it closes. For
    // example, dx 200 with step 4 moves 50. The radius is tested only below `nearLimit`, so a
    // wider radius does not count above it.
    if (d >= rules_.farLimit) {
        step = rules_.farStep;
    } else if (d >= rules_.nearLimit) {
        step = rules_.nearStep;
    } else if (d < hitRadius(target)) {
        // A hit moves the shot no further this frame.
        hit(slot, target);
    } else {
        step = rules_.closeStep;
    }
    if (step > 0) {
        shot->setX(shot->x() + dx / step);
        shot->setY(shot->y() + dy / step);
    }
    auto tail = ocas.at(size_t(slot));
    tail->setX(shot->x());
    tail->setY(shot->y());
    tail->setRotation(angle);
}

void Level06ShooterScene::strelaHandler() {
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int state = strelaStates[size_t(slot)];
        // A charged slot follows the lantern while the charge lasts.
        if (state == SLOT_CHARGED && lampionNaboj == 1) {
            auto shot = strelas.at(size_t(slot));
            if (auto light = lantern()) {
                shot->setX(light->x());
                shot->setY(light->y());
            }
            shot->setVisible(true);
        } else if (state > FLYING) {
            // A broken shot leaves the others flying.
            try {
                moveShot(slot);
            } catch (const std::exception& error) {
                shooterWrite(cat("ERR:", error.what()));
            }
        }
        auto explosion = vybuch.at(size_t(slot));
        // A finished explosion is rewound and hidden, so the slot can explode again.
        if (explosion->currentFrame() == EXPLOSION_END) {
            explosion->gotoAndStop(1);
            explosion->setVisible(false);
        }
    }
}

void Level06ShooterScene::killMonster(int n, const std::string& sound) {
    // The monster is marked HIT before its death plays, so `lossReached` ignores it from now on.
    zlounStates[size_t(n - 1)] = HIT;
    auto zloun = monster(n);
    // Depending on the rules, the death plays on the body child from frame 1, or on the monster
    // clip itself from frame 2.
    if (rules_.deathOnBody) {
        zloun->stop();
        clip(monsterPath(n) + ".telo")->gotoAndPlay(1);
    } else {
        zloun->gotoAndPlay(2);
    }
    disableMouse(zloun);
    sounds()->playSound(sound, HIT_CHANNEL, 0, 0);
}

void Level06ShooterScene::hitTough(const Tough& tough, int n) {
    size_t index = 0;
    // Only reached through `hit` after `toughRules` found a rule for `n`, so the search ends
    // inside the list.
    while (rules_.tough[index].monster != n)
        ++index;
    int& left = hp[index];
    // A shot still flying at a monster already dead only explodes.
    if (left <= 0) return;
    // With 17 hp, the first hit has hitNumber 0 and plays eye 0, leaving 16. The seventeenth hit
    // has hitNumber 16 and leaves 0, which kills.
    const int hitNumber = tough.hp - left;
    --left;
    if (size_t(hitNumber) < tough.eyes.size()) {
        if (auto eye = findClip(cat(monsterPath(n), ".", tough.eyes[size_t(hitNumber)]))) {
            if (tough.eyesPlayOn) {
                eye->play();
            } else {
                eye->gotoAndPlay(2);
            }
        }
    }
    if (left > 0) {
        // The random choice takes sound 0 for a draw above 0.5, and sound 1 otherwise. The fixed
        // choice cycles: with two sounds, hitNumber 5 plays sound 1.
        if (tough.randomHitSound) {
            const double draw = platform::Random::random();
            sounds()->playSound(draw > 0.5 ? tough.hitSounds.at(0) : tough.hitSounds.at(1), BIG_HIT_CHANNEL,
                                0, 0);
        } else if (!tough.hitSounds.empty()) {
            sounds()->playSound(tough.hitSounds[size_t(hitNumber) % tough.hitSounds.size()], BIG_HIT_CHANNEL,
                                0, 0);
        }
        return;
    }
    shooterWrite("krab!");
    // The lantern stays chargeable while another monster still comes: without it that one could only
    // be lost to.
    if (tough.disarms == Disarm::ALWAYS || (tough.disarms == Disarm::WHILE_ALONE && !othersActive(n)))
        disarmLantern();
    killMonster(n, tough.deathSound);
    toughKilled(n);
}

void Level06ShooterScene::hit(int slot, int n) {
    logHit(n);
    if (const Tough* tough = toughRules(n)) {
        hitTough(*tough, n);
    } else {
        shooterWrite(cat("zlounStates", n - 1));
        killMonster(n, "06vybuch_zlouna");
    }
    // Spent, the slot is no longer charged or moved; the explosion starts where the shot stood.
    strelaStates[size_t(slot)] = SLOT_SPENT;
    auto shot = strelas.at(size_t(slot));
    shot->stop();
    shot->setVisible(false);
    auto tail = ocas.at(size_t(slot));
    tail->stop();
    tail->setVisible(false);
    auto explosion = vybuch.at(size_t(slot));
    explosion->setX(shot->x());
    explosion->setY(shot->y());
    explosion->play();
    explosion->setVisible(true);
}

int Level06ShooterScene::deadAt(int n) const {
    // Each long death entry holds the monster, its dead frame and its rest frame.
    for (const auto& death : rules_.longDeaths)
        if (death[0] == n) return death[1];
    return rules_.deadAt;
}

int Level06ShooterScene::restOn(int n) const {
    for (const auto& death : rules_.longDeaths)
        if (death[0] == n) return death[2];
    return rules_.restOn;
}

bool Level06ShooterScene::lossReached(int n) const {
    // Dying or dead monsters never cause a loss.
    if (zlounStates[size_t(n - 1)] >= HIT) return false;
    switch (rules_.lossClock) {
        case LossClock::MONSTER:
            return monster(n)->currentFrame() == rules_.lossFrames.at(size_t(n - 1));
        case LossClock::CLIP:
            return clip(rules_.lossClip)->currentFrame() == rules_.lossFrames.at(size_t(n - 1));
        case LossClock::SCENE_LABEL: {
            const int frame = labelFrame(cat("c", n));
            // A missing "c" + N label gives no frame, so that monster never triggers a loss on the
            // scene clock.
            return frame > 0 && currentFrame() == frame;
        }
    }
    return false;
}

void Level06ShooterScene::zlounHandler() {
    comeOut();
    for (int n = 1; n <= rules_.monsters; ++n) {
        if (zlounStates[size_t(n - 1)] != HIT) continue;
        auto dying = rules_.deathOnBody ? clip(monsterPath(n) + ".telo") : monster(n);
        // A dying monster reaching its dead frame is held on its rest frame, marked DEAD and
        // passed to `monsterDead`.
        if (dying->currentFrame() != deadAt(n)) continue;
        dying->gotoAndStop(restOn(n));
        zlounStates[size_t(n - 1)] = DEAD;
        monsterDead(n);
    }
    if (!rules_.eyesEveryFrame) eyeUpkeep();
    for (int n = 1; n <= rules_.monsters; ++n) {
        // The first monster at its loss frame starts the fade, and the check stops there.
        if (lossReached(n)) {
            tryAgainFadeIn();
            return;
        }
    }
}

void Level06ShooterScene::eyeUpkeep() {
    for (const auto& tough : rules_.tough) {
        for (const auto& path : tough.eyes) {
            auto eye = findClip(cat(monsterPath(tough.monster), ".", path));
            if (!eye) continue;
            // An eye back at frame 1 is stopped there, and an eye reaching EYE_GONE is held on
            // EYE_REST.
            if (eye->currentFrame() == 1) eye->stop();
            if (eye->currentFrame() == EYE_GONE) eye->gotoAndStop(EYE_REST);
        }
    }
}

void Level06ShooterScene::tryAgainFadeIn() {
    // Moving from 1 to 2 starts the fade once per fight. The fight keeps updating, since the frame
    // handler runs at 1 and above.
    if (minigameOn != 1) return;
    minigameOn = 2;
    sounds()->playSound("06lampion_dostal_zasah", LOSS_CHANNEL, 0, 0);
    auto fade = fadeClip();
    fade->setVisible(true);
    fade->gotoAndPlay(1);
}

void Level06ShooterScene::fadeHandler() {
    auto fade = fadeClip();
    const int frame = fade->currentFrame();
    // The reset happens under the fade, then the fade plays on past FADE_RESET so it cannot reset
    // twice.
    if (frame == FADE_RESET) {
        reset();
        if (rules_.fadeLog) shooterWrite("scene.fade.currentFrame == 10");
        fade->gotoAndPlay(FADE_RESET + 1);
    } else if (frame == FADE_COVERED) {
        fadeCovered();
    } else if (frame == FADE_END) {
        fade->gotoAndStop(1);
        if (rules_.fadeLog) shooterWrite("scene.fade.currentFrame == 25");
    }
}

void Level06ShooterScene::enterFrameHandler(platform::Event&) {
    if (lantern()) {
        // The light's frame is set from `lSvetlo` every frame while the lantern exists.
        if (auto light = findClip(rules_.prefix + rules_.lantern + ".svetlo")) light->gotoAndStop(lSvetlo);
    }
    if (minigameOn >= 1) {
        zlounHandler();
        strelaHandler();
    }
    if (rules_.eyesEveryFrame) eyeUpkeep();
    // The fade is handled on every frame, even when `minigameOn` is 0 after a reset.
    fadeHandler();
}

void Level06ShooterScene::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::ENTER_FRAME, &Level06ShooterScene::enterFrameHandler);
    for (int n = 1; n <= rules_.monsters; ++n)
        rOver(monsterPath(n));
    rDown(rules_.chargeTarget, platform::callback(this, &Level06ShooterScene::nabiHandler));
}

}  // namespace verdigrove::level06::scenes
