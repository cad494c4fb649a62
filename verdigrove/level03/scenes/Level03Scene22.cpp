/*
 * Runs scene 22's entry, per-frame driving and exits. On entry it creates the snail and creature
 * entities, restores the beetle from the scene record, and places or walks the party in according
 * to the previous scene id. Two listeners then tick both entities each frame, and reaching
 * "22-rozcesti" calls fEnter, which opens the exits only for some values of scene 23's
 * `snekState`. Leaving through leaveBy and teardown in removeListeners both drop the click
 * handlers and the entities' buttons; teardown also ends both entities and nulls them.
 */
#include "verdigrove/level03/scenes/Level03Scene22.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/entities/Scene22Snek.h"
#include "verdigrove/level03/entities/Scene22Vysatec.h"

namespace verdigrove::level03::scenes {

using platform::Sprite;

platform::Value& Level03Scene22::record() const {
    return sceneRecord(22);
}

void Level03Scene22::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, only the base handler runs: no entities, listeners or placement.
    if (moveToNextFrame) return;

    disableMouse(clip<Sprite>("foreground"));
    disableMouse(clip<Sprite>("vetev"));
    initializeTravelButtons({clip<Sprite>("button17"), clip<Sprite>("button23")}, true);
    populateRunArray();
    // The snail first: the creature's pull reads it.
    snek_ = createEntity<entities::Scene22Snek>();
    vysatec_ = createEntity<entities::Scene22Vysatec>();

    auto beetle = clip("plasicka");
    // The beetle is visible and tappable only after it has fallen and before it is taken; both
    // branches stop its clip so it stays on its current frame.
    if (record()["plasickaDown"].toBoolean() && !record()["plasickaTaken"].toBoolean()) {
        beetle->setVisible(true);
        beetle->stop();
        aClick("plasicka", &Level03Scene22::plasickaClickHandler, 1);
    } else {
        beetle->setVisible(false);
        beetle->stop();
    }

    // Coming from scene 22 itself jumps straight to the standing frame with no walk; from 17 or 23
    // the party walks in; any other id leaves the movie where it is.
    switch (sceneRecord()["previousSceneId"].toInt()) {
        case 22:
            movie().gotoAndStop(labelFrame("22-rozcesti"));
            break;
        case 17:
            walkIn("22-z-17-do-22", "22-rozcesti", 1);
            break;
        case 23:
            walkIn("22-z-23-do-22", "22-rozcesti", 1);
            break;
        default:
            break;
    }
    record()["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene22::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level03Scene22::enterFrameHandler);
}

void Level03Scene22::enterMusicHandler() {
    auto manager = sounds();
    // While celebration music is on, the loop setting is left untouched.
    if (manager->oslavaMusic) return;
    manager->setLoopedMusic(true);
}

void Level03Scene22::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    if (auto snail = snek_) snail->movieFrameExecutor();
    if (auto creature = vysatec_) creature->movieFrameExecutor();
    // fEnter runs only on a frame where frameStep returned true and the movie is at "22-rozcesti".
    if (moved && atLabel("22-rozcesti")) fEnter();
    // Stopping the beetle at frame 32 holds it on the end of its collect animation.
    if (auto beetle = findClip("plasicka"); beetle && beetle->currentFrame() == PLASICKA_TAKEN_FRAME)
        beetle->stop();
    sceneFrameHandler(&event);
}

void Level03Scene22::enterFrameHandler(platform::Event&) {
    if (auto snail = snek_) snail->enterFrameExecutor();
    if (auto creature = vysatec_) creature->enterFrameExecutor();
}

void Level03Scene22::fEnter() {
    movie().stop();
    // The end handler registered here is removed again by leaveBy and removeListeners through
    // rEnd.
    aEnd(&Level03Scene22::hideTravelButtons);
    const int snail = sceneRecord(23)["snekState"].toInt();
    // A snail on its way switches the exits on when it has arrived.
    if (snail == 0 || snail == 3) {
        addTravelButtons();
        isTravelAllowed = true;
    }
}

void Level03Scene22::addTravelButtons() {
    setTravelButtonsAllowed(true);
    isTravelAllowed = true;
    aClick("button17", &Level03Scene22::button17ClickHandler, 0);
    aClick("button23", &Level03Scene22::button23ClickHandler, 0);
}

void Level03Scene22::plasickaDownHandler() {
    clip("plasicka")->setVisible(true);
    aClick("plasicka", &Level03Scene22::plasickaClickHandler, 1);
}

// Every exit first removes all three tap handlers and the entities' buttons, then blinks the
// chosen button and blocks the level's buttons before the walk starts, so nothing else can be
// tapped during the walk.
void Level03Scene22::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    rClick("button17", &Level03Scene22::button17ClickHandler, true);
    rClick("button23", &Level03Scene22::button23ClickHandler, true);
    rClick("plasicka", &Level03Scene22::plasickaClickHandler, false);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene22::hideTravelButtons);
    if (auto snail = snek_) snail->removeButtons();
    if (auto creature = vysatec_) creature->removeButtons();
    walkOut(walk, sceneId);
}

void Level03Scene22::button17ClickHandler() {
    leaveBy("button17", "22-z-22-do-17", 17);
}

void Level03Scene22::button23ClickHandler() {
    leaveBy("button23", "22-z-22-do-23", 23);
}

void Level03Scene22::plasickaClickHandler() {
    // The handler is removed before anything else, so the collect runs once; `plasickaTaken` makes
    // the next entry hide the beetle.
    rClick("plasicka", &Level03Scene22::plasickaClickHandler, false);
    record()["plasickaTaken"] = true;
    levelAs<Level03>()->animateObjectives("plasicka in", 0, 2);
    clip("plasicka")->play();
    sounds()->playSound("scene22ziskaji_broucka", PLASICKA_CHANNEL, 0, 0);
}

void Level03Scene22::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene22::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level03Scene22::enterFrameHandler);
    rEnd(&Level03Scene22::hideTravelButtons);
    rClick("button17", &Level03Scene22::button17ClickHandler, true);
    rClick("button23", &Level03Scene22::button23ClickHandler, true);
    rClick("plasicka", &Level03Scene22::plasickaClickHandler, false);
    // Each entity is told the scene is ending before its pointer is nulled; the frame handlers
    // check for null.
    if (auto snail = snek_) snail->exitSceneHandler();
    snek_ = nullptr;
    if (auto creature = vysatec_) creature->exitSceneHandler();
    vysatec_ = nullptr;
}

}  // namespace verdigrove::level03::scenes
