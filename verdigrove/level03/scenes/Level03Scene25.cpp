/*
 * Runs scene 25, the storyteller's scene with one exit back to scene 21. Entry places or walks the
 * party in, and arrival at "25-rozcesti" arms both the exit and the storyteller tap. The tap
 * starts the story with its two tracks and shows the menu's skip button. The frame labels then
 * hide that button at "skip" and, at "25-tresnakend", award the story part and stand the party
 * back at the crossroads. The award is guarded by a flag in the first level's global record, so it
 * is given once however often the story is told.
 */
#include "verdigrove/level03/scenes/Level03Scene25.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr double S25_CELEBRATION_FADE = 1.0;
constexpr double S25_SKIP_FADE = 3.0;
// The flag is kept in the global record of level index 0, not in this scene's record.
constexpr const char* S25_PART_FLAG = "tresnak3";
constexpr const char* S25_CARD = "tresnak";

}  // namespace

void Level03Scene25::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({clip<platform::Sprite>("button21")}, true);
    populateRunArray();
    enterMusicHandler();
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Previous id 25 jumps straight to the standing frame, 21 walks in, and any other id does
    // nothing.
    if (previous == 25) {
        movie().gotoAndStop(labelFrame("25-rozcesti"));
    } else if (previous == 21) {
        walkIn("25-z-21-do-25", "25-rozcesti", 1.0);
    }
    sceneRecord(25)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene25::partyFrameHandler);
}

void Level03Scene25::enterMusicHandler() {
    if (sounds()->oslavaMusic) return;
    sounds()->setLoopedMusic(true);
}

void Level03Scene25::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("25-rozcesti")) {
            fEnter();
            // frameCheck is cleared once the arrival has been handled.
            frameCheck = false;
        } else if (atLabel("skip")) {
            showSkipButton(false);
        } else if (atLabel("25-tresnakend")) {
            awardStoryPart();
            standAt("25-rozcesti");
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene25::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // Its fades start once per arrival.
    if (newArrival()) sounds()->setLoopedMusic(true);
    aClick("button21", &Level03Scene25::button21ClickHandler, 0);
    // The storyteller tap is registered with 1 where the exit uses 0.
    aClick("button", &Level03Scene25::buttonHandler, 1);
    aEnd(&Level03Scene25::hideTravelButtons);
}

void Level03Scene25::buttonHandler() {
    // Both taps are removed, so the party cannot leave or restart the story while it plays.
    rClick("button21");
    rClick("button");
    rEnd(&Level03Scene25::hideTravelButtons);
    gotoF("25-tresnak", true);
    auto manager = sounds();
    manager->setLoopedMusic(false);
    manager->oslavaMusic = false;
    // The celebration channel fades over one second while the two story tracks start.
    manager->fadeOutMusic(S25_CELEBRATION_FADE, CELEBRATION_CHANNEL, true);
    manager->playSound("mytologie3", STORY_CHANNEL, 0, 0);
    manager->playSound("mytologie3b", STORY_CHANNEL_B, 0, 0);
    showSkipButton(true);
}

void Level03Scene25::skipButtonHandler() {
    // The shell has hidden the button already; a late call (past "skip") changes nothing.
    if (!skipShown_) return;
    skipShown_ = false;
    auto manager = sounds();
    // Both story tracks fade over three seconds before the jump to "skip", whose label hides the
    // button for good.
    manager->fadeOutMusic(S25_SKIP_FADE, STORY_CHANNEL, true);
    manager->fadeOutMusic(S25_SKIP_FADE, STORY_CHANNEL_B, true);
    gotoF("skip", true);
}

void Level03Scene25::awardStoryPart() {
    // at(0) throws if the world model has no levels. A nonzero flag returns at once, so later
    // story ends give no card.
    auto& global = core::WorldModel::instance()->levels.at(0);
    if (global[S25_PART_FLAG].toNumber() != 0) return;
    global[S25_PART_FLAG] = 1;
    // Numbered by the first level that told its part; the others only announce it again.
    core::CardAward::count(S25_CARD);
    global["highlight"] = 1;
    global["lastCard"] = S25_CARD;
    levelAs()->highlightCards();
}

void Level03Scene25::showSkipButton(bool visible) {
    // skipShown_ always mirrors the last visibility sent to the root application.
    skipShown_ = visible;
    platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication")
        ->setSkipButtonVisible(visible);
}

void Level03Scene25::button21ClickHandler() {
    // Removing the storyteller tap too keeps the story from starting during the walk out.
    rClick("button");
    rClick("button21");
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button21"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene25::hideTravelButtons);
    walkOut("25-z-25-do-21", 21);
}

void Level03Scene25::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene25::partyFrameHandler);
    rClick("button21");
    rClick("button");
    rEnd(&Level03Scene25::hideTravelButtons);
    // Left mid-story (through the menu): the skip button must not outlive the story.
    if (skipShown_) showSkipButton(false);
}

}  // namespace verdigrove::level03::scenes
