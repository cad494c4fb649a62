/*
 * Sets up scene 1 on entry and runs its party timeline. Entry registers the eleven leaf clips, the
 * three travel buttons and the storyteller entity, then picks the opening walk from the
 * first-visit flag or the previous scene. The frame handler steps the storyteller on every frame.
 * On labels it stops the party at the crossroads, arms the exits through fEnter or plays the jump
 * sounds. leave and button9ClickHandler disarm the exits, and removeListeners tears everything
 * down.
 */
#include "verdigrove/level02/scenes/Level02Scene01.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/entities/Scene01Kastan.h"

namespace verdigrove::level02::scenes {

using platform::cat;

namespace {

constexpr int JUMP_CHANNEL = 10;

}  // namespace

Level02Scene01::Level02Scene01() = default;

void Level02Scene01::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 11; ++i)
        leaves.push_back(clip(i < 10 ? cat("leaf0", i) : cat("leaf", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({findChild("foreground.bunky")});
    disableMouse(clip<platform::Sprite>("foreground"));
    initializeTravelButtons({clip<platform::Sprite>("button2"), clip<platform::Sprite>("button9"),
                             clip<platform::Sprite>("button15")},
                            true);
    populateRunArray();
    // Made once and kept until removeListeners; each entry disables its button until the party
    // reaches the crossroads.
    if (!kastan) kastan = createEntity<entities::Scene01Kastan>();
    kastan->disableButton();

    auto manager = sounds();
    const auto& record = sceneRecord();
    const int previous = record["previousSceneId"].toInt();
    // The first-visit check comes before the previous scene, so the arrival from level 1 wins
    // whatever previousSceneId holds. Any previous id not listed plays no walk.
    if (!sceneRecord(1)["visited"].toBoolean()) {
        awardCard("houby");
        gotoF("01-z-level01", true);
        manager->chozeni(0, 0);
        manager->chozeni(3, 20);
        setTravelButtonsAllowed(false);
    } else if (previous == 2) {
        walkIn("01-z-02-do-01", "01-rozcesti01", 1);
    } else if (previous == 1) {
        gotoF("01-rozcesti01", false);
    } else if (previous == 9) {
        gotoF("01-z-09-do-01", true);
        manager->chozeni(3, 22);
    } else if (previous == 15) {
        walkIn("01-z-15-do-01", "01-rozcesti01", 1);
    }
    manager->loopMusic(false, false);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene01::partyFrameHandler);
}

void Level02Scene01::stopAtCrossroads() {
    _gotoFrameAndStop = labelFrame("01-rozcesti01");
}

void Level02Scene01::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    // Stepped on every frame, before the labels, whether or not the scene's timeline moved.
    if (kastan) kastan->movieFrameExecutor();
    if (moved) {
        // The end of the level-1 arrival and the ends of both scene-9 walks all park the party on
        // the crossroads frame.
        if (atLabel("01-z-level01end")) {
            stopAtCrossroads();
        } else if (atLabel("01-rozcesti01")) {
            fEnter();
        } else if (atLabel("01-z-09-do-01end")) {
            stopAtCrossroads();
        } else if (atLabel("01-z-01-do-09end")) {
            stopAtCrossroads();
        } else if (atLabel("vyskokSound2")) {
            sounds()->playSound("scene01neuspesne_skoci_vetev_vrati_zpet", JUMP_CHANNEL);
        } else if (atLabel("vyskokSound1")) {
            sounds()->playSound("scene01uspesne_vyskoci", JUMP_CHANNEL);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene01::fEnter() {
    aClick("button2", &Level02Scene01::button2ClickHandler, 0);
    aClick("button9", &Level02Scene01::button9ClickHandler, 0);
    aClick("button15", &Level02Scene01::button15ClickHandler, 0);
    // Registers hideTravelButtons; leave removes it again with rEnd.
    aEnd(&Level02Scene01::hideTravelButtons);
    auto& state = sceneRecord(1);
    // On the first visit the storyteller opens the exits.
    setTravelButtonsAllowed(state["visited"].toBoolean());
    if (kastan) kastan->enableButton();
    // Marked only after the allowed flag is read, so the first arrival at the crossroads keeps the
    // exits closed.
    state["visited"] = true;
}

void Level02Scene01::leave(const char* tapped, const std::string& walk, int sceneId) {
    // All three exits are disarmed so that a second tap cannot start another walk.
    rClick("button2", &Level02Scene01::button2ClickHandler, true);
    rClick("button9", &Level02Scene01::button9ClickHandler, true);
    rClick("button15", &Level02Scene01::button15ClickHandler, true);
    if (kastan) kastan->disableButton();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(tapped));
    // The level's buttons are blocked, then walkOut is handed the walk label and the target scene
    // id.
    levelAs()->blockButtons();
    rEnd(&Level02Scene01::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene01::button2ClickHandler() {
    leave("button2", "01-z-01-do-02", 2);
}

void Level02Scene01::button15ClickHandler() {
    leave("button15", "01-z-01-do-15", 15);
}

void Level02Scene01::button9ClickHandler() {
    // The jump fails: the timeline brings the party back to the crossroads, which re-arms the exits.
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button9"));
    if (kastan) kastan->disableButton();
    gotoF("01-z-01-do-09", true);
}

void Level02Scene01::removeListeners() {
    LevelScene::removeListeners();
    rClick("button2", &Level02Scene01::button2ClickHandler, true);
    rClick("button9", &Level02Scene01::button9ClickHandler, true);
    rClick("button15", &Level02Scene01::button15ClickHandler, true);
    // The storyteller is told the scene is ending and is released, so the next entry makes a new
    // one.
    if (kastan) kastan->exitSceneHandler();
    kastan = nullptr;
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene01::partyFrameHandler);
}

}  // namespace verdigrove::level02::scenes
