/*
 * Runs the sheep meadow: entering sets up the exit to scene 18 and the `Scene19Ovce` entity, then
 * picks the starting frame from the scene records. Each constructed frame advances the timeline,
 * runs the sheep entity, reacts to the label reached and counts down to the next random bleat.
 * Reaching the crossroads label arms the scene through `fEnter`, which opens the exit only while
 * `allowTravel` is set. `removeListeners` undoes the listeners, fades the bed out and releases the
 * entity, so it must follow `enterSceneHandler`.
 */
#include "verdigrove/level03/scenes/Level03Scene19.h"

#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/entities/Scene19Ovce.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr const char* CROSSROADS19 = "19-rozcesti01";
constexpr double BED_FADE_IN19 = 3;
constexpr double BED_FADE_OUT19 = 2;
constexpr double BLEAT_MIN_VOLUME = 0.75;
constexpr double BLEAT_VOLUME_SPREAD = 0.75;

}  // namespace

Level03Scene19::Level03Scene19() = default;
Level03Scene19::~Level03Scene19() = default;

// Assuming random() lies in [0, 1), this gives 12 to 61 frames; for example 0.5 gives int(25) + 12
// = 37.
int Level03Scene19::nextBleat() {
    return int(platform::Random::random() * BLEAT_SPREAD) + BLEAT_MIN_FRAMES;
}

void Level03Scene19::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // When the base handler only moved to the next frame, the rest of the set-up is skipped.
    if (moveToNextFrame) return;
    disableGraphics({findClip<platform::DisplayObject>("vetev01.bunky"),
                     findClip<platform::DisplayObject>("vetev02.bunky")});
    for (const char* layer : {"vetev01", "vetev02", "foreground"})
        disableMouse(clip<platform::Sprite>(layer));
    initializeTravelButtons({clip<platform::Sprite>("button18")}, true);
    populateRunArray();
    ovce_ = createEntity<entities::Scene19Ovce>();

    // On a later visit, coming from 19 (resumed here) stops at the crossroads, and coming from 18
    // walks in. Any other previous scene leaves the movie where the base handler put it.
    if (sceneRecord(19)["visited"].toBoolean()) {
        const int previous = sceneRecord()["previousSceneId"].toInt();
        if (previous == 19) {
            movie().gotoAndStop(labelFrame(CROSSROADS19));
        } else if (previous == 18) {
            walkIn("19-z-18-do-19", CROSSROADS19);
        }
    } else {
        // The first arrival plays on the scene itself, without the walk's footsteps.
        levelAs()->setPartyFastTraveling(0);
        gotoF("19-z-18-do-19poprve", true);
        footsteps(3, 0);
    }
    enterMusicHandler();
    // Seeded here so the first bleat also waits 12 to 61 frames.
    beceniCounter_ = nextBleat();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene19::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level03Scene19::enterFrameHandler);
}

void Level03Scene19::enterMusicHandler() {
    auto manager = sounds();
    // While the celebration music plays, the scene's own bed is not started.
    if (manager->oslavaMusic) return;
    manager->setLoopedMusic(false);
    manager->fadeInMusic(BED_FADE_IN19, "scene19podklad", BED_CHANNEL, Level03SoundManager::BED_LOOPS, false,
                         0, 1);
}

void Level03Scene19::partyFrameHandler(platform::Event& event) {
    // The sheep entity runs on every frame before the labels are checked, and the bleat countdown
    // runs even on frames where nothing moved.
    const bool react = frameStep();
    if (ovce_) ovce_->movieFrameExecutor();
    if (react) reactToLabel();
    bleat();
    sceneFrameHandler(&event);
}

void Level03Scene19::reactToLabel() {
    if (atLabel(CROSSROADS19)) {
        fEnter();
        frameCheck = false;
    } else if (atLabel("19-z-18-do-19poprveend")) {
        movie().stop();
        walkIn("19-z-18-do-19", CROSSROADS19, 0);
        footsteps(0, 0);
        footsteps(3, FIRST_WALK_STEPS);
    } else if (atLabel("radostEnd")) {
        standAt(CROSSROADS19);
    }
}

void Level03Scene19::bleat() {
    // Pre-decrement: a counter of 1 reaches 0 and bleats on this frame.
    if (--beceniCounter_ > 0) return;
    beceniCounter_ = nextBleat();
    // k is 0 to 2, so the sound name ends in 1 to 3 and each sound has its own channel (9 to 11).
    // The volume lands between 0.75 and 1.5.
    const int k = int(platform::Random::random() * BLEAT_SOUNDS);
    auto manager = sounds();
    manager->playSound(platform::cat("scene19beceni", k + 1), FIRST_BLEAT_CHANNEL + k, 0, 0);
    manager->setVolume(FIRST_BLEAT_CHANNEL + k,
                       platform::Random::random() * BLEAT_VOLUME_SPREAD + BLEAT_MIN_VOLUME);
}

void Level03Scene19::enterFrameHandler(platform::Event&) {
    if (ovce_) ovce_->enterFrameExecutor();
}

void Level03Scene19::fEnter() {
    movie().stop();
    // Marked visited even when the exit stays closed, so later entries take the visited branch.
    sceneRecord(19)["visited"] = true;
    if (!allowTravel) return;
    setTravelButtonsAllowed(true);
    aClick("button18", &Level03Scene19::button18ClickHandler, 0);
    if (ovce_) ovce_->addButtons();
}

void Level03Scene19::button18ClickHandler() {
    // The tap is removed first so a second tap cannot start a second walk; the sheep's buttons are
    // removed as well.
    rClick("button18", platform::Callback{}, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button18"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene19::hideTravelButtons);
    walkOut("19-z-19-do-18", 18);
    if (ovce_) ovce_->removeButtons();
}

void Level03Scene19::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene19::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level03Scene19::enterFrameHandler);
    rEnd(&Level03Scene19::hideTravelButtons);
    auto manager = sounds();
    // Looped music is turned back on here, undoing the false set in `enterMusicHandler`.
    manager->setLoopedMusic(true);
    manager->fadeOutMusic(BED_FADE_OUT19, BED_CHANNEL, true);
    if (ovce_) ovce_->exitSceneHandler();
    ovce_ = nullptr;
    rClick("button18", platform::Callback{}, true);
}

}  // namespace verdigrove::level03::scenes
