/*
 * Sets up scene 16 on each real entry: it hands its nine leaves to the leaf manager, registers the
 * three travel buttons and either jumps to the crossroads or plays the walk-in from the scene it
 * came from. Each constructed frame, partyFrameHandler advances the timeline, lets the ghost, nose
 * creature and scarecrow entities step, and then reacts to labels. At the crossroads label it
 * binds the exits through fEnter. At the bird labels it starts or fades a buzz on channel 15.
 * Leaving by a button goes through leaveBy. removeListeners ends the three entities and fades the
 * forest ambience only when the recorded current scene is 15.
 */
#include "verdigrove/level02/scenes/Level02Scene16.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/entities/Scene16Duch.h"
#include "verdigrove/level02/entities/Scene16Nosal.h"
#include "verdigrove/level02/entities/Scene16Strasilka.h"

namespace verdigrove::level02::scenes {

namespace {

// The nine leaves: this scene has no "leaf03".
constexpr int SCENE16_LEAVES[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};

// Pairs a previous scene id with the timeline label of the walk that brings the party in from it.
struct Scene16WalkIn {
    int previous;
    const char* label;
};
// enterSceneHandler scans this table for the previous scene id; an id that is neither listed nor
// 16 plays no walk-in and makes no jump.
constexpr Scene16WalkIn SCENE16_WALK_INS[] = {
    {15, "16-z-15-do-16"}, {17, "16-z-17-do-16"}, {18, "16-z-18-do-16"}};

}  // namespace

Level02Scene16::Level02Scene16() = default;

void Level02Scene16::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, only the base handler runs and all of the set-up below is skipped.
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    // The prefix keeps names two digits wide: 4 yields "leaf04" and 10 yields "leaf10".
    for (int i : SCENE16_LEAVES)
        leaves.push_back(clip(platform::cat(i < 10 ? "leaf0" : "leaf", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({clip("foreground.bunky")});
    sounds()->loopMusic(false, true);
    disableMouse(clip<platform::Sprite>("foreground"));
    initializeTravelButtons({clip<platform::Sprite>("button15"), clip<platform::Sprite>("button17"),
                             clip<platform::Sprite>("button18")},
                            true);
    populateRunArray();
    sceneRecord(16)["visited"] = true;

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // A previous id of 16 means the party is already here, so the timeline stops on the crossroads
    // frame without a walk.
    if (previous == 16) {
        movie().gotoAndStop(labelFrame("16-rozcesti"));
    } else {
        for (const auto& walk : SCENE16_WALK_INS) {
            if (previous != walk.previous) continue;
            walkIn(walk.label, "16-rozcesti");
            // Arriving from 17 hides ptak02 during the walk; fEnter shows it again once the
            // crossroads label is reached.
            if (previous == 17) clip("ptak02")->setVisible(false);
        }
    }

    // The mix depends on the ghost's progress, which is read from scene 18's record, not this
    // scene's.
    ForestAmbience(*sounds()).enter(16, sceneRecord(18)["duchState"].toInt());

    // Each entity is created only while its pointer is null; removeListeners nulls them, so the
    // next entry builds fresh ones.
    if (!duch) duch = createEntity<entities::Scene16Duch>();
    if (!nosal) nosal = createEntity<entities::Scene16Nosal>();
    if (!strasilka) strasilka = createEntity<entities::Scene16Strasilka>();

    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene16::partyFrameHandler);
}

void Level02Scene16::partyFrameHandler(platform::Event& event) {
    const bool react = frameStep();
    if (duch) duch->movieFrameExecutor();
    if (nosal) nosal->movieFrameExecutor();
    if (strasilka) strasilka->movieFrameExecutor();
    // The label reactions run only when frameStep returned true for this pass.
    if (react) {
        if (atLabel("16-rozcesti")) {
            fEnter();
        } else if (atLabel("ptakSound1") || atLabel("ptakSound2")) {
            sounds()->playSound("17bzuknuti_vazka1", 15, 0, 0);
        } else if (atLabel("ptakSound1end") || atLabel("ptakSound2end")) {
            // Fades the channel 15 buzz started at the matching ptakSound label.
            sounds()->fadeOutMusic(0.1, 15, true);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene16::fEnter() {
    // Runs each time the crossroads label is reached: it allows the travel buttons, binds the
    // three exits and enables the ghost's button.
    setTravelButtonsAllowed(true);
    aClick("button15", &Level02Scene16::button15ClickHandler, 0);
    aClick("button17", &Level02Scene16::button17ClickHandler, 0);
    aClick("button18", &Level02Scene16::button18ClickHandler, 0);
    aEnd(&Level02Scene16::hideTravelButtons);
    if (duch) duch->enableButton();
    // Shows ptak02 again after a walk-in from 17 hid it.
    clip("ptak02")->setVisible(true);
}

void Level02Scene16::removeEntityButtons() {
    if (duch) duch->removeButtons();
    if (nosal) nosal->removeButtons();
    if (strasilka) strasilka->removeButtons();
}

// Shared by leaveBy and removeListeners, so the exits are unbound both when a button is clicked
// and when the scene is torn down.
void Level02Scene16::removeExits() {
    rClick("button15", &Level02Scene16::button15ClickHandler, true);
    rClick("button17", &Level02Scene16::button17ClickHandler, true);
    rClick("button18", &Level02Scene16::button18ClickHandler, true);
}

// Removes the ghost's button, every entity's buttons and the exit clicks before it blinks the
// chosen button, blocks the level's buttons and walks out to sceneId along walk.
void Level02Scene16::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    if (duch) duch->disableButton();
    removeEntityButtons();
    removeExits();
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level02Scene16::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene16::button15ClickHandler() {
    leaveBy("button15", "16-z-16-do-15", 15);
}

void Level02Scene16::button17ClickHandler() {
    leaveBy("button17", "16-z-16-do-17", 17);
    // Hides ptak02 once the walk to 17 has started, matching the hide done on a walk-in from 17.
    clip("ptak02")->setVisible(false);
}

void Level02Scene16::button18ClickHandler() {
    leaveBy("button18", "16-z-16-do-18", 18);
}

// Each entity gets exitSceneHandler before its pointer is cleared.
void Level02Scene16::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    if (nosal) nosal->exitSceneHandler();
    nosal = nullptr;
    if (duch) duch->exitSceneHandler();
    duch = nullptr;
    if (strasilka) strasilka->exitSceneHandler();
    strasilka = nullptr;
    // Only the way out of the forest ends its ambience; scenes 17 and 18 play on with it.
    if (sceneRecord()["currentSceneId"].toInt() == 15) ForestAmbience(*sounds()).fadeAway();
}

}  // namespace verdigrove::level02::scenes
