/*
 * Scene 14's controller: entry registers the leaves, the single exit to 13 and the worm entity. It
 * hides the dark background until scene 13's summoner reaches state 2, then walks the party in
 * from 13, or stops it at the standing place when it was already in 14. Two listeners drive the
 * worm, one per constructed frame and one per entered frame. Reaching 14-rozcesti01 arms the exit,
 * and a tap walks out to 13; teardown unlistens and releases the worm.
 */
#include "verdigrove/level03/scenes/Level03Scene14.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level03/entities/Scene14Zizala.h"

namespace verdigrove::level03::scenes {

void Level03Scene14::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    core::LeafManager::instance()->setLeaves(std::vector{clip("leaf01"), clip("leaf02")});
    disableGraphics({clip("vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button13")}, true);
    zizala_ = createEntity<entities::Scene14Zizala>();
    populateRunArray();
    // The dark background only once the summoning of scene 13 is over.
    if (sceneRecord(13)["svolavacState"].toInt() != 2) clip("pozadiTmave")->setVisible(false);

    // Any previous scene other than 13 or 14 places the party nowhere.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 14) {
        movie().gotoAndStop(labelFrame("14-rozcesti01"));
    } else if (previous == 13) {
        walkIn("14-z-13-do-14", "14-rozcesti01");
    }
    enterMusicHandler();
    sceneRecord(14)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene14::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level03Scene14::enterFrameHandler);
}

void Level03Scene14::enterMusicHandler() {
    // Outside the celebration this scene starts no music, only turns looping off.
    if (sounds()->oslavaMusic) return;
    sounds()->setLoopedMusic(false);
}

void Level03Scene14::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(platform::cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // frameStep is read before the worm steps its own frame; the label test comes after.
    const bool react = frameStep();
    if (zizala_) zizala_->movieFrameExecutor();
    if (react && atLabel("14-rozcesti01")) fEnter();
    sceneFrameHandler(&event);
}

void Level03Scene14::enterFrameHandler(platform::Event&) {
    if (zizala_) zizala_->enterFrameExecutor();
}

void Level03Scene14::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button13", &Level03Scene14::button13ClickHandler, 0);
    aEnd(&Level03Scene14::hideTravelButtons);
}

void Level03Scene14::button13ClickHandler() {
    // The tap removes itself first, so a second tap cannot start a second walk.
    rClick("button13", &Level03Scene14::button13ClickHandler);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button13"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene14::hideTravelButtons);
    walkOut("14-z-14-do-13", 13);
}

void Level03Scene14::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene14::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level03Scene14::enterFrameHandler);
    rClick("button13", &Level03Scene14::button13ClickHandler);
    rEnd(&Level03Scene14::hideTravelButtons);
    if (zizala_) zizala_->exitSceneHandler();
    zizala_ = nullptr;
}

}  // namespace verdigrove::level03::scenes
