/*
 * Runs scene 9, the mayfly glade. On entry it hands the scene's leaves and hair strands to their
 * managers, plays the arrival walk when the party is travelling, and shows either the unhatched
 * first mayfly or, once its hatch is recorded, the swarm of fourteen. The SWARM table drives every
 * per-mayfly step: arming its button, parking it on a return visit and stopping its animation in
 * the frame handler. handlerOf maps a mayfly number back to its member handler. One-time mayflies
 * store their key in scene 9's record, so a later visit restores them at their end frame.
 */
#include "verdigrove/level01/scenes/Level01Scene09.h"

#include <memory>
#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;

namespace {

// Writes a progress line to the shared console; enterSceneHandler uses it to mark each setup step.
void log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Tap mayflies answer a click, Over and Repeat ones a finger passing over. Tap and Over mayflies
// play once and are recorded, while Repeat ones replay each time they are back on frame 1.
enum class Kind { Tap, Over, Repeat };

// The swarm in the order the scene goes through it: how each mayfly is set off and where its
// animation ends (one-time: stopped there for good; repeatable: back to frame 1 from there).
struct Mayfly {
    int number;
    Kind kind;
    int endFrame;
};

// The first mayfly rests here after hatching: sceneFrameHandler stops it on this frame, and a
// return visit parks it here hidden.
constexpr int HATCHED_FRAME = 293;
// This is the shared end frame of every repeatable mayfly; reaching it sends the clip back to
// frame 1.
constexpr int REPEAT_END = 23;

constexpr Mayfly SWARM[] = {{2, Kind::Tap, 185},
                            {3, Kind::Over, 52},
                            {4, Kind::Repeat, REPEAT_END},
                            {5, Kind::Tap, 235},
                            {6, Kind::Repeat, REPEAT_END},
                            {7, Kind::Repeat, REPEAT_END},
                            {8, Kind::Repeat, REPEAT_END},
                            {9, Kind::Repeat, REPEAT_END},
                            {10, Kind::Over, 31},
                            {11, Kind::Over, 26},
                            {12, Kind::Over, 38},
                            {13, Kind::Repeat, REPEAT_END},
                            {14, Kind::Repeat, REPEAT_END},
                            {15, Kind::Tap, 93}};

// A linear lookup by mayfly number; a number not in SWARM gets the first entry, mayfly 2.
const Mayfly& mayflyOf(int number) {
    for (const auto& mayfly : SWARM) {
        if (mayfly.number == number) return mayfly;
    }
    return SWARM[0];
}

// Clip, button and record-key names follow one pattern. For example, mayfly 7 is clip jepice7,
// button jepice7Button and key jepice7Clicked.
std::string mayflyName(int number) {
    return cat("jepice", number);
}
std::string buttonName(int number) {
    return cat("jepice", number, "Button");
}
std::string keyName(int number) {
    return cat("jepice", number, "Clicked");
}

}  // namespace

// Tap numbers map to click handlers and the others to over handlers, matching SWARM; any number
// outside 2 to 14 falls to mayfly 15's handler. Adding and removing a listener both go through
// here, so each pair names the same member.
Level01Scene09::Handler Level01Scene09::handlerOf(int mayfly) {
    switch (mayfly) {
        case 2:
            return &Level01Scene09::jepice2ClickHandler;
        case 3:
            return &Level01Scene09::jepice3OverHandler;
        case 4:
            return &Level01Scene09::jepice4OverHandler;
        case 5:
            return &Level01Scene09::jepice5ClickHandler;
        case 6:
            return &Level01Scene09::jepice6OverHandler;
        case 7:
            return &Level01Scene09::jepice7OverHandler;
        case 8:
            return &Level01Scene09::jepice8OverHandler;
        case 9:
            return &Level01Scene09::jepice9OverHandler;
        case 10:
            return &Level01Scene09::jepice10OverHandler;
        case 11:
            return &Level01Scene09::jepice11OverHandler;
        case 12:
            return &Level01Scene09::jepice12OverHandler;
        case 13:
            return &Level01Scene09::jepice13OverHandler;
        case 14:
            return &Level01Scene09::jepice14OverHandler;
        default:
            return &Level01Scene09::jepice15ClickHandler;
    }
}

Level01Scene09::Level01Scene09() = default;

void Level01Scene09::enterSceneHandler(bool moveToNextFrame) {
    // The base handler runs first; when it only moves to the next frame, none of the scene setup
    // below is redone.
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    log("disableGraphics");
    disableGraphics({findChild("vetev.bunky")});
    log("leaves");
    std::vector<std::shared_ptr<MovieClip>> leaves;
    // Collects clips leaf01 to leaf08 for the leaf manager, and below, ch1 to ch17 for the strand
    // manager.
    for (int i = 1; i <= 8; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    log("chloupky");
    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 17; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);
    disableMouse(clip<platform::Sprite>("vetev"));

    // Arriving from scene 10 plays the walk-in with its footstep sound on channel 3. A previous
    // scene of 9 jumps straight to the walk-in's end label, which partyFrameHandler turns into
    // fEnter. The frame listener is added only while the party travels.
    const auto& record = sceneRecord();
    if (record["partyTraveling"].toBoolean()) {
        const int previous = record["previousSceneId"].toInt();
        if (previous == 10) {
            gotoF("09-z-10-do-09", true);
            Level01SoundManager::instance()->chozeni(3, 39);
        } else if (previous == 9) {
            gotoF("09-z-10-do-09end", true);
        }
        listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene09::partyFrameHandler);
    }

    log("firstJepiceClicked");
    auto first = clip("jepice");
    // When the hatch is already recorded, the tap button and first mayfly are hidden, the mayfly
    // is parked on its hatched frame, and the swarm is shown and armed.
    if (sceneRecord(9)["firstJepiceClicked"].toBoolean()) {
        clip<platform::Sprite>("jepiceButton")->setVisible(false);
        first->gotoAndStop(HATCHED_FRAME);
        first->setVisible(false);
        enterOtherJepice();
    } else {
        // While the lantern call from scene 3 is on, the first mayfly can't be tapped; it still
        // shows on frame 1, with the crowd and the swarm hidden.
        if (!sceneRecord(3)["panLampionCalling"].toBoolean())
            aClick("jepiceButton", &Level01Scene09::jepiceButtonHandler);
        first->gotoAndStop(1);
        auto crowd = clip("jepiceDav");
        crowd->setVisible(false);
        crowd->stop();
        invisibleOtherJepice();
    }
    log("enterMusicHandler");
    enterMusicHandler();
}

void Level01Scene09::enterMusicHandler() {
    auto sounds = Level01SoundManager::instance();
    // Celebration music takes over and this scene adds none. The lantern-call tracks start on
    // channels 4 and 5 only when those are free, so arriving from a scene already playing them
    // doesn't restart them.
    if (sounds->oslavaMusic) return;
    if (sceneRecord(3)["panLampionCalling"].toBoolean()) {
        if (!sounds->hasChannel(4)) sounds->playMusic("scene03podklad", 4, 1000);
        if (!sounds->hasChannel(5)) sounds->playMusic("scene03kytaranaprichod", 5, 0);
    } else if (sceneRecord()["partyTraveling"].toBoolean()) {
        sounds->loopMusic(false);
    }
    // A hatched swarm gets its full track on channel 15 and the fly sound faded in on channel 14;
    // removeListeners fades both out.
    if (sceneRecord(9)["firstJepiceClicked"].toBoolean()) {
        sounds->setLoopedMusic(false);
        sounds->playSound("scene09jepice_plna_verze", 15, 100000, 0);
        sounds->fadeInSound(4, "09muska_poletuje", 14, 100000, false, 1);
    }
}

void Level01Scene09::partyFrameHandler(platform::Event& event) {
    // Label checks run only on frames where frameStep moved the movie. Reaching the walk-out end
    // copies a hatch made this visit into the record and changes to scene 10, returning before
    // sceneFrameHandler.
    if (frameStep()) {
        if (atLabel("09-z-10-do-09end")) {
            fEnter();
        } else if (atLabel("09-z-09-do-10end")) {
            if (firstJepiceClicked) sceneRecord(9)["firstJepiceClicked"] = true;
            levelAs()->changeScene(10, 0, true, true, 10000);
            return;
        }
    }
    sceneFrameHandler(&event);
}

void Level01Scene09::sceneFrameHandler(platform::Event* event) {
    auto first = clip("jepice");
    // On every frame the first mayfly and each swarm mayfly are checked against their end frames.
    // For example, mayfly 4 (Repeat) reaching frame 23 goes back to frame 1 and waits, while
    // mayfly 10 (Over) reaching 31 stops there.
    if (first->currentFrame() == HATCHED_FRAME) first->stop();
    for (const auto& mayfly : SWARM) {
        auto fly = clip(mayflyName(mayfly.number));
        if (fly->currentFrame() != mayfly.endFrame) continue;
        if (mayfly.kind == Kind::Repeat) {
            fly->gotoAndStop(1);
        } else {
            fly->stop();
        }
    }
    LevelScene::sceneFrameHandler(event);
}

void Level01Scene09::fEnter() {
    // The movie halts at the arrival end, and button10, the only exit, is armed; the end handler
    // hides the travel buttons.
    movie().stop();
    initializeTravelButtons({clip<platform::Sprite>("button10")}, true);
    setTravelButtonsAllowed(true);
    aClick("button10", &Level01Scene09::button10ClickHandler, 0);
    aEnd(&Level01Scene09::hideTravelButtons);
}

void Level01Scene09::button10ClickHandler() {
    // The button's own listener comes off first, so a second tap can't restart the walk-out. The
    // level's buttons are then blocked while the walk to scene 10 plays.
    rClick("button10", &Level01Scene09::button10ClickHandler, true);
    gotoF("09-z-09-do-10", true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button10"));
    rEnd(&Level01Scene09::hideTravelButtons);
    auto level = levelAs();
    level->blockButtons();
    level->timerWakeUp(true, 10000);
    Level01SoundManager::instance()->chozeni(0, 0);
}

void Level01Scene09::jepiceButtonHandler() {
    firstJepiceClicked = true;
    // Recorded and saved at once: a visit left through the menu (or by loading a save) keeps its
    // hatch, as a walk-out through the exit does.
    sceneRecord(9)["firstJepiceClicked"] = true;
    core::DataSaver::instance()->saveAutoSlot();
    // The tap fires once. The first mayfly plays its hatch from frame 2 until sceneFrameHandler
    // stops it on HATCHED_FRAME, with the hatch sound on channel 8 and the voices on 9 at 0.8
    // volume.
    rClick("jepiceButton", &Level01Scene09::jepiceButtonHandler, true);
    clip("jepice")->gotoAndPlay(2);
    auto sounds = Level01SoundManager::instance();
    sounds->playSound("09vylihnuti_musky", 8, 0, 0);
    sounds->playSound("scene09jepice_hlasy", 9, 10000, 0);
    sounds->setVolume(9, 0.8);
    // The fly-out sound on channel 7 starts 1.2 later, through vyletiJepiceSound.
    delayedCall(1.2, &Level01Scene09::vyletiJepiceSound);
}

void Level01Scene09::vyletiJepiceSound() {
    Level01SoundManager::instance()->playSound("09vyleti_jepice_nahore", 7, 0, 0);
}

void Level01Scene09::enterOtherJepice() {
    log("enterOtherJepice");
    // The card jepice is given only while level 0's jepice count is zero, so later visits don't
    // give it again.
    if (core::WorldModel::instance()->levels.at(0)["jepice"].toNumber() == 0) awardCard("jepice");
    // All fourteen are stopped and shown first; the second pass then restores or arms each one.
    for (const auto& mayfly : SWARM) {
        auto fly = clip(mayflyName(mayfly.number));
        fly->stop();
        fly->setVisible(true);
    }
    const auto& state = sceneRecord(9);
    for (const auto& mayfly : SWARM) {
        // A recorded one-time mayfly is parked on its end frame and left unarmed; for example,
        // jepice3Clicked true puts mayfly 3 on frame 52. Repeat mayflies ignore the record and are
        // always armed, Tap ones by click and the rest by finger-over.
        if (mayfly.kind != Kind::Repeat && state[keyName(mayfly.number)].toBoolean()) {
            clip(mayflyName(mayfly.number))->gotoAndStop(mayfly.endFrame);
        } else if (mayfly.kind == Kind::Tap) {
            aClick(buttonName(mayfly.number), handlerOf(mayfly.number));
        } else {
            aOver(buttonName(mayfly.number), handlerOf(mayfly.number));
        }
    }
    log("enterOtherJepice AFTER");
}

void Level01Scene09::invisibleOtherJepice() {
    log("invisibleOtherJepice");
    // Hides every swarm mayfly and its button, so none can be reached before the hatch.
    for (const auto& mayfly : SWARM) {
        auto fly = clip(mayflyName(mayfly.number));
        fly->stop();
        fly->setVisible(false);
        clip<platform::Sprite>(buttonName(mayfly.number))->setVisible(false);
    }
    log("invisibleOtherJepice AFTER");
}

// Records the mayfly's key, removes its listener the same way it was added, and plays it from
// frame 2. sceneFrameHandler then stops it on its end frame, and enterOtherJepice restores it
// there on the next visit.
void Level01Scene09::oneTime(int number) {
    const auto& mayfly = mayflyOf(number);
    sceneRecord(9)[keyName(number)] = true;
    if (mayfly.kind == Kind::Tap) {
        rClick(buttonName(number), handlerOf(number), true);
    } else {
        rOver(buttonName(number), platform::callback(this, handlerOf(number)));
    }
    clip(mayflyName(number))->gotoAndPlay(2);
}

void Level01Scene09::repeatable(int number) {
    auto fly = clip(mayflyName(number));
    // Only a mayfly resting on frame 1 restarts, so passing over one mid-flight does nothing.
    if (fly->currentFrame() == 1) fly->gotoAndPlay(2);
}

// Each handler only forwards its number, to oneTime or repeatable according to that mayfly's kind
// in SWARM.
void Level01Scene09::jepice2ClickHandler() {
    oneTime(2);
}
void Level01Scene09::jepice5ClickHandler() {
    oneTime(5);
}
void Level01Scene09::jepice15ClickHandler() {
    oneTime(15);
}
void Level01Scene09::jepice3OverHandler() {
    oneTime(3);
}
void Level01Scene09::jepice10OverHandler() {
    oneTime(10);
}
void Level01Scene09::jepice11OverHandler() {
    oneTime(11);
}
void Level01Scene09::jepice12OverHandler() {
    oneTime(12);
}
void Level01Scene09::jepice4OverHandler() {
    repeatable(4);
}
void Level01Scene09::jepice6OverHandler() {
    repeatable(6);
}
void Level01Scene09::jepice7OverHandler() {
    repeatable(7);
}
void Level01Scene09::jepice8OverHandler() {
    repeatable(8);
}
void Level01Scene09::jepice9OverHandler() {
    repeatable(9);
}
void Level01Scene09::jepice13OverHandler() {
    repeatable(13);
}
void Level01Scene09::jepice14OverHandler() {
    repeatable(14);
}

void Level01Scene09::removeListeners() {
    // Each mayfly listener is removed with the same kind test used to add it. After that the
    // strand manager is destroyed, the swarm track fades out over 3, and channels 14 and 7 fade
    // out over 0.5.
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene09::partyFrameHandler);
    rClick("button10", &Level01Scene09::button10ClickHandler, true);
    for (const auto& mayfly : SWARM) {
        if (mayfly.kind == Kind::Tap) {
            rClick(buttonName(mayfly.number), handlerOf(mayfly.number), true);
        } else {
            rOver(buttonName(mayfly.number), platform::callback(this, handlerOf(mayfly.number)));
        }
    }
    ChloupkyManager::instance()->destroy();
    auto sounds = Level01SoundManager::instance();
    sounds->fadeOutMusic(3, 15, true);
    sounds->fadeOutMusic(0.5, 14, true);
    sounds->fadeOutMusic(0.5, 7, true);
}

}  // namespace verdigrove::level01::scenes
