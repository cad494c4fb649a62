/*
 * Runs the carousel scene from the arrival to the trip back to scene 24. Entry starts the sound
 * beds, takes back card "kolotoc" and hooks two per-frame handlers: partyFrameHandler reacts to
 * timeline labels, arms the crank handle at "r2" and swings a released crank, and
 * enterFrameHandler shows the running-down amount on the film. A press on the handle hooks move
 * and end listeners on MouseManager. Each move runs dragStep, which changes _klikaTurnOn, the film
 * frame and, through setRate, the carousel sound's rate; startTest then starts the carousel once
 * the amount passes FULL_WIND.
 */
#include "verdigrove/level02/scenes/Level02Scene28.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using platform::cat;

namespace {

constexpr const char* RIDERS[] = {"pirko", "houba", "makovice", "vetev", "lampion"};

int whole(double value) {
    return platform::Value(value).toInt();
}

}  // namespace

// Maps the amount onto the film: 0 gives frame 125; with 50 steps, 1800 gives 125 + 25 = 150 and
// 3600 gives 175; with 49 steps, 3600 gives 174.
int Level02Scene28::crankFrame(int turnOn, int steps) {
    return CRANK_FIRST_FRAME + whole(static_cast<double>(turnOn) / FULL_WIND * steps);
}

// Multiplies the bound by 0.8, so a bound of 15 becomes 12 and the next swing turns back sooner.
int Level02Scene28::shrunkMaxMomentum(int maxMomentum) {
    return whole(maxMomentum * 0.8);
}

void Level02Scene28::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    auto manager = sounds();
    manager->playMusic("scene28podklad_prijdou", 3, 0, 0);
    delayedCall(7, &Level02Scene28::fadeOutArrivalBed);
    manager->fadeInMusic(9, "scene28podklad_nez_roztoci_kolotoc", 4, 1000, false, 0, 1);
    disableMouse(clip<platform::Sprite>("foreground"));
    sceneRecord(28)["visited"] = true;
    // The card is taken back on every entry and given again only by startTest, so it is held again
    // only after the carousel has been started in this visit.
    core::CardAward::takeBack("kolotoc");
    movie().play();
    _kolotocSoundManager = std::make_shared<Scene28SoundManager>();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene28::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level02Scene28::enterFrameHandler);
}

void Level02Scene28::fadeOutArrivalBed() {
    sounds()->fadeOutMusic(4, 3, true);
}

void Level02Scene28::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("naskoceniSound")) {
            sounds()->playSound("scene28naskoceni_do_kolotoce1", 9);
        } else if (atLabel("r2")) {
            // At "r2" the film and every carousel part stop and the handle becomes pressable;
            // winding starts from here.
            aDown("klika.handle", &Level02Scene28::klikaDownHandler);
            movie().stop();
            clip("kolotoc")->stop();
            for (const char* part : {"kruh", "lano", "lano2"})
                clip(cat("kolotoc.", part))->stop();
            for (const char* rider : RIDERS)
                clip(cat("kolotoc.", rider))->stop();
        } else if (atLabel("prichod")) {
            sounds()->playSound("_prichod", 8);
        } else if (currentFrame() == 183) {
            if (auto pout = findClip<platform::Sprite>("pout1")) disableMouse(pout);
        } else if (atLabel("trumpetistaEnd")) {
            levelAs()->changeScene(24, 0, true, true, 10000);
        }
    }
    // The free swing runs only while the handle is not held; before the first release, momentum
    // and its bound are both 0, so the crank keeps still.
    if (auto crank = findClip("klika"); crank && !_klikaMove) freeCrankStep(*crank);
    if (auto pout = findClip("pout1"); pout && pout->currentFrame() == 33) pout->stop();
    if (auto pout = findClip("pout2"); pout && pout->currentFrame() == 29) pout->stop();
    if (auto ring = findClip("kolotoc.kruh"); ring && ring->currentFrame() == 100) ring->stop();
    sceneFrameHandler(&event);
}

// The released crank swings round its rest angle, the bound of its speed shrinking each time the
// speed passes 0; until the carousel runs, the wound-up amount runs down.
void Level02Scene28::freeCrankStep(platform::MovieClip& crank) {
    // Before the carousel starts, the amount drops by 30 per frame and is floored at 0, so 900 is
    // gone after 30 frames; setRate keeps the sound in step.
    if (_klikaTurnOn > 0 && !_kolotocTurnedOn) {
        _klikaTurnOn = std::max(0, _klikaTurnOn - RUN_DOWN);
        setRate();
    }
    crank.setRotation(crank.rotation() + _klikaMomentum);
    if (crank.rotation() > 0) {
        if (_klikaMomentum > -_klikaMaxMomentum) --_klikaMomentum;
    } else {
        if (_klikaMomentum < _klikaMaxMomentum) ++_klikaMomentum;
    }
    _klikaMomentum = std::clamp(_klikaMomentum, -MAX_MOMENTUM, MAX_MOMENTUM);
    // Each time the speed reaches 0 the bound shrinks, e.g. from 15 to 12.
    if (_klikaMomentum == 0) _klikaMaxMomentum = shrunkMaxMomentum(_klikaMaxMomentum);
}

void Level02Scene28::enterFrameHandler(platform::Event&) {
    if (_klikaMove || !findClip("klika") || _klikaTurnOn <= 0 || _kolotocTurnedOn) return;
    movie().gotoAndStop(crankFrame(_klikaTurnOn, 49));
}

void Level02Scene28::klikaDownHandler() {
    _klikaMove = true;
    // A press and release without a move must not swing the crank from an older drag's angle.
    _lastKlikaRotation = whole(clip("klika")->rotation());
    auto mm = core::MouseManager::instance();
    mm->aMove(platform::callback(this, &Level02Scene28::klikaMoveHandler));
    mm->aEnd(platform::callback(this, &Level02Scene28::klikaUpHandler));
    allowMenu(false);
}

void Level02Scene28::klikaMoveHandler() {
    std::optional<int> frame;
    bool tweenRunning = false;
    // An error inside a step is logged and does not escape the mouse handler; if the frame had
    // already been computed, the film still goes there.
    try {
        dragStep(frame, tweenRunning);
    } catch (const std::exception& e) {
        pellvar::utils::Console::getInstance()->write(cat("klikaMoveHandler error: ", e.what()));
        if (frame) movie().gotoAndStop(*frame);
    }
    if (tweenRunning) return;
    startTest();
}

void Level02Scene28::dragStep(std::optional<int>& frame, bool& tweenRunning) {
    auto crank = clip("klika");
    _lastKlikaRotation = whole(crank->rotation());
    const int a = whole(core::MouseManager::getRotationFromTarget(crank, 0, 0));
    crank->setRotation(a - 90);
    const int r = whole(crank->rotation());
    const int last = _lastKlikaRotation;
    auto manager = sounds();
    // A step is forward when the angle grew by less than half a turn. Last 10 and r 40 add 30 to
    // the amount; r equal to last counts as forward and adds 0; a smaller angle takes the backward
    // branch.
    if (r >= last && std::abs(r - last) < 180) {
        _klikaTurnOn = whole(_klikaTurnOn + (r - last));
        setRate();
        if (manager->hasChannel(COMPLAINT_CHANNEL)) manager->fadeOutMusic(0.3, COMPLAINT_CHANNEL, true);
        // The first forward step at "r2" tweens the film over 10 frames to "r2end"; steps taken
        // while that tween runs change the amount but not the frame.
        if (currentFrame() == labelFrame("r2"))
            tweenTo(_movie, 10, platform::TweenVars().frame(labelFrame("r2end")).useFrames(true));
        if (platform::TweenMax::isTweening(_movie)) {
            tweenRunning = true;
            return;
        }
        frame = crankFrame(_klikaTurnOn, 50);
        movie().gotoAndStop(*frame);
        return;
    }
    // Backward: the amount drops by 10 and is floored at 0, so 25 becomes 15, and the film shows
    // the new amount.
    _klikaTurnOn = std::max(0, _klikaTurnOn - BACKWARD_STEP);
    setRate();
    frame = crankFrame(_klikaTurnOn, 49);
    movie().gotoAndStop(*frame);
    // The complaint starts only when its channel is silent, so a run of backward steps plays it
    // once.
    if (!manager->hasChannel(COMPLAINT_CHANNEL)) {
        manager->playSound("scene28kolotoc_spatne", COMPLAINT_CHANNEL, 1000);
        manager->setVolume(COMPLAINT_CHANNEL, 5);
    }
}

void Level02Scene28::startTest() {
    if (_klikaTurnOn <= FULL_WIND) return;
    _klikaMove = false;
    // The crank is let go with the last step's change as its momentum and a full bound of 15; with
    // _kolotocTurnedOn set, freeCrankStep no longer runs the amount down, and the handle is
    // disarmed.
    _klikaMomentum = whole(clip("klika")->rotation() - _lastKlikaRotation);
    _klikaMaxMomentum = MAX_MOMENTUM;
    _kolotocTurnedOn = true;
    rDown("klika.handle", platform::callback(this, &Level02Scene28::klikaDownHandler));
    releaseMoveAndEnd();
    clip("kolotoc")->play();
    for (const char* part : {"kruh", "lano", "lano2"})
        clip(cat("kolotoc.", part))->play();
    aClick("button", &Level02Scene28::buttonHandler);
    sounds()->fadeOutMusic(4, 4, true);
    allowMenu(true);
    movie().gotoAndStop(labelFrame("pout"));
    awardCard("kolotoc");
}

void Level02Scene28::klikaUpHandler() {
    _klikaMove = false;
    // As in startTest, the release swing starts with the last drag step's change and a full bound;
    // freeCrankStep then runs the amount down.
    _klikaMomentum = whole(clip("klika")->rotation() - _lastKlikaRotation);
    _klikaMaxMomentum = MAX_MOMENTUM;
    releaseMoveAndEnd();
    allowMenu(true);
    auto manager = sounds();
    if (manager->hasChannel(COMPLAINT_CHANNEL)) manager->fadeOutMusic(0.3, COMPLAINT_CHANNEL, true);
}

void Level02Scene28::releaseMoveAndEnd() {
    auto mm = core::MouseManager::instance();
    mm->rMove(platform::callback(this, &Level02Scene28::klikaMoveHandler));
    mm->rEnd(platform::callback(this, &Level02Scene28::klikaUpHandler));
}

void Level02Scene28::setRate() {
    // The rate is the wound share: 1800 gives 0.5, and the step that starts the carousel can take
    // it slightly above 1.
    if (_kolotocSoundManager) _kolotocSoundManager->setRate(static_cast<double>(_klikaTurnOn) / FULL_WIND);
}

void Level02Scene28::buttonHandler() {
    rClick("button", &Level02Scene28::buttonHandler);
    for (const char* rider : RIDERS)
        clip(cat("kolotoc.", rider))->gotoAndStop(2);
    auto manager = sounds();
    manager->playSound("_zmizeni", 8);
    manager->playSound("kratka_frkacka", 9);
    movie().gotoAndPlay(labelFrame("trumpetistaStart"));
}

void Level02Scene28::removeListeners() {
    // Undoes every listener that the entry and the handlers may have armed, whatever stage the
    // player left at, and fades out channels 3, 4, 9 and 10.
    LevelScene::removeListeners();
    rClick("button", &Level02Scene28::buttonHandler);
    rDown("klika.handle", platform::callback(this, &Level02Scene28::klikaDownHandler));
    if (_kolotocSoundManager) _kolotocSoundManager->exitSceneHandler();
    releaseMoveAndEnd();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene28::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level02Scene28::enterFrameHandler);
    auto manager = sounds();
    for (int channel : {3, 4, 9, 10})
        manager->fadeOutMusic(1, channel, true);
    allowMenu(true);
}

}  // namespace verdigrove::level02::scenes
