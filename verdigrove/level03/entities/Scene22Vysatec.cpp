/*
 * Runs scene 22's hanging creature, which is pulled by touch. A press on "button" registers move
 * and end handlers and stores the start point; each move maps the horizontal offset to a "telo"
 * frame and the vertical one to a pose of the main clip, and a long pull down slides the beetle
 * "plasickaEnter" onto the edge. The release slides or plays back to rest. A pop from Scene22Snek
 * arrives through snekHandler: it can end a pull and play one of three shakes, chosen by scale and
 * by record 22's "plasickaOnEdge", "plasickaDown" and "vysatec". The third shake drops the beetle
 * and awards a card. Exits and the snail's blower are switched together through setExits and
 * setBlowerShown.
 */
#include "verdigrove/level03/entities/Scene22Vysatec.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene22Snek.h"
#include "verdigrove/level03/scenes/Level03Scene22.h"

namespace verdigrove::level03::entities {

using core::MouseManager;

namespace {

constexpr double VYSATEC_SLIDE_SECONDS = 0.5;
constexpr double VYSATEC_SETTLE_SECONDS = 0.3;

void vysatecWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

std::shared_ptr<Level03SoundManager> vysatecSounds() {
    return Level03SoundManager::instance();
}

// One frame forward, from the last back to the first; the clip stays stopped there.
void vysatecStep(platform::MovieClip& clip) {
    // Example: with 10 frames, frame 10 goes to 1 and frame 4 to 5.
    const int next = clip.currentFrame() < clip.totalFrames() ? clip.currentFrame() + 1 : 1;
    clip.gotoAndStop(next);
}

}  // namespace

int Scene22Vysatec::teloFrameFor(double dx) {
    // A third of the horizontal offset is added to TELO_REST, truncated toward zero and clamped to
    // 1..TELO_LAST; dx 30 gives TELO_REST + 10.
    return std::clamp(int(std::trunc(dx / 3 + TELO_REST)), 1, TELO_LAST);
}

int Scene22Vysatec::poseFor(double dy) {
    // Half the vertical offset, truncated: dy 10 gives 5, dy 3 gives 1 and so POSE_FIRST, and any
    // upward pull gives POSE_FIRST; larger values are capped at POSE_LAST.
    const int m = int(std::trunc(dy * 0.5));
    if (m <= 1) return POSE_FIRST;
    return std::min(m, POSE_LAST);
}

std::shared_ptr<scenes::Level03Scene22> Scene22Vysatec::owner() const {
    return sceneAs<scenes::Level03Scene22>();
}

// A reference into the model, so assignments through it persist.
platform::Value& Scene22Vysatec::record() const {
    return model()->scenes.at(22);
}

int Scene22Vysatec::snailState() const {
    return model()->scenes.at(23)["snekState"].toInt();
}

void Scene22Vysatec::setExits(bool allowed) {
    auto scene = owner();
    scene->setTravelButtonsAllowed(allowed);
    // Both are set because the snail's outHandler re-enables travel only while isTravelAllowed is
    // true.
    scene->isTravelAllowed = allowed;
}

void Scene22Vysatec::setBlowerShown(bool shown) {
    // The blower is toggled only once the snail has arrived (state 3) and the scene has one.
    if (snailState() != 3) return;
    auto snail = owner()->snek();
    if (!snail) return;
    if (shown)
        snail->addButton();
    else
        snail->removeButton();
}

// Failures in the body are logged with the prefix instead of leaving the handler: a
// platform::Error is caught first and logged with its stack trace, any other std::exception with
// what().
void Scene22Vysatec::guarded(const char* prefix, void (Scene22Vysatec::*body)()) {
    try {
        (this->*body)();
    } catch (const platform::Error& error) {
        vysatecWrite(platform::cat(prefix, error.getStackTrace()));
    } catch (const std::exception& error) {
        vysatecWrite(platform::cat(prefix, error.what()));
    }
}

void Scene22Vysatec::enterSceneHandler() {
    setMovie(sceneClip("vysatec"));
}

void Scene22Vysatec::movieSetHandler() {
    moveFrame = 1;
    teloFrame = TELO_REST;
    clipRef().stop();
    auto telo = findClip("telo");
    auto hlava = findClip("hlava");
    auto idle = findClip("idle");
    if (telo) telo->gotoAndStop(TELO_REST);
    if (hlava) hlava->gotoAndStop(HLAVA_REST);
    // The idle loop starts at 150 or 50 with even odds.
    if (idle) idle->gotoAndPlay(platform::Random::random() <= 0.5 ? 150 : 50);
    // At rest only the idle clip shows; telo and hlava are hidden.
    showBody(false);
    lastTeloFrame = TELO_REST;
    // The beetle is restored from the record: on the edge it stands at PLASICKA_EDGE, once down it
    // is hidden, and otherwise it is stopped where it is.
    if (auto beetle = findClip("plasickaEnter")) {
        if (record()["plasickaOnEdge"].toBoolean()) {
            beetle->gotoAndStop(PLASICKA_EDGE);
        } else if (record()["plasickaDown"].toBoolean()) {
            beetle->stop();
            beetle->setVisible(false);
        } else {
            beetle->stop();
        }
    }
    armButton();
    movieFrameExecute = true;
    enterFrameExecute = true;
}

void Scene22Vysatec::armButton() {
    // Removed again on each press and each shake, and restored by release and by the shake end
    // labels.
    aDown("button", &Scene22Vysatec::buttonDownHandler, 1);
}

void Scene22Vysatec::showBody(bool shown) {
    if (auto telo = findClip("telo")) telo->setVisible(shown);
    if (auto hlava = findClip("hlava")) hlava->setVisible(shown);
    if (auto idle = findClip("idle")) idle->setVisible(!shown);
}

void Scene22Vysatec::stopListening() {
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene22Vysatec::mouseMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene22Vysatec::mouseUpHandler));
}

void Scene22Vysatec::buttonDownHandler() {
    // The press registration is dropped while the pull lasts.
    rDown("button");
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Scene22Vysatec::mouseMoveHandler));
    mouse->aEnd(platform::callback(this, &Scene22Vysatec::mouseUpHandler));
    // The start point is truncated to whole pixels; moves are measured from it.
    startDragX = int(std::trunc(MouseManager::mMouseX));
    startDragY = int(std::trunc(MouseManager::mMouseY));
    isDragging = true;
    showBody(true);
    // Running slide and settle tweens are killed so they don't fight the new pull.
    platform::TweenMax::killTweensOf(_movie);
    if (auto telo = findClip("telo")) platform::TweenMax::killTweensOf(telo);
    if (auto idle = findClip("idle")) platform::TweenMax::killTweensOf(idle);
    setExits(false);
    setBlowerShown(false);
}

void Scene22Vysatec::mouseMoveHandler() {
    guarded("move error:", &Scene22Vysatec::pull);
}

void Scene22Vysatec::pull() {
    vysatecWrite("mouseMoveHandler");
    auto telo = findClip("telo");
    if (!telo) return;
    teloFrame = teloFrameFor(MouseManager::mMouseX - startDragX);
    telo->gotoAndStop(teloFrame);
    const double dy = MouseManager::mMouseY - startDragY;
    // Only one pull beyond POSE_LAST while the beetle is neither down nor on the edge starts its
    // slide; the flag goes into the record at once, so later pulls don't repeat it.
    if (int(std::trunc(dy * 0.5)) > POSE_LAST && !record()["plasickaDown"].toBoolean() &&
        !record()["plasickaOnEdge"].toBoolean()) {
        record()["plasickaOnEdge"] = true;
        animatePlasicka = true;
        vysatecSounds()->playSound("scene22sjede_a_ukaze_se_na_vetvicce_broucek_troubak", PLASICKA_CHANNEL, 0,
                                   0);
    }
    moveFrame = poseFor(dy);
    clipRef().gotoAndStop(moveFrame);
    vysatecWrite(platform::cat("telo:", teloFrame, " move:", moveFrame));
}

void Scene22Vysatec::mouseUpHandler() {
    vysatecBack();
}

void Scene22Vysatec::vysatecBack() {
    guarded("vback error:", &Scene22Vysatec::release);
}

void Scene22Vysatec::playIdle() {
    if (auto idle = findClip("idle")) idle->play();
}

void Scene22Vysatec::release() {
    // The listeners go and the press is re-armed first, so a new pull can start while the settle
    // tweens run.
    stopListening();
    armButton();
    startDragX = startDragY = 0;
    isDragging = false;
    vysatecWrite("vysatecBack");
    showBody(true);
    auto telo = findClip("telo");
    auto idle = findClip("idle");
    const auto settle = [&] {
        if (telo) tweenTo(telo, VYSATEC_SETTLE_SECONDS, platform::TweenVars().frame(TELO_REST));
        if (idle) tweenTo(idle, VYSATEC_SETTLE_SECONDS, platform::TweenVars().frame(TELO_REST));
    };
    // Poses up to SLIDE_LAST_POSE slide back to frame 1 over 0.5 s and then restart the idle; a
    // later pose before "release" jumps there with a jerk sound; at "release" or beyond, the main
    // clip is left as it is.
    if (currentFrame() <= SLIDE_LAST_POSE) {
        tweenTo(
            _movie, VYSATEC_SLIDE_SECONDS,
            platform::TweenVars().frame(1).onComplete(platform::callback(this, &Scene22Vysatec::playIdle)));
        settle();
    } else if (currentFrame() < labelFrame("release")) {
        clipRef().gotoAndPlay(labelFrame("release"));
        settle();
        vysatecSounds()->playSound("scene22mensi_cuknuti_netopyra", SHAKE_CHANNEL, 0, 0);
    }
    const int snail = snailState();
    // While the snail is still arriving (1 or 2), exits and the blower stay off.
    if (snail == 1 || snail == 2) {
        vysatecWrite("snekstate 1-2");
        return;
    }
    setExits(true);
    setBlowerShown(true);
}

void Scene22Vysatec::vysatecBack2() {
    guarded("vback2 error:", &Scene22Vysatec::endPullByBubble);
}

void Scene22Vysatec::endPullByBubble() {
    // Unlike release, the press stays unregistered and the exits stay off; the shake that follows
    // restores both at its end label. telo and idle snap to rest instead of tweening.
    stopListening();
    rDown("button");
    isDragging = false;
    startDragX = startDragY = 0;
    vysatecWrite("vysatecBack2");
    if (auto telo = findClip("telo")) telo->gotoAndStop(TELO_REST);
    if (auto idle = findClip("idle")) idle->gotoAndStop(TELO_REST);
    setBlowerShown(true);
}

void Scene22Vysatec::cry(const std::string& first, const std::string& second) {
    // Even odds for either sound.
    vysatecSounds()->playSound(platform::Random::random() > 0.5 ? first : second, CRY_CHANNEL, 0, 0);
}

void Scene22Vysatec::shake(const std::string& label, const std::string& sound) {
    // showBody(false) shows idle, so idle is hidden again right after; all three parts are hidden
    // for the shake.
    showBody(false);
    if (auto idle = findClip("idle")) idle->setVisible(false);
    if (auto telo = findClip("telo"))
        tweenTo(telo, VYSATEC_SETTLE_SECONDS, platform::TweenVars().frame(TELO_REST));
    if (auto idle = findClip("idle"))
        tweenTo(idle, VYSATEC_SETTLE_SECONDS, platform::TweenVars().frame(TELO_REST));
    // isAnimating blocks further pops and keeps enterFrameHandler from showing the body until an
    // end label clears it.
    isAnimating = true;
    clipRef().gotoAndPlay(labelFrame(label));
    rDown("button");
    vysatecSounds()->playSound(sound, SHAKE_CHANNEL, 0, 0);
}

// The position arguments are unused; only the scale decides.
void Scene22Vysatec::snekHandler(int, int, double scale) {
    if (isAnimating) return;
    // A big enough pop during a pull ends the pull first, even when no shake follows.
    if (scale > SMALL_SHAKE_SCALE && isDragging) vysatecBack2();
    // Past the third shake's label, no shake starts.
    if (currentFrame() > labelFrame("vysatec-vybuch03")) return;
    if (scale > SMALL_SHAKE_SCALE && scale < BIG_SHAKE_SCALE) {
        shake("vysatec-vybuch01", "scene22cuknuti_netopyra");
        cry("22vysatec_ulek1", "22vysatec_ulek2");
        setExits(false);
        return;
    }
    // Any scale below BIG_SHAKE_SCALE that didn't shake above ends here.
    if (scale < BIG_SHAKE_SCALE) return;
    setExits(false);
    auto& state = record();
    const bool down = state["plasickaDown"].toBoolean();
    const int shaken = state["vysatec"].toInt();
    // The first big pop with the beetle up sets "vysatec" to 1. Once the beetle is on the edge and
    // "vysatec" is 1, a big pop plays the third shake, whose label handler drops the beetle; every
    // other big pop repeats the second shake.
    if (!down && shaken == 0) {
        shake("vysatec-vybuch02", "scene22cuknuti_netopyra");
        cry("22vysatec_ulek3", "22vysatec_ulek4");
        state["vysatec"] = 1;
    } else if (!down && state["plasickaOnEdge"].toBoolean() && shaken == 1) {
        shake("vysatec-vybuch03", "scene22cuknuti_plus_spadne_broucek");
        cry("22vysatec_ulek3", "22vysatec_ulek4");
    } else {
        shake("vysatec-vybuch02", "scene22cuknuti_netopyra");
        cry("22vysatec_ulek3", "22vysatec_ulek4");
    }
}

void Scene22Vysatec::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            // Frame 1 is reached after a slide back or standAt(1), so head tracking restarts from
            // rest and the idle plays.
            teloFrame = lastTeloFrame = TELO_REST;
            playIdle();
            frameCheck = false;
        } else if (atLabel("zatahaniend")) {
            standAt(1);
        } else if (atLabel("vysatec-vybuch03plasicka")) {
            // The beetle has fallen: the record moves from edge to down, the clip is hidden, the
            // scene is told and the card is awarded. The travel buttons themselves come back at
            // the shake's end label.
            auto& state = record();
            state["plasickaOnEdge"] = false;
            state["plasickaDown"] = true;
            if (auto beetle = findClip("plasickaEnter")) {
                beetle->stop();
                beetle->setVisible(false);
            }
            auto scene = owner();
            scene->plasickaDownHandler();
            awardCard("vysatec");
            scene->isTravelAllowed = true;
        } else if (atLabel("vysatec-vybuch01end") || atLabel("vysatec-vybuch02end") ||
                   atLabel("vysatec-vybuch03end")) {
            // Each shake end clears isAnimating, shows idle, goes back to frame 1, re-arms the
            // press and opens the exits.
            isAnimating = false;
            if (auto idle = findClip("idle")) idle->setVisible(true);
            standAt(1);
            armButton();
            setExits(true);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene22Vysatec::stepHead() {
    auto telo = findClip("telo");
    if (!telo) return;
    // difference is how far telo moved since the last frame, and jerk is how much that speed
    // changed. Example: moves of 0 and then 4 give a jerk of 4; above HLAVA_JERK one of the two
    // wobbles starts, chosen at random.
    const int difference = teloFrame - lastTeloFrame;
    const int jerk = std::abs(lastFrameDifference - difference);
    auto hlava = findClip("hlava");
    if (animateHlava) {
        if (hlava &&
            (hlava->currentFrame() == HLAVA_WOBBLE1_END || hlava->currentFrame() == HLAVA_WOBBLE2_END)) {
            hlava->gotoAndStop(HLAVA_REST);
            animateHlava = false;
        }
    } else if (jerk > HLAVA_JERK && hlava) {
        hlava->gotoAndPlay(platform::Random::random() > 0.5 ? HLAVA_WOBBLE2 : HLAVA_WOBBLE1);
        animateHlava = true;
    }
    lastTeloFrame = teloFrame;
    lastFrameDifference = difference;
}

void Scene22Vysatec::enterFrameHandler(platform::Event* event) {
    if (auto beetle = findClip("plasickaEnter")) {
        if (animatePlasicka) vysatecStep(*beetle);
        // Checked even when no slide is running, so a beetle standing on the edge stays stopped
        // there.
        if (beetle->currentFrame() == PLASICKA_EDGE) {
            beetle->stop();
            animatePlasicka = false;
        }
    }
    if (animateHlava) {
        if (auto hlava = findClip("hlava")) vysatecStep(*hlava);
    }
    // Frame 1 shows only the idle; any other frame shows the body unless a shake is playing.
    if (currentFrame() == 1)
        showBody(false);
    else if (!isAnimating)
        showBody(true);
    stepHead();
    Entity::enterFrameHandler(event);
}

void Scene22Vysatec::removeButtons() {
    // Only the press registration; move and end listeners go in exitSceneHandler.
    rDown("button");
}

void Scene22Vysatec::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    stopListening();
    rDown("button");
    auto sounds = vysatecSounds();
    // The four channels are stopped at once rather than faded.
    for (int channel : {POP_CHANNEL, SHAKE_CHANNEL, PLASICKA_CHANNEL, CRY_CHANNEL})
        sounds->stopChannel(channel);
}

}  // namespace verdigrove::level03::entities
