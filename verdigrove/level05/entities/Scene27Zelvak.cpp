/*
 * Runs the scene-27 turtle creature and the seed beside it on clip "zelvak1". movieSetHandler
 * restores one of three states from RECORD's "zelvak" key: 0 plays the intro, OUT replays the
 * come-out, and any other value settles it and offers the seed unless it was taken. Frame labels
 * arm and disarm the tongue tap, start the drag and fire sound cues. During the drag,
 * enterFrameHandler maps the finger to poses and sounds until a lift (upHandler) pulls the tongue
 * back, or FRAMES_BEYOND_REACH frames past REACH make the creature come out and award CARD.
 */
#include "verdigrove/level05/entities/Scene27Zelvak.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

using core::MouseManager;
using pellvar::utils::Console;

namespace {

std::shared_ptr<Level05SoundManager> zelvakSounds() {
    return Level05SoundManager::instance();
}

// The label cues that only play a sound: the label, the sound, its channel and loops.
struct ZelvakCue {
    const char* label;
    const char* sound;
    int channel;
    int loops;
};

// The search stops at the first matching label. Quake cues also raise QUAKE_CHANNEL's volume to
// kZelvakQuakeVolume.
constexpr ZelvakCue kZelvakCues[] = {
    {"spadne", "27spadne_potvora", Scene27Zelvak::FALL_CHANNEL, 0},
    {"vrati", "27tvor_se_vrati", Scene27Zelvak::FALL_CHANNEL, 0},
    {"vrati2", "27tvor_se_vrati", Scene27Zelvak::FALL_CHANNEL, 0},
    {"jde", "27zelva_jde", Scene27Zelvak::CREATURE_CHANNEL, 3},
    {"tres1", "27zatrese_zeme", Scene27Zelvak::QUAKE_CHANNEL, 0},
    {"tres2", "27zatrese_zeme", Scene27Zelvak::QUAKE_CHANNEL, 0},
    {"tres3", "27zatrese_zeme", Scene27Zelvak::QUAKE_CHANNEL, 0},
    {"tres4", "27zatrese_zeme", Scene27Zelvak::QUAKE_CHANNEL, 0},
    {"tres5", "27zatrese_zeme", Scene27Zelvak::QUAKE_CHANNEL, 0},
    {"listZelvakOut", "27zelva_zere_list", Scene27Zelvak::CREATURE_CHANNEL, 0},
};

constexpr double kZelvakQuakeVolume = 3.0;

void zelvakMenu(bool allowed) {
    // Without a root application the menu setting is left alone.
    if (auto app = core::LevelLoader::instance()->rootApplication) app->setAllowMenu(allowed);
}

}  // namespace

Scene27Zelvak::Scene27Zelvak() = default;

Scene27Zelvak::~Scene27Zelvak() = default;

int Scene27Zelvak::fingerX(double mouseX) {
    // Shifts the finger's x by 620 and caps it at 60, with no lower bound: x 700 gives 60, x 650
    // gives 30 and x 500 gives -120.
    return std::min(int(mouseX - 620), 60);
}

int Scene27Zelvak::band(int length) {
    // Maps a tongue length to sound band 1 … 6 at 40 units per band: 0 gives 1, 79 gives 2, 200
    // gives 6 and 300 is clamped to 6.
    return std::clamp(length / 40 + 1, 1, 6);
}

int Scene27Zelvak::smoothRotation(int current, int rot) {
    const int target = std::clamp(rot, -60, 60);
    // Moves a fifth of the way toward the target clamped to ±60, truncated by the int cast: from 0
    // toward 90 it gives 12, then 21.
    return int(current + (target - current) / 5.0);
}

platform::Value& Scene27Zelvak::record(int index) const {
    return platform::deref(model(), "model").scenes.at(size_t(index));
}

void Scene27Zelvak::setTravel(bool allowed) const {
    sceneAs<core::LevelScene>()->setTravelButtonsAllowed(allowed);
}

void Scene27Zelvak::enterSceneHandler() {
    setMovie(sceneClip("zelvak1"));
}

void Scene27Zelvak::movieSetHandler() {
    auto pecka = clip("pecka");
    // 0 means never seen and OUT means it came out; any other value (SETTLED is what gets written)
    // takes the settled branch.
    const int state = record(RECORD)["zelvak"].toInt();
    if (state == 0) {
        clipRef().play();
        pecka->stop();
    } else if (state == OUT) {
        // Replays the come-out on this clip, the big clip "zelvak3" and its body, with the
        // emergence sound.
        clipRef().gotoAndPlay(labelFrame("zelvakPohyb"));
        auto big = sceneClip("zelvak3");
        sceneClip("zelvak3.telo")->play();
        big->play();
        pecka->stop();
        zelvakSounds()->playSound("27zelva_vyleze", CREATURE_CHANNEL, 0, 0);
    } else {
        clipRef().gotoAndPlay(labelFrame("zelvak01"));
        // Once settled, the big clip waits on BIG_SETTLED_FRAME. The seed is armed only while
        // "pecka" in RECORD is 0; otherwise it shows SEED_GONE_FRAME.
        sceneClip("zelvak3")->gotoAndStop(BIG_SETTLED_FRAME);
        if (record(RECORD)["pecka"].toNumber() == 0) {
            pecka->stop();
            aClick("pecka.button", &Scene27Zelvak::peckaHandler);
        } else {
            pecka->gotoAndStop(SEED_GONE_FRAME);
        }
    }
    // The head angle and the over-reach count start from zero on each visit.
    hlavaRotation = 0;
    dragCounter = 0;
    movieFrameExecute = true;
}

void Scene27Zelvak::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Label handling runs only on a frame step. "buttonStart" and "buttonEnd" bracket the
        // window in which the tongue tap is armed, opening with the tongue sound and closing with
        // its fade.
        if (atLabel("buttonStart")) {
            aClick("button", &Scene27Zelvak::buttonHandler);
            zelvakSounds()->playSound(TONGUE_SOUND, TONGUE_CHANNEL, 0, 0);
        } else if (atLabel("buttonEnd")) {
            rClick("button", &Scene27Zelvak::buttonHandler);
            zelvakSounds()->fadeOutMusic(0.2, TONGUE_CHANNEL, true);
        } else if (atLabel("gotoStart")) {
            clipRef().gotoAndPlay(1);
        } else if (atLabel("horolezec-jazyk")) {
            // At "horolezec-jazyk", where buttonHandler's jump lands, the climber and head freeze,
            // the menu and travel close, and the per-frame drag starts, to be ended by upHandler
            // on a touch end.
            auto body = clip("horolezec");
            body->stop();
            clip("horolezec.hlava")->stop();
            zelvakMenu(false);
            setTravel(false);
            enterFrameExecute = true;
            MouseManager::instance()->aEnd(platform::callback(this, &Scene27Zelvak::upHandler));
        } else if (atLabel("zelvak01")) {
            // Both "zelvak01" and "gotoZelvak" store SETTLED, but only "zelvak01" reopens travel.
            record(RECORD)["zelvak"] = SETTLED;
            setTravel(true);
        } else if (atLabel("gotoZelvak")) {
            clipRef().gotoAndPlay(labelFrame("zelvak01"));
            record(RECORD)["zelvak"] = SETTLED;
        } else if (atLabel("peckaClick")) {
            aClick("pecka.button", &Scene27Zelvak::peckaHandler);
        } else {
            // Any other label is looked up in the cue table.
            for (const auto& cue : kZelvakCues) {
                if (!atLabel(cue.label)) continue;
                zelvakSounds()->playSound(cue.sound, cue.channel, cue.loops, 0);
                if (cue.channel == QUAKE_CHANNEL)
                    zelvakSounds()->setVolume(QUAKE_CHANNEL, kZelvakQuakeVolume);
                break;
            }
        }
    }
    auto pecka = clip("pecka");
    // On every frame, a seed clip that reaches SEED_LAST_TAKE_FRAME is parked on SEED_GONE_FRAME,
    // which ends the take animation.
    if (pecka->currentFrame() == SEED_LAST_TAKE_FRAME) pecka->gotoAndStop(SEED_GONE_FRAME);
    Entity::movieFrameHandler(event);
}

void Scene27Zelvak::buttonHandler() {
    rClick("button", &Scene27Zelvak::buttonHandler);
    // The frame handler's "horolezec-jazyk" branch then starts the drag.
    clipRef().gotoAndStop(labelFrame("horolezec-jazyk"));
    setTravel(false);
}

void Scene27Zelvak::enterFrameHandler(platform::Event* /*event*/) {
    // The lift is listened for only from the pass after the tap: a finger that left before it would
    // leave the tongue following nothing until some later touch, so no finger down ends the drag.
    if (!MouseManager::mDown) return upHandler();
    auto hlava = clip("horolezec.hlava");
    // Angle and distance are measured from the head, shifted by HEAD_OFFSET_X and HEAD_OFFSET_Y.
    const int rot = int(MouseManager::getRotationFromTarget(hlava, HEAD_OFFSET_X, HEAD_OFFSET_Y));
    int dist = int(MouseManager::getDistanceFromTarget(hlava, HEAD_OFFSET_X, HEAD_OFFSET_Y));
    Console::getInstance()->write(platform::cat(rot, " / ", dist));
    int x = fingerX(MouseManager::mMouseX);
    // In the left zone the tongue is pinned at x -58 with length 1. The tongue sound fades once on
    // entry, and band sounds stay silent until the finger leaves. Leaving resets lastTahaniSound,
    // so the band sound starts again.
    if (leftZone(x)) {
        if (!tahaniVlevo) zelvakSounds()->fadeOutMusic(0.1, TONGUE_CHANNEL, false);
        tahaniVlevo = true;
        x = -58;
        dist = 1;
    } else if (tahaniVlevo) {
        tahaniVlevo = false;
        lastTahaniSound = 0;
    }
    // w is at least 1. Past REACH it is capped and the frame counts, while any frame within reach
    // resets the count, so only FRAMES_BEYOND_REACH frames in a row beyond reach trigger comeOut.
    int w = std::max(dist, 1);
    if (w > REACH) {
        ++dragCounter;
        w = REACH;
    } else {
        dragCounter = 0;
    }
    const int bodyPose = pose(x);
    hlavaRotation = smoothRotation(hlavaRotation, rot);
    // A band sound starts only when the band changes, looping BAND_LOOPS times.
    tahaniSound = band(w);
    if (tahaniSound != lastTahaniSound && !tahaniVlevo)
        zelvakSounds()->playSound(platform::cat("27jazyk", tahaniSound), TONGUE_CHANNEL, BAND_LOOPS, 0);
    lastTahaniSound = tahaniSound;
    clip("horolezec")->gotoAndStop(bodyPose);
    // Head x follows the body pose, so pose 10 puts it at 15. The head frame grows with length, so
    // w 30 shows frame 11.
    hlava->setX(bodyPose * 0.6 + 9);
    hlava->gotoAndStop(w / 3 + 1);
    hlava->setRotation(hlavaRotation);
    if (dragCounter == FRAMES_BEYOND_REACH) comeOut();
}

void Scene27Zelvak::endDrag() {
    // Stops the drag loop and the touch-end listener and gives the menu back. Travel is left to
    // the caller.
    enterFrameExecute = false;
    MouseManager::instance()->rEnd(platform::callback(this, &Scene27Zelvak::upHandler));
    zelvakMenu(true);
}

void Scene27Zelvak::comeOut() {
    endDrag();
    // The come-out plays on both clips, travel reopens and OUT is stored so a later visit replays
    // it. Then both sounds play and CARD is awarded.
    clipRef().gotoAndPlay(labelFrame("zelvakPohyb"));
    sceneClip("zelvak3")->play();
    sceneClip("zelvak3.telo")->play();
    setTravel(true);
    record(RECORD)["zelvak"] = OUT;
    zelvakSounds()->playSound(TONGUE_SOUND, TONGUE_CHANNEL, 0, TONGUE_BACK_MS);
    zelvakSounds()->playSound("27zelva_vyleze", CREATURE_CHANNEL, 0, 0);
    awardCard(CARD);
}

void Scene27Zelvak::upHandler() {
    // Any touch end reaches here while registered; a drag already ended has nothing to give back.
    if (!enterFrameExecute) return;
    endDrag();
    // Lands one frame past "buttonEnd", which skips that label's disarm and fade. The tap was
    // already removed by buttonHandler.
    clipRef().gotoAndPlay(labelFrame("buttonEnd") + 1);
    setTravel(true);
    zelvakSounds()->playSound(TONGUE_SOUND, TONGUE_CHANNEL, 0, TONGUE_BACK_MS);
}

void Scene27Zelvak::peckaHandler() {
    rClick("pecka.button", &Scene27Zelvak::peckaHandler);
    // The seed is marked taken in both the inventory record and this scene's record, so a later
    // visit shows SEED_GONE_FRAME.
    record(SEED_INVENTORY_RECORD)["peckaInventory"] = SEED_TAKEN;
    record(RECORD)["pecka"] = SEED_TAKEN;
    clip("pecka")->play();
    zelvakSounds()->playSound("00diamant", SEED_CHANNEL, 0, 0);
    auto level = platform::as<Level05>(sceneAs<core::LevelScene>()->level(), "level");
    level->animateObjectives("pecka in", 25, 2);
    level->peckaDelete();
}

void Scene27Zelvak::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    // Teardown ends a drag even if none is running and removes both taps. It fades the three
    // channels it names over 0.3, leaving QUAKE_CHANNEL and SEED_CHANNEL as they are.
    MouseManager::instance()->rEnd(platform::callback(this, &Scene27Zelvak::upHandler));
    zelvakMenu(true);
    rClick("button", &Scene27Zelvak::buttonHandler);
    rClick("pecka.button", &Scene27Zelvak::peckaHandler);
    for (int channel : {FALL_CHANNEL, TONGUE_CHANNEL, CREATURE_CHANNEL})
        zelvakSounds()->fadeOutMusic(0.3, channel, true);
}

}  // namespace verdigrove::level05::entities
