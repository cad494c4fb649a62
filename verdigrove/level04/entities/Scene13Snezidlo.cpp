/*
 * Runs house 13's snow maker from the snow level in record 13. Set-up rests the clip at frame 1,
 * "D13-snih02" or "D13-snih03" for level 0, 1 or 2. A tap closes the door and the sledge and
 * raises `buttonClicked`; the filling starts when the device reaches frame 19. Labels on the main
 * clip then write the level and reopen the sledge, and at the rest labels they bring the music
 * back and release the door.
 */
#include "verdigrove/level04/entities/Scene13Snezidlo.h"

#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene13.h"

namespace verdigrove::level04::entities {

namespace {

constexpr int kSnezidloHouse = 13;

std::shared_ptr<Level04SoundManager> snezidloSounds() {
    return Level04SoundManager::instance();
}

}  // namespace

platform::Value& Scene13Snezidlo::house() const {
    return model()->scenes.at(kSnezidloHouse);
}

// ---- Binding and teardown ----

void Scene13Snezidlo::enterSceneHandler() {
    setMovie(sceneClip("snezidlo"));
}

void Scene13Snezidlo::movieSetHandler() {
    movieFrameExecute = true;
    const int level = house()["snezidlo"].toInt();
    if (level == 0) {
        clipRef().stop();
        aClick("button", &Scene13Snezidlo::buttonHandler, 1);
    } else if (level == 1) {
        // The entity's own one-frame call: it ends with the scene.
        delayedCall(1, &Scene13Snezidlo::restAtFirst, true);
    } else {
        // Any level other than 0 or 1 lands here and hides the device.
        delayedCall(1, &Scene13Snezidlo::restAtSecond, true);
        auto device = clip("snezidlo");
        device->setVisible(false);
        device->stop();
    }
}

void Scene13Snezidlo::restAtFirst() {
    restAt("D13-snih02");
}

void Scene13Snezidlo::restAtSecond() {
    restAt("D13-snih03");
}

void Scene13Snezidlo::restAt(const std::string& label) {
    clipRef().gotoAndStop(labelFrame(label));
}

void Scene13Snezidlo::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
}

// ---- The hot spot ----

void Scene13Snezidlo::enableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(true);
}

void Scene13Snezidlo::disableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
}

// The tap is dropped at once and only raises the flag. The filling waits for the looping device to
// reach DEVICE_START, so it begins in step with the device.
void Scene13Snezidlo::buttonHandler() {
    rClick("button", platform::Callback{}, false);
    auto house13 = sceneAs<scenes::Level04Scene13>();
    house13->disallowDvere();
    house13->disableSanky();
    buttonClicked = true;
    lockedDoor = true;
}

// ---- Frames ----

void Scene13Snezidlo::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("D13-snih02")) {
            aClick("button", &Scene13Snezidlo::buttonHandler, 1);
            clipRef().stop();
            auto device = clip("snezidlo");
            device->setVisible(true);
            device->play();
            lockedDoor = false;
            sceneAs<scenes::Level04Scene13>()->allowDvere();
            musicBack();
        } else if (atLabel("D13-snih03")) {
            clipRef().stop();
            lockedDoor = false;
            auto house13 = sceneAs<scenes::Level04Scene13>();
            // Below the hill the door is the house's own business.
            if (house13->scene()->currentFrame() == house13->labels()->frame("D13-rozcesti01"))
                house13->allowDvere();
            awardCard("doplnovac");
            musicBack();
        } else if (atLabel("animStart1") || atLabel("animStart2")) {
            // At the start of each pour the device is hidden; "animEnd1" shows it and plays it
            // again.
            auto device = clip("snezidlo");
            device->setVisible(false);
            gas(device, 1);
        } else if (atLabel("animEnd1")) {
            auto device = clip("snezidlo");
            device->setVisible(true);
            device->play();
        } else if (atLabel("snezidloState1")) {
            // The level is written from the main clip's own labels, so the record changes only
            // when the filling reaches this point.
            house()["snezidlo"] = 1;
        } else if (atLabel("snezidloState2")) {
            house()["snezidlo"] = 2;
        } else if (atLabel("enableSanky1") || atLabel("enableSanky2")) {
            sceneAs<scenes::Level04Scene13>()->enableSanky();
        }
    }
    // This is checked every frame. startFilling clears the flag at once, so one tap starts exactly
    // one filling.
    if (buttonClicked && clip("snezidlo")->currentFrame() == DEVICE_START) startFilling();
    if (auto snowfall = findClip("snezeni1"); snowfall && snowfall->currentFrame() == SNOWFALL_HELD)
        snowfall->stop();
    Entity::movieFrameHandler(event);
}

void Scene13Snezidlo::startFilling() {
    buttonClicked = false;
    clipRef().play();
    const int level = house()["snezidlo"].toInt();
    // The level read here is the one from before this filling's state label. Level 0 or 1 plays
    // "13vysypani_zebrik1_2" and level 2 plays "13vysypani_zebrik3"; any other value plays the
    // clip but leaves sound and music alone.
    if (level != 0 && level != 1 && level != 2) return;
    auto manager = snezidloSounds();
    manager->playSound(level == 2 ? "13vysypani_zebrik3" : "13vysypani_zebrik1_2", SNOW_CHANNEL, 0, 0);
    // The music layers swap over MUSIC_SWAP: channel 4 goes down to 0 and channel 5 up to 1.
    // musicBack does the reverse at each rest label.
    manager->fadeTo(MUSIC_SWAP, SNOW_BED_CHANNEL, 0);
    manager->fadeTo(MUSIC_SWAP, MACHINE_BED_CHANNEL, 1);
}

void Scene13Snezidlo::musicBack() {
    auto manager = snezidloSounds();
    manager->fadeTo(MUSIC_SWAP, SNOW_BED_CHANNEL, 1);
    manager->fadeTo(MUSIC_SWAP, MACHINE_BED_CHANNEL, 0);
}

}  // namespace verdigrove::level04::entities
