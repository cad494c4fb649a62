/*
 * Drives the safe and the mop, bucket and idol beside it, each a sub-clip with its own tap.
 * movieSetHandler restores each sub-clip from the house record (`trezor`, `mop`, `kybl`, `modla`)
 * and arms only the taps that still do something. Taps play the sub-clips, and movieFrameHandler
 * notices when each one reaches its end frame, stops it there and writes the record. The
 * `...Frame` fields hold the frame seen on the previous pass so each arrival is handled once;
 * enterSceneHandler resets them to 1 for every visit.
 */
#include "verdigrove/level04/entities/Scene15Trezor.h"

#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

Scene15Trezor::Scene15Trezor() = default;
Scene15Trezor::~Scene15Trezor() = default;

void Scene15Trezor::enterSceneHandler() {
    koloFrame = 1;
    kyblFrame = 1;
    mopFrame = 1;
    dvereFrame = 1;
    modlaFrame = 1;
}

void Scene15Trezor::movieSetHandler() {
    clipRef().stop();
    const int safe = record()["trezor"].toInt();
    // An unlocked safe stands with the wheel at 90 and both door targets armed. An open safe only
    // shows the open door and arms nothing.
    if (safe == LOCKED) {
        clip("dvere")->stop();
        clip("dvere.kolo")->stop();
        aClick("dvere.kolo", &Scene15Trezor::koloHandler);
    } else if (safe == UNLOCKED) {
        clip("dvere")->stop();
        clip("dvere.kolo")->gotoAndStop(WHEEL_UNLOCKED);
        armDoor();
    } else if (safe == OPEN) {
        clip("dvere")->gotoAndStop(DOOR_OPEN);
    }
    // For `mop` and `kybl`, 0 means standing and tappable and 1 means fallen. Any other value
    // leaves the clip as it comes.
    if (record()["mop"].toInt() == 0) {
        clip("mop")->stop();
        aClick("mop.button", &Scene15Trezor::mopHandler);
    } else if (record()["mop"].toInt() == 1) {
        clip("mop")->gotoAndStop(MOP_FALLEN);
    }
    if (record()["kybl"].toInt() == 0) {
        clip("kybl")->stop();
        aClick("kybl.button", &Scene15Trezor::kyblHandler);
    } else if (record()["kybl"].toInt() == 1) {
        clip("kybl")->gotoAndStop(BUCKET_OVER);
    }
    // Any nonzero `modla`, such as HELD, shows the idol already gone.
    if (record()["modla"].toInt() == 0) {
        clip("modla")->stop();
        aClick("modla.button", &Scene15Trezor::modlaHandler);
    } else {
        clip("modla")->gotoAndStop(IDOL_GONE);
    }
    movieFrameExecute = true;
}

void Scene15Trezor::armDoor() {
    // Once the safe is unlocked, a tap on the wheel also opens the door.
    aClick("dvere.kolo", &Scene15Trezor::dvereButtonHandler);
    aClick("dvere.button", &Scene15Trezor::dvereButtonHandler);
}

// ---- Taps ----

void Scene15Trezor::koloHandler() {
    // The tap is removed so the wheel can't be restarted mid-turn. movieFrameHandler calls armDoor
    // when the wheel reaches 90.
    rClick("dvere.kolo");
    clip("dvere.kolo")->play();
    sounds()->playSound("15trezor_otaceni", WHEEL_CHANNEL, 0, 0);
}

void Scene15Trezor::dvereButtonHandler() {
    // Both targets are removed, because either one may have been the one tapped.
    rClick("dvere.button");
    rClick("dvere.kolo");
    clip("dvere")->play();
    // A mop still at frame 1 has not been tapped yet, so the door knocks it over. A mop that is
    // already falling is left to finish, and the same goes for the bucket below.
    if (record()["mop"].toInt() == 0 && clip("mop")->currentFrame() == 1) mopHandler();
    if (record()["kybl"].toInt() == 0 && clip("kybl")->currentFrame() == 1) kyblHandler();
    sounds()->playSound("15trezor", DOOR_CHANNEL, 0, 0);
}

void Scene15Trezor::mopHandler() {
    rClick("mop.button");
    clip("mop")->play();
    sounds()->playSound("15smetak", MOP_CHANNEL, 0, 0);
}

void Scene15Trezor::kyblHandler() {
    rClick("kybl.button");
    clip("kybl")->play();
    sounds()->playSound("15kbelik", BUCKET_CHANNEL, 0, 0);
}

void Scene15Trezor::modlaHandler() {
    rClick("modla.button");
    // The record is written before the animation ends, so a house left mid-animation still finds
    // the idol held.
    record()["modla"] = Level04Model::HELD;
    level04()->animateObjectives("modla in", 25, 2);
    clip("modla")->play();
    sounds()->playSound("15modla", IDOL_CHANNEL, 0, 0);
    awardCard("modla");
}

// ---- Frames ----

bool Scene15Trezor::arrived(const std::shared_ptr<platform::MovieClip>& sub, int seen, int end) const {
    // For example, a door seen at 12 and now at 13 gives true once. On the next pass `seen` is 13,
    // so the result is false even though the door still stands at 13.
    return sub->currentFrame() == end && seen != end;
}

void Scene15Trezor::movieFrameHandler(platform::Event* event) {
    // If findClip finds no wheel, koloFrame keeps its last value.
    if (auto kolo = findClip("dvere.kolo")) {
        if (arrived(kolo, koloFrame, WHEEL_UNLOCKED)) {
            kolo->stop();
            record()["trezor"] = UNLOCKED;
            armDoor();
        }
        koloFrame = kolo->currentFrame();
    }
    auto dvere = clip("dvere");
    auto mop = clip("mop");
    auto kybl = clip("kybl");
    auto modla = clip("modla");
    if (arrived(dvere, dvereFrame, DOOR_OPEN)) {
        dvere->stop();
        record()["trezor"] = OPEN;
    }
    if (arrived(mop, mopFrame, MOP_FALLEN)) {
        mop->stop();
        record()["mop"] = 1;
    }
    if (arrived(kybl, kyblFrame, BUCKET_OVER)) {
        kybl->stop();
        record()["kybl"] = 1;
    }
    // The idol only stops here, because `modla` was already written in modlaHandler.
    if (arrived(modla, modlaFrame, IDOL_TAKEN)) modla->stop();
    // These are saved only after every test, so each test compares against the previous pass's
    // frame.
    kyblFrame = kybl->currentFrame();
    mopFrame = mop->currentFrame();
    dvereFrame = dvere->currentFrame();
    modlaFrame = modla->currentFrame();
    Entity::movieFrameHandler(event);
}

// All five targets are removed whether or not they are armed at this point.
void Scene15Trezor::exitSceneHandler() {
    movieFrameExecute = false;
    for (const char* name : {"dvere.kolo", "dvere.button", "mop.button", "kybl.button", "modla.button"})
        rClick(name);
}

}  // namespace verdigrove::level04::entities
