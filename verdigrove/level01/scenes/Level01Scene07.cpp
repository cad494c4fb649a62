/*
 * Runs scene 7's entry, its per-frame watch and its taps. enterSceneHandler sets up the leaves,
 * the strands and the exit to scene 8, and picks the walk-in frame from the saved record. It then
 * shows each of the six poppy heads as tapped or untapped from scene 7's record, and gives the
 * untapped ones tap areas unless scene 3's lantern is calling. partyFrameHandler runs on every
 * constructed frame: it finishes the walk-in or walk-out, plays the bumblebee sound and holds the
 * bee at two stops, where armBee registers its tap area. Each head tap is saved, and the card is
 * awarded once all six are saved.
 */
#include "verdigrove/level01/scenes/Level01Scene07.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;

namespace {

constexpr int HEADS = 6;
constexpr int BEE_FIRST_STOP = 179;
constexpr int BEE_SECOND_STOP = 431;
constexpr int BUMBLEBEE_FRAME = 250;

// "makA01" ... for head 1 with the given prefix and suffix.
std::string headName(const char* prefix, int head, const char* suffix = "") {
    // For example, headName("makA", 1, "m") gives "makA01m"; the "0" is fixed, so only heads 1 to
    // 9 get two digits.
    return cat(prefix, "0", head, suffix);
}

// For example, head 3 gives "mak03Clicked", the key in scene 7's record that keeps a head tapped
// across visits.
std::string headKey(int head) {
    return cat("mak0", head, "Clicked");
}

}  // namespace

Level01Scene07::Level01Scene07() = default;

void Level01Scene07::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame only the base handler runs, and none of the scene setup below happens.
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev.bunky")});
    std::vector<std::shared_ptr<MovieClip>> leaves;
    for (int i = 1; i <= 4; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 10; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);
    disableMouse(clip<platform::Sprite>("vetev"));
    initializeTravelButtons({clip<platform::Sprite>("button8")}, true);

    auto sounds = Level01SoundManager::instance();
    const auto& record = sceneRecord();
    // Coming from scene 8 plays the walk-in with footsteps. A previous id of 7 jumps straight to
    // the end label, so the next frame step calls fEnter. Any other case leaves the frame as it
    // is.
    if (record["partyTraveling"].toBoolean()) {
        const int previous = record["previousSceneId"].toInt();
        if (previous == 8) {
            gotoF("07-z-08-do-07-A", true);
            sounds->chozeni(3, 28);
        } else if (previous == 7) {
            gotoF("07-z-08-do-07-Aend", true);
        }
    }
    enterMusicHandler();

    // aClick takes a member pointer with no argument, so handlers[head - 1] maps heads 1 to 6 to
    // handlers that each pass their own number to makClick.
    static constexpr std::array<void (Level01Scene07::*)(), HEADS> handlers = {
        &Level01Scene07::mak01ButtonClickHandler, &Level01Scene07::mak02ButtonClickHandler,
        &Level01Scene07::mak03ButtonClickHandler, &Level01Scene07::mak04ButtonClickHandler,
        &Level01Scene07::mak05ButtonClickHandler, &Level01Scene07::mak06ButtonClickHandler};
    // While scene 3's lantern is calling, untapped heads get no tap area at all.
    const bool lanternCalling = sceneRecord(3)["panLampionCalling"].toBoolean();
    for (int head = 1; head <= HEADS; ++head) {
        auto moving = clip(headName("makA", head, "m"));
        // A head tapped on an earlier visit is hidden in both of its clips. startPoppyLoop
        // restarts the loop only if channel 15 is silent.
        if (sceneRecord(7)[headKey(head)].toBoolean()) {
            clip(headName("makA", head))->setVisible(false);
            moving->stop();
            moving->setVisible(false);
            startPoppyLoop();
        } else {
            if (!lanternCalling) aClick(headName("makA", head, "b"), handlers[size_t(head - 1)], 1);
            moving->stop();
            auto tapped = clip(headName("makB", head));
            tapped->setVisible(false);
            tapped->stop();
        }
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene07::partyFrameHandler);
}

void Level01Scene07::enterMusicHandler() {
    auto sounds = Level01SoundManager::instance();
    if (sounds->oslavaMusic) return;
    // While the lantern is calling, scene 3's backing and guitar go on channels 4 and 5, each
    // started only if its channel is not already playing, so entering again does not restart them.
    if (sceneRecord(3)["panLampionCalling"].toBoolean()) {
        if (!sounds->hasChannel(4)) sounds->playMusic("scene03podklad", 4, 1000);
        if (!sounds->hasChannel(5)) sounds->playMusic("scene03kytaranaprichod", 5, 0);
    } else if (sceneRecord()["partyTraveling"].toBoolean()) {
        sounds->loopMusic(false);
    }
}

void Level01Scene07::partyFrameHandler(platform::Event& event) {
    // The label checks run only on a frame step, but the bee checks below run on every frame.
    if (frameStep()) {
        if (atLabel("07-z-08-do-07-Aend")) {
            fEnter();
        } else if (atLabel("07-z-07-A-do-08end")) {
            levelAs()->changeScene(8, 0, true, true, 10000);
            return;
        }
    }
    auto sounds = Level01SoundManager::instance();
    if (clip("vcela03")->currentFrame() == BUMBLEBEE_FRAME) {
        sounds->playSound("cmelak2", 13, 0, 0);
        // Channel 14, as the scene has always done: the buzz itself plays at full volume.
        sounds->setVolume(14, 0.4);
    }
    auto bee = clip("vcela02");
    // The bee is stopped again on every frame it sits at a stop. armBee's guard keeps the tap area
    // from being registered more than once.
    if (bee->currentFrame() == BEE_FIRST_STOP) {
        bee->stop();
        armBee(BEE_FIRST_STOP, "vcela02button1");
    } else if (bee->currentFrame() == BEE_SECOND_STOP) {
        bee->stop();
        armBee(BEE_SECOND_STOP, "vcela02button2");
    }
    sceneFrameHandler(&event);
}

void Level01Scene07::armBee(int frame, const std::string& button) {
    if (beeArmedAt_ == frame) return;
    beeArmedAt_ = frame;
    aClick(button, &Level01Scene07::vcelaButtonHandler, 1);
}

void Level01Scene07::vcelaButtonHandler() {
    // Both tap areas are removed because the handler does not know which stop it came from.
    // Clearing beeArmedAt_ lets the next stop register again.
    rClick("vcela02button1", &Level01Scene07::vcelaButtonHandler, true);
    rClick("vcela02button2", &Level01Scene07::vcelaButtonHandler, true);
    beeArmedAt_ = 0;
    clip("vcela02")->play();
}

void Level01Scene07::fEnter() {
    // The walk-in has ended: the timeline halts and the exit to scene 8 becomes tappable.
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button8", &Level01Scene07::button8ClickHandler, 0);
    aEnd(&Level01Scene07::hideTravelButtons);
}

void Level01Scene07::mak01ButtonClickHandler() {
    makClick(1);
}
void Level01Scene07::mak02ButtonClickHandler() {
    makClick(2);
}
void Level01Scene07::mak03ButtonClickHandler() {
    makClick(3);
}
void Level01Scene07::mak04ButtonClickHandler() {
    makClick(4);
}
void Level01Scene07::mak05ButtonClickHandler() {
    makClick(5);
}
void Level01Scene07::mak06ButtonClickHandler() {
    makClick(6);
}

void Level01Scene07::makClick(int head) {
    // The head's tap area is removed so it cannot be tapped twice. Frame 2 of the moving clip is
    // its tapped look.
    rClick(headName("makA", head, "b"), platform::Callback{}, false);
    clip(headName("makA", head, "m"))->gotoAndStop(2);
    sceneRecord(7)[headKey(head)] = true;
    startPoppyLoop();
    checkMakovice();
}

void Level01Scene07::startPoppyLoop() {
    auto sounds = Level01SoundManager::instance();
    // The loop is started only once, so later head taps and later entries leave the running loop
    // alone.
    if (sounds->hasChannel(15)) return;
    sounds->playSound("scene07makovice", 15, 1000000, 0);
    sounds->setVolume(15, 2.3);
}

void Level01Scene07::checkMakovice() {
    const auto& record = sceneRecord(7);
    for (int head = 1; head <= HEADS; ++head) {
        // Returns at the first unsaved head. Tapped heads lose their tap area, so only the tap
        // that completes all six reaches awardCard.
        if (!record[headKey(head)].toBoolean()) return;
    }
    awardCard("makovice");
}

void Level01Scene07::button8ClickHandler() {
    rClick("button8", &Level01Scene07::button8ClickHandler, true);
    // The walk-out plays out; when its end label "07-z-07-A-do-08end" comes up, partyFrameHandler
    // changes to scene 8.
    gotoF("07-z-07-A-do-08", true);
    setTravelButtonsAllowed(false);
    rEnd(&Level01Scene07::hideTravelButtons);
    blinkTravelButton(clip<platform::Sprite>("button8"));
    auto level = levelAs();
    level->blockButtons();
    level->timerWakeUp(true, 10000);
    Level01SoundManager::instance()->chozeni(0, 0);
}

void Level01Scene07::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene07::partyFrameHandler);
    rClick("button8", &Level01Scene07::button8ClickHandler, true);
    rClick("vcela02button1", &Level01Scene07::vcelaButtonHandler, true);
    rClick("vcela02button2", &Level01Scene07::vcelaButtonHandler, true);
    ChloupkyManager::instance()->destroy();
    auto sounds = Level01SoundManager::instance();
    // The bumblebee and poppy channels fade out, and the bee's tap areas are removed in case it
    // was left waiting.
    for (int channel : {13, 14, 15})
        sounds->fadeOutMusic(1, channel, true);
}

}  // namespace verdigrove::level01::scenes
