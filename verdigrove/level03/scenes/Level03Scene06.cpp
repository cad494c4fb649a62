/*
 * Runs scene 6. Entry starts the music and crunch loop and sets up the buttons to scenes 5 and 7.
 * It then picks by the previous scene id: a walk in from 5 or 7, a jump to the saved standing
 * place on a restore, or the fright. Coming from scene 3, the fright sends the party back to scene
 * 3 when its walk ends. The frame handler saves the standing place, arms the exits, plays the
 * fright's cues and, through runCues, the cues of the walk clip "run" as that clip arrives at
 * labelled frames. A click blinks its button, blocks the level's buttons and walks out along the
 * variant that fits the standing place.
 */
#include "verdigrove/level03/scenes/Level03Scene06.h"

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr int SCENE06_CRUNCH_LOOPS = 100000;
// The fright's footsteps of scene 3 fade 13 frames in.
constexpr int SCENE06_FRIGHT_STEPS_END = 13;
// The walk from scene 5 stops its footsteps earlier than the others.
constexpr double SCENE06_FROM5_OUT = 0.4;

}  // namespace

void Level03Scene06::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(6);
    manager->fadeInSound(2, "scene06chroupani_zlounu", CRUNCH_CHANNEL, SCENE06_CRUNCH_LOOPS, false, 1);
    initializeTravelButtons({clip<platform::Sprite>("button5"), clip<platform::Sprite>("button7")}, true);
    populateRunArray();
    // The walk clip's step tracker starts from the clip as it stands now; leaveBy later calls
    // forget before a walk.
    runFrame.settle(findClip("run"));

    const auto& record = sceneRecord();
    const int previous = record["previousSceneId"].toInt();
    const int exitId = record["exitId"].toInt();
    // The fright arms no exits and leaves the level's buttons blocked until the scene changes back
    // to 3.
    if (previous == 3) {
        levelAs()->setPartyFastTraveling(0);
        levelAs()->blockButtons();
        playFright();
    } else if (previous == 5) {
        levelAs()->setPartyFastTraveling(0);
        walkIn("06-z-05-do-06", "06-rozcesti01", SCENE06_FROM5_OUT);
    } else if (previous == 6 && exitId == 0) {
        gotoF("06-rozcesti01", false);
    } else if (previous == 6 && exitId == 1) {
        gotoF("06-rozcesti02", false);
    } else if (previous == 6) {
        playFright();
    } else if (previous == 7) {
        walkIn("06-z-07-do-06", "06-rozcesti02", 1);
    }
    sceneRecord(6)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene06::partyFrameHandler);
}

void Level03Scene06::playFright() {
    gotoF("06-z-03-do-06", true);
    sounds()->chozeni(3, SCENE06_FRIGHT_STEPS_END);
}

void Level03Scene06::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("06-rozcesti01")) {
            sceneRecord()["exitId"] = 0;
            fEnter();
        } else if (atLabel("06-rozcesti02")) {
            sceneRecord()["exitId"] = 1;
            fEnter();
        } else if (atLabel("ulekSound")) {
            sounds()->playSound("scene06ulek_plus_utek", CUE_CHANNEL, 0, 0);
        } else if (atLabel("utekSound")) {
            sounds()->chozeni(1, 0);
        } else if (atLabel("06-z-03-do-06end")) {
            // Returning here skips runCues and sceneFrameHandler on the frame that changes the
            // scene.
            return levelAs()->changeScene(3, 0);
        }
    }
    runCues();
    sceneFrameHandler(&event);
}

void Level03Scene06::runCues() {
    const int frame = runFrame.arrived(findClip("run"));
    // A result of 0 (no new frame reached) or an empty run array leaves nothing to cue.
    if (frame == 0 || !_run) return;
    auto manager = sounds();
    if (frame == runLabelFrame("zmensiSound")) {
        manager->playSound("seminko_zavola_a_zmensi_se", CUE_CHANNEL, 0, 0);
    } else if (frame == runLabelFrame("zvetsiSound") || frame == runLabelFrame("06-z-06-do-05A")) {
        manager->playSound("kdyz_se_zvetsi", CUE_CHANNEL, 0, 0);
    }
}

void Level03Scene06::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button5", &Level03Scene06::button5ClickHandler, 0);
    aClick("button7", &Level03Scene06::button7ClickHandler, 0);
    aEnd(&Level03Scene06::hideTravelButtons);
}

void Level03Scene06::removeExits() {
    rClick("button5", &Level03Scene06::button5ClickHandler);
    rClick("button7", &Level03Scene06::button7ClickHandler);
}

void Level03Scene06::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene06::hideTravelButtons);
    // The walk's first frame is an arrival even where the clip rests on it.
    runFrame.forget();
    walkOut(walk, sceneId);
}

void Level03Scene06::button5ClickHandler() {
    // From "06-rozcesti01" the walk to scene 5 is variant A; from anywhere else it is variant B.
    const bool first = currentFrame() == labelFrame("06-rozcesti01");
    leaveBy("button5", first ? "06-z-06-do-05A" : "06-z-06-do-05B", 5);
}

void Level03Scene06::button7ClickHandler() {
    const bool first = currentFrame() == labelFrame("06-rozcesti01");
    // For scene 7 the letters go the other way: the first place takes "06-z-06-do-07B" and the
    // second takes "06-z-06-do-07A".
    leaveBy("button7", first ? "06-z-06-do-07B" : "06-z-06-do-07A", 7);
}

void Level03Scene06::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene06::partyFrameHandler);
    removeExits();
    auto manager = sounds();
    // This covers channel 8, CRUNCH_CHANNEL (9) and CUE_CHANNEL (10), each faded with 0.5.
    for (int channel : {8, 9, 10})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level03::scenes
