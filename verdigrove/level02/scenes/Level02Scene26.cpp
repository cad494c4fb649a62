/*
 * Runs the flush-lever wish. At r1 the timeline stops for a press on the button, and the finger
 * then moves the lever clip directly through global move and end handlers, which endDrag removes.
 * Pulled past the bottom, the lever fires once: the press is disarmed and the timeline plays to
 * r2, where card santa is awarded and a tap on the gift plays the rest. Each frame also eases a
 * released lever back up and holds the lever and snow clips on their last frames.
 */
#include "verdigrove/level02/scenes/Level02Scene26.h"

#include <vector>

#include "platform/values/Value.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

void Level02Scene26::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    core::LeafManager::instance()->setLeaves(
        std::vector<std::shared_ptr<platform::MovieClip>>{clip("leaf01"), clip("leaf02")});
    auto manager = sounds();
    manager->playSound("scene26cinkani_na_uvod", 11);
    manager->fadeInSound(2, "scene26vitr", 12, 1000000, false, 1);
    manager->fadeInSound(5, "scene26vitr2", 13, 1000000, false, 1);
    manager->setLoopedMusic(false);
    disableMouse(clip<platform::Sprite>("foreground"));
    sceneRecord(26)["visited"] = true;
    // Taken back on every entry, so r2 awards it again.
    core::CardAward::takeBack("santa");
    movie().play();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene26::partyFrameHandler);
}

void Level02Scene26::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("r1")) {
            movie().stop();
            // The lever clip is frozen so that the finger alone moves it.
            if (auto lever = findClip("splachovadlo")) lever->stop();
            aDown("button", &Level02Scene26::splachovadloDownHandler);
        } else if (atLabel("r2")) {
            movie().stop();
            aClick("button", &Level02Scene26::buttonHandler);
            awardCard("santa");
        } else if (atLabel("animationEnd")) {
            levelAs()->changeScene(24, 0, true, true, 10000);
        } else if (atLabel("prichod")) {
            manager->playSound("_prichod", 8);
        } else if (atLabel("smich1")) {
            manager->playSound("scene26santa_prilet_darek", 9);
        } else if (atLabel("zmizeni")) {
            manager->playSound("_zmizeni", 11);
        }
    }
    // A lever that is not held rises 3 per frame. Released at 215, it passes 212, 209 and so on
    // down to 116, then stops at 113 after 34 frames, when y is no longer above 115.
    if (auto lever = findClip("splachovadlo")) {
        // Frame 88 is the lever's last; stopping there keeps it from looping.
        if (lever->currentFrame() == LEVER_LAST_FRAME) lever->stop();
        // Let go, the lever creeps back up and comes to rest just above or at the top.
        if (!_splachovadloMove && lever->y() > LEVER_TOP) lever->setY(lever->y() - LEVER_RISE);
    }
    // The snow stops on frame 240 instead of looping.
    if (auto snow = findClip("vlocky"); snow && snow->currentFrame() == SNOW_LAST_FRAME) snow->stop();
    sceneFrameHandler(&event);
}

void Level02Scene26::splachovadloDownHandler() {
    // The flag stops the spring-back while the lever is held, and the menu is blocked for the
    // drag; endDrag restores both.
    _splachovadloMove = true;
    allowMenu(false);
    auto mm = core::MouseManager::instance();
    mm->aMove(platform::callback(this, &Level02Scene26::splachovadloMoveHandler));
    mm->aEnd(platform::callback(this, &Level02Scene26::splachovadloUpHandler));
}

void Level02Scene26::splachovadloMoveHandler() {
    // The lever's y is the finger's y minus 130. A finger at 245 puts the lever at its top, 115; a
    // finger at 345 puts it at its bottom, 215.
    int p = platform::Value(core::MouseManager::mMouseY - FINGER_OFFSET).toInt();
    // Past the bottom (for example, a finger at 350 gives 220) the lever fires. The press is
    // removed so it fires only once, the drag ends, the lever plays from frame 40, the movie plays
    // on, and the music moves from channel 2 to channel 3. The lever is then held at 215.
    if (p > LEVER_BOTTOM) {
        rDown("button", platform::callback(this, &Level02Scene26::splachovadloDownHandler));
        endDrag();
        clip("splachovadlo")->gotoAndPlay(LEVER_FIRE_FRAME);
        movie().play();
        auto manager = sounds();
        manager->fadeOutMusic(1, 2, true);
        manager->playMusic("scene26podklad_1_kolo_kdyz_zatahnou", 3, 1000, 0);
        p = LEVER_BOTTOM;
    }
    // Above the top, the value is clamped to 115.
    if (p < LEVER_TOP) p = LEVER_TOP;
    clip("splachovadlo")->setY(p);
}

void Level02Scene26::splachovadloUpHandler() {
    endDrag();
}

// The drag's end, by release or by the lever firing: the press stays armed only after a release.
void Level02Scene26::endDrag() {
    _splachovadloMove = false;
    allowMenu(true);
    auto mm = core::MouseManager::instance();
    mm->rMove(platform::callback(this, &Level02Scene26::splachovadloMoveHandler));
    mm->rEnd(platform::callback(this, &Level02Scene26::splachovadloUpHandler));
}

void Level02Scene26::buttonHandler() {
    // Works for one tap only. The timeline plays on to animationEnd, which returns to scene 24.
    rClick("button", &Level02Scene26::buttonHandler);
    movie().play();
    sounds()->playSound("scene26bomba_syci_stromek", 10);
}

void Level02Scene26::removeListeners() {
    LevelScene::removeListeners();
    rClick("button", &Level02Scene26::buttonHandler);
    rDown("button", platform::callback(this, &Level02Scene26::splachovadloDownHandler));
    auto mm = core::MouseManager::instance();
    mm->rMove(platform::callback(this, &Level02Scene26::splachovadloMoveHandler));
    mm->rEnd(platform::callback(this, &Level02Scene26::splachovadloUpHandler));
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene26::partyFrameHandler);
    auto manager = sounds();
    // Channel 3 carries the music the firing lever started; channels 8 to 13 carry the arrival,
    // visitor, gift, chime and wind sounds.
    manager->fadeOutMusic(2, 3, true);
    for (int channel : {8, 9, 10, 11, 12, 13})
        manager->fadeOutMusic(0.5, channel, true);
    // Re-enabled even when the scene is left mid-drag.
    allowMenu(true);
}

}  // namespace verdigrove::level02::scenes
