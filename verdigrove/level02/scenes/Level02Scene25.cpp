/*
 * Plays the poppy head's wish as one timeline driven by a frame listener. Label stops wait for
 * taps on the shared button; other labels jump ahead, swap sounds or hide the leaves. The moon
 * entity exists only between kosmir02moon and moonEnd, or until removeListeners ends it. The moon
 * is advanced on every frame before the label checks.
 */
#include "verdigrove/level02/scenes/Level02Scene25.h"

#include <vector>

#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using platform::cat;

void Level02Scene25::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    // Only leaf01 to leaf06 are registered with the leaf manager; showLeaves uses findClip and so
    // tolerates up to leaf08.
    for (int i = 1; i <= 6; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableMouse(clip<platform::Sprite>("foreground"));
    sceneRecord(25)["visited"] = true;
    // Every pass through the place shows the award again.
    core::CardAward::takeBack("mesic");
    movie().play();
    auto manager = sounds();
    manager->playSound("_prichod", 8);
    manager->playSound("scene25podklad_v_prirode_dole", 15, 10000);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene25::partyFrameHandler);
}

void Level02Scene25::partyFrameHandler(platform::Event& event) {
    // frameStep is read first, but the moon's frame executor runs on every frame, not only when a
    // label reaction is due.
    const bool react = frameStep();
    if (_moon) _moon->movieFrameExecutor();
    if (react) {
        auto manager = sounds();
        if (atLabel("r1") || atLabel("r2")) {
            movie().stop();
            aClick("button", &Level02Scene25::buttonHandler);
        } else if (atLabel("r2end")) {
            // r2end jumps ahead to kosmir02 through _gotoFrameAndPlay.
            _gotoFrameAndPlay = labelFrame("kosmir02");
        } else if (atLabel("kosmir02")) {
            showLeaves(false);
            manager->playSound("scene25leti_nahoru", 10);
            // The nature bed on channel 15 fades out as the party flies up.
            manager->fadeOutMusic(3, 15, true);
        } else if (atLabel("kosmir02moon")) {
            // Created only once. moonEnd and removeListeners both end the moon and clear the
            // pointer, so a later pass creates a fresh one.
            if (!_moon) _moon = createEntity<entities::Scene25Moon>();
            manager->fadeInSound(3, "scene25podklad_kosmonaut_na_mesici", 2, 1000, false, 1);
            awardCard("mesic");
        } else if (atLabel("moonEnd")) {
            if (_moon) _moon->exitSceneHandler();
            _moon = nullptr;
        } else if (atLabel("padani")) {
            manager->playSound("scene25pad_dolu", 13);
            manager->fadeOutMusic(1, 2, true);
        } else if (atLabel("houpacka02")) {
            showLeaves(true);
        } else if (atLabel("animationEnd")) {
            // animationEnd sends the timeline back to houpacka02, where the leaves are shown
            // again.
            _gotoFrameAndPlay = labelFrame("houpacka02");
        } else if (atLabel("zmizeni")) {
            manager->playSound("_zmizeni", 14);
        } else if (atLabel("navrat")) {
            levelAs()->changeScene(24);
        } else if (atLabel("hopikSkok")) {
            manager->playSound("scene25tresen_skoci", 10);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene25::buttonHandler() {
    // One tap per stop; r1 and r2 re-arm the button.
    rClick("button", &Level02Scene25::buttonHandler);
    // Read before playing on: the stop the party stood at picks the sound.
    const bool atFirstStop = currentFrame() == labelFrame("r1");
    const bool atSecondStop = currentFrame() == labelFrame("r2");
    movie().play();
    if (atFirstStop) {
        sounds()->playSound("scene25skoci_na_houpacku", 9);
    } else if (atSecondStop) {
        sounds()->playSound("scene25tresen", 10);
    }
}

void Level02Scene25::showLeaves(bool visible) {
    for (int i = 1; i <= 8; ++i)
        if (auto leaf = findClip(cat("leaf0", i))) leaf->setVisible(visible);
}

void Level02Scene25::removeListeners() {
    LevelScene::removeListeners();
    rClick("button", &Level02Scene25::buttonHandler);
    if (_moon) {
        _moon->exitSceneHandler();
        _moon = nullptr;
    }
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene25::partyFrameHandler);
    // Fades channels 8 to 15, which carry the arrival, swing, fall, vanishing and nature sounds
    // started here.
    for (int channel = 8; channel <= 15; ++channel)
        sounds()->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level02::scenes
