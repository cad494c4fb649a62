/*
 * Runs the water insects' maze scene, where a finger drags the submarine's eye on its arm to catch
 * the big insect, then a timeline finale yields the artefact. The artefact record's "artefaktVoda"
 * value carries progress across visits: fEnter and ownSetUp read it to restore the scene, while
 * dragBack, artefaktTakeHandler and finaleEnd advance it. isDragging selects what tahaniHandler
 * makes the arm follow. Hovering the insects makes them flinch, and the scene record marks each
 * one once left. partyFrameHandler reacts to the timeline's labels and drives the insect clips
 * every frame.
 */
#include "verdigrove/level05/scenes/Level05Scene40.h"

#include <algorithm>

#include "platform/timeline/MovieClip.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"

namespace verdigrove::level05::scenes {

using platform::cat;
using platform::TweenVars;

namespace {
// The finale's labels on the scene's timeline.
constexpr const char* kInsectsStart = "start";
constexpr const char* kInsectsFinale = "vod14-finale";
constexpr const char* kInsectsFinaleEnd = "vod14-finaleend";
constexpr const char* kInsectsStop = "stop";
}  // namespace

Level05Scene40::Level05Scene40() : Level05MazeScene(SCENE_ID) {}

Level05Scene40::~Level05Scene40() = default;

// Each 50 of reach beyond 600 adds a level, clamped to 1..5. For example, 730 gives int(2.6)+1 =
// 3, 560 gives int(-0.8)+1 = 1, and 850 gives 6, which is clamped to 5.
int Level05Scene40::stretchLevel(double distance) {
    const int level = static_cast<int>((distance - 600) / 50) + 1;
    return std::clamp(level, 1, 5);
}

// Returns a reference, so assigning CAUGHT, TAKEN or DONE to it writes the artefact record
// directly.
platform::Value& Level05Scene40::artefaktVoda() const {
    return sceneRecord(ARTEFACT_RECORD)["artefaktVoda"];
}

// ---- The arm ----

void Level05Scene40::tahaniHandler() {
    // The drag state picks the arm's target. A finger drag follows the pointer, AT_OKO2 follows
    // the gliding eye copy, AT_INSECT follows the insect's marker, and anything else rests at the
    // mouth.
    platform::Point target;
    if (isDragging == AT_FINGER) {
        target = {core::MouseManager::mMouseX, core::MouseManager::mMouseY};
    } else if (isDragging == AT_OKO2 || isDragging == AT_INSECT) {
        auto marker = clip(isDragging == AT_OKO2 ? "oko2" : "plosticePoint");
        target = {marker->x(), marker->y()};
    } else {
        target = mouthPoint(design().mouthOffset);
    }
    const auto pose = placeArm(target);
    auto oko2 = clip("oko2");
    oko2->setX(target.x);
    oko2->setY(target.y);
    // Only a finger drag plays the stretch loop, at the level worked out from the arm's reach.
    if (isDragging != AT_FINGER) return;
    stretchLoop(stretchLevel(pose.distance), STRETCH_CHANNEL);
}

// ---- Entry ----

void Level05Scene40::fEnter() {
    const double voda = artefaktVoda().toNumber();
    // Caught but not yet taken: the timeline waits again at its stop label for the artefact tap.
    if (voda == CAUGHT) {
        gotoF(kInsectsStop, false);
        restoreFinale();
    } else if (voda == TAKEN) {
        movie().gotoAndPlay(labelFrame(kInsectsStop) + 1);
        restoreFinale();
        level05()->animateObjectives("artefakt voda in", 25, 2);
    } else if (towing()) {
        aDown("oko", &Level05Scene40::dragStartHandler);
    }
}

void Level05Scene40::restoreFinale() {
    clip("oko")->setVisible(true);
    for (const char* name : {"oko2", "plosticeVelka", "ponorka"})
        clip(name)->setVisible(false);
    // The arm then follows the insect's marker, as it does after a hit.
    isDragging = AT_INSECT;
    auto telo = clip("ponorka.telo");
    // Tweens still running on the body or the handle are killed first, so none of them can
    // override the settle to BODY_DOWN.
    platform::TweenMax::killTweensOf(telo);
    platform::TweenMax::killTweensOf(clip("tahadlo"));
    tweenTo(telo, SETTLE_TIME, TweenVars().y(BODY_DOWN).ease(platform::Sine::easeOut));
    setTravelButtonsAllowed(false);
}

void Level05Scene40::ownSetUp() {
    for (int n = 1; n <= SMALL_INSECTS; ++n)
        clip(cat("plostice", n))->stop();
    clip("plosticeVelka")->stop();
    // Any nonzero state means the artefact has left the big insect's legs.
    if (artefaktVoda().toNumber() != 0) clip("plosticeVelka.nohy.artefakt")->setVisible(false);
    clip("oko2")->setVisible(false);
    for (int n = 1; n <= SMALL_INSECTS; ++n)
        aOver(cat("plostice", n, ".button"),
              platform::callback(this, &Level05Scene40::plosticeOverHandler, n));
    // Before any catch, the big insect listens on "button". From a catch onward it listens on
    // "button2", which is the one finaleEnd watches.
    const char* big = artefaktVoda().toNumber() == 0 ? "plosticeVelka.button" : "plosticeVelka.button2";
    aOver(big, &Level05Scene40::plosticeVelkaOverHandler);
    for (int n = 1; n <= SMALL_INSECTS; ++n)
        aOut(cat("plostice", n, ".button"), platform::callback(this, &Level05Scene40::plosticeOutHandler, n));
    aOut(big, &Level05Scene40::plosticeVelkaOutHandler);
}

// ---- The insects ----

void Level05Scene40::plosticeOverHandler(int n) {
    // Insects are numbered from 1, so n runs from 1 to SMALL_INSECTS and indexes pOver at n-1.
    pOver[size_t(n - 1)] = OVER;
    clip(cat("plostice", n))->gotoAndPlay(FLINCH);
}

void Level05Scene40::plosticeOutHandler(int n) {
    pOver[size_t(n - 1)] = LEFT;
    // Leaving an insect marks it as seen in the scene record; the card check runs after every such
    // mark.
    sceneRecord(SCENE_ID)[cat("plostice", n)] = 1;
    plosticeCheck();
}

void Level05Scene40::plosticeVelkaOverHandler() {
    pVelkaOver = OVER;
    auto big = clip("plosticeVelka");
    // Frame 1 is the resting clip, which flinches. Later frames replay from BIG_AGAIN, or from
    // BIG_AGAIN_LATE once the clip has reached BIG_LATE.
    const int frame = big->currentFrame();
    if (frame == 1) {
        big->gotoAndPlay(FLINCH);
    } else if (frame < BIG_LATE) {
        big->gotoAndPlay(BIG_AGAIN);
    } else {
        big->gotoAndPlay(BIG_AGAIN_LATE);
    }
}

void Level05Scene40::plosticeVelkaOutHandler() {
    pVelkaOver = LEFT;
}

void Level05Scene40::plosticeCheck() {
    auto& record = sceneRecord(SCENE_ID);
    // The loop runs one past the small insects; that extra key is the big insect's, set only in
    // finaleEnd. A single unseen insect blocks the card.
    for (int n = 1; n <= SMALL_INSECTS + 1; ++n)
        if (record[cat("plostice", n)].toNumber() == 0) return;
    // A card already held is not counted again.
    awardCard("plostice");
}

// Runs every frame. A clip stopped at its hold frame keeps that frame, so it is checked again each
// frame until the pointer has left. At the end frame, a left insect returns to IDLE on frame 1;
// otherwise the loop restarts.
void Level05Scene40::driveInsects() {
    for (int n = 1; n <= SMALL_INSECTS; ++n) {
        auto insect = clip(cat("plostice", n));
        int& state = pOver[size_t(n - 1)];
        const int frame = insect->currentFrame();
        if (frame == SMALL_HOLD) {
            if (state == LEFT) {
                insect->gotoAndPlay(SMALL_HOLD + 1);
            } else {
                insect->stop();
            }
        } else if (frame == SMALL_END) {
            if (state == LEFT) {
                state = IDLE;
                insect->gotoAndStop(1);
            } else {
                insect->gotoAndPlay(1);
            }
        }
    }
    auto big = clip("plosticeVelka");
    const int frame = big->currentFrame();
    if (frame == BIG_HOLD) {
        if (pVelkaOver == LEFT) {
            big->gotoAndPlay(BIG_HOLD + 1);
        } else {
            big->stop();
        }
    } else if (frame == BIG_END) {
        if (pVelkaOver == LEFT) {
            pVelkaOver = IDLE;
            big->gotoAndStop(1);
        } else {
            big->gotoAndPlay(1);
        }
    }
}

void Level05Scene40::watchBigInsect(const std::string& button) {
    aOver(button, &Level05Scene40::plosticeVelkaOverHandler);
    aOut(button, &Level05Scene40::plosticeVelkaOutHandler);
}

void Level05Scene40::unwatchBigInsect(const std::string& button) {
    // The same callbacks are passed, so only these two listeners are removed.
    rOver(button, platform::callback(this, &Level05Scene40::plosticeVelkaOverHandler));
    rOut(button, platform::callback(this, &Level05Scene40::plosticeVelkaOutHandler));
}

// ---- The eye ----

void Level05Scene40::dragStartHandler() {
    // The up listener is registered before anything else. The fixed eye is then swapped for its
    // draggable copy at the same spot, and the menu and travel stay off for the whole drag.
    aEnd(&Level05Scene40::dragUpHandler);
    isDragging = AT_FINGER;
    auto oko = clip("oko");
    auto oko2 = clip("oko2");
    oko->setVisible(false);
    oko2->setVisible(true);
    oko2->setX(oko->x());
    oko2->setY(oko->y());
    allowMenu(false);
    setTravelButtonsAllowed(false);
    dragSound = 1;
    lastDragSound = 0;
    sounds()->playSound("40chytneme_chapadlo", GRAB_CHANNEL);
}

void Level05Scene40::dragUpHandler() {
    dragBack();
}

void Level05Scene40::dragBack() {
    // AT_OKO2 makes tahaniHandler pull the arm after the copy while it glides away.
    isDragging = AT_OKO2;
    auto oko2 = clip("oko2");
    // A hit stops watching the big insect, lifts the submarine body and records CAUGHT at once,
    // before the glide ends. A miss only glides the copy to the miss point.
    if (clip("plosticeVelka")->hitTestObject(*oko2)) {
        unwatchBigInsect("plosticeVelka.button");
        setTravelButtonsAllowed(false);
        auto telo = clip("ponorka.telo");
        platform::TweenMax::killTweensOf(telo);
        platform::TweenMax::killTweensOf(clip("tahadlo"));
        tweenTo(telo, LIFT_TIME, TweenVars().y(BODY_UP).ease(platform::Sine::easeOut));
        artefaktVoda() = CAUGHT;
        tweenTo(oko2, EYE_GLIDE,
                TweenVars()
                    .x(HIT_X)
                    .y(HIT_Y)
                    .ease(platform::Cubic::easeIn)
                    .onComplete(platform::callback(this, &Level05Scene40::hitHandler)));
    } else {
        tweenTo(oko2, EYE_GLIDE,
                TweenVars()
                    .x(MISS_X)
                    .y(MISS_Y)
                    .ease(platform::Cubic::easeIn)
                    .onComplete(platform::callback(this, &Level05Scene40::missHandler)));
    }
    // Both outcomes drop the up listener and give the menu back.
    rEnd(&Level05Scene40::dragUpHandler);
    allowMenu(true);
}

void Level05Scene40::hitHandler() {
    clip("oko")->setVisible(true);
    clip("oko2")->setVisible(false);
    // The arm now follows the insect marker. Removing the grab listener keeps the eye from being
    // dragged during the finale.
    isDragging = AT_INSECT;
    gotoF(kInsectsFinale);
    clip("plosticeVelka")->setVisible(false);
    rDown("oko", platform::callback(this, &Level05Scene40::dragStartHandler));
    sounds()->playSound("40chytneme_plostici", GRAB_CHANNEL);
}

void Level05Scene40::missHandler() {
    clip("oko")->setVisible(true);
    clip("oko2")->setVisible(false);
    // AT_MOUTH puts the arm back at the mouth, and travel is allowed again after the miss.
    isDragging = AT_MOUTH;
    setTravelButtonsAllowed(true);
    sounds()->fadeOutMusic(GRAB_FADE, GRAB_CHANNEL, false);
}

// ---- The finale ----

void Level05Scene40::partyFrameHandler(platform::Event& event) {
    // Labels are checked only on frames where frameStep() is true. The insects and the base
    // handler run on every call.
    if (frameStep()) {
        if (atLabel(kInsectsFinaleEnd)) {
            finaleEnd();
        } else if (atLabel("ponorkaOut")) {
            clip("ponorka")->setVisible(false);
        } else if (atLabel("ponorkaAnimEnd")) {
            settleAnimation();
        } else if (atLabel(kInsectsStop)) {
            // The timeline halts at the stop label until the artefact is tapped.
            movie().stop();
            aClick("artefaktButton", &Level05Scene40::artefaktTakeHandler);
        } else if (atLabel("zvednemeSound")) {
            sounds()->playSound("40zvedneme_plostici", LIFT_CHANNEL);
        } else if (atLabel("artefaktSound")) {
            sounds()->playSound("00ziskame_artefakt", GRAB_CHANNEL);
        } else if (atLabel("spadneSound")) {
            sounds()->playSound("40plostice_spadne", LIFT_CHANNEL);
        }
    }
    driveInsects();
    sceneFrameHandler(&event);
}

void Level05Scene40::settleAnimation() {
    auto anim = clip("ponorkaAnim");
    // The animation's frame is tweened to its nearer end: frame 1 if it is at or before
    // ANIM_MIDDLE, otherwise ANIM_LAST.
    const int end = anim->currentFrame() <= ANIM_MIDDLE ? 1 : ANIM_LAST;
    tweenTo(anim, ANIM_SETTLE, TweenVars().frame(end).ease(platform::Sine::easeInOut));
}

void Level05Scene40::artefaktTakeHandler() {
    // The handler removes itself, so the artefact is taken by a single tap.
    rClick("artefaktButton", platform::callback(this, &Level05Scene40::artefaktTakeHandler));
    artefaktVoda() = TAKEN;
    // The level's, not the scene's: the announcement still comes when the party has left meanwhile.
    level05()->animateObjectivesAfter(ANNOUNCE_DELAY, "artefakt voda in");
    // Play resumes past the stop label and runs on to the finale's end label.
    movie().play();
}

void Level05Scene40::finaleEnd() {
    // Marking the big insect here is the only way the card check can pass. The scene is then
    // returned to its normal state, with the artefact hidden and the big insect watched on
    // "button2".
    gotoF(kInsectsStart, false);
    sceneRecord(MazeTables::ARM_RECORD)["tahani"] = ARM_GIVEN;
    artefaktVoda() = DONE;
    sceneRecord(SCENE_ID)[cat("plostice", SMALL_INSECTS + 1)] = 1;
    plosticeCheck();
    setTravelButtonsAllowed(true);
    clip("ponorka")->setVisible(true);
    clip("plosticeVelka")->setVisible(true);
    clip("plosticeVelka.nohy.artefakt")->setVisible(false);
    ponorkaPluje();
    watchBigInsect("plosticeVelka.button2");
}

// ---- Leaving ----

void Level05Scene40::afterDispatch() {
    // Every listener the eye, the artefact and both big-insect buttons may hold is removed,
    // whichever of them the visit used.
    rDown("oko", platform::callback(this, &Level05Scene40::dragStartHandler));
    rClick("artefaktButton", platform::callback(this, &Level05Scene40::artefaktTakeHandler), true);
    unwatchBigInsect("plosticeVelka.button");
    unwatchBigInsect("plosticeVelka.button2");
}

void Level05Scene40::removeOwnListeners() {
    rEnd(&Level05Scene40::dragUpHandler);
    // Left with a finger on the eye: the menu the drag had taken away comes back.
    if (isDragging == AT_FINGER) allowMenu(true);
    rDown("oko", platform::callback(this, &Level05Scene40::dragStartHandler));
    rClick("artefaktButton", platform::callback(this, &Level05Scene40::artefaktTakeHandler));
    for (int n = 1; n <= SMALL_INSECTS; ++n)
        rOver(cat("plostice", n, ".button"));
    rOver("plosticeVelka.button");
    rOver("plosticeVelka.button2");
    for (int n = 1; n <= SMALL_INSECTS; ++n)
        rOut(cat("plostice", n, ".button"));
    rOut("plosticeVelka.button");
    rOut("plosticeVelka.button2");
}

}  // namespace verdigrove::level05::scenes
