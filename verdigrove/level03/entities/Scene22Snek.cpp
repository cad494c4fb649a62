/*
 * Runs scene 22's snail and its bubble blower. Record 23's "snekState" sets the start: 0 hides the
 * clip, 1 or 2 plays the arrival with exits off, and any other value stands at "animationEnd".
 * Reaching that label moves 1 or 2 to 3 and arms the blower. Holding the blower advances holdTime
 * one frame per frame up to 44; the release makes a bubble scaled by the blower's frame, names it
 * with its slot in `bubbles`, flies it on a random curve and arms it after 0.5 s. Passing over an
 * armed bubble pops it, removes it after REMOVE_FRAMES and reports its position and scale to the
 * scene's vysatec.
 */
#include "verdigrove/level03/entities/Scene22Snek.h"

#include <cmath>

#include "platform/core/Function.h"
#include "platform/geom/Point.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene22Vysatec.h"
#include "verdigrove/level03/scenes/Level03Scene22.h"

namespace verdigrove::level03::entities {

using core::MouseManager;

namespace {

constexpr double SNEK_SQUEEZE_FADE = 0.4;
constexpr double SNEK_BLOW_VOLUME = 0.7;
constexpr double SNEK_ARRIVAL_VOLUME = 2;
// A popped bubble's place as the creature is told it.
constexpr double SNEK_HIT_DX = -160, SNEK_HIT_DY = 229;
// Longest name `bubbleIndex` reads: more digits than any visit blows.
constexpr size_t SNEK_INDEX_DIGITS = 9;

std::shared_ptr<Level03SoundManager> snekSounds() {
    return Level03SoundManager::instance();
}

// r × span + offset, truncated toward zero, with a fresh r.
double snekDraw(double span, double offset) {
    return std::trunc(platform::Random::random() * span + offset);
}

}  // namespace

Scene22Snek::Scene22Snek() = default;

std::shared_ptr<scenes::Level03Scene22> Scene22Snek::owner() const {
    return sceneAs<scenes::Level03Scene22>();
}

int Scene22Snek::snailState() const {
    return model()->scenes.at(23)["snekState"].toInt();
}

std::shared_ptr<platform::MovieClip> Scene22Snek::blower() const {
    return findClip("snekBublifuk.bublifuk");
}

std::shared_ptr<platform::Sprite> Scene22Snek::blowerButton() const {
    return findClip<platform::Sprite>("snekBublifuk.bublifuk.button");
}

std::optional<size_t> Scene22Snek::bubbleIndex(const std::string& name) const {
    // Empty names and names longer than 9 characters give none; 9 digits are at most 999,999,999,
    // so the sum can't overflow size_t.
    if (name.empty() || name.size() > SNEK_INDEX_DIGITS) return std::nullopt;
    size_t index = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        // Example: "12" gives 1 and then 1 × 10 + 2 = 12.
        index = index * 10 + size_t(c - '0');
    }
    // The slot must already be blown this visit, lie inside the vector and still hold a bubble.
    if (index >= size_t(bubblesIndex) || index >= bubbles.size() || !bubbles[index]) return std::nullopt;
    return index;
}

void Scene22Snek::enterSceneHandler() {
    setMovie(sceneClip("snek"));
}

void Scene22Snek::movieSetHandler() {
    const int state = snailState();
    // 0: the snail isn't here yet; 1 or 2: it is arriving and exits stay off until animationEnd;
    // otherwise it stands arrived.
    if (state == 0) {
        clipRef().stop();
        clipRef().setVisible(false);
    } else if (state == 1 || state == 2) {
        clipRef().play();
        owner()->setTravelButtonsAllowed(false);
    } else {
        clipRef().gotoAndStop(labelFrame("animationEnd"));
    }
    movieFrameExecute = true;
    enterFrameExecute = true;
}

void Scene22Snek::armBlower() {
    auto button = blowerButton();
    if (!button) return;
    auto mouse = MouseManager::instance();
    mouse->aOver(button, platform::callback(this, &Scene22Snek::overHandler));
    mouse->aOut(button, platform::callback(this, &Scene22Snek::outHandler));
    mouse->aDown(button, platform::callback(this, &Scene22Snek::buttonDownHandler), 1);
}

void Scene22Snek::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Only an arrival (1 or 2) is promoted to 3 and gets its travel buttons back; a revisit
        // just stops and arms the blower.
        if (atLabel("animationEnd")) {
            const int state = snailState();
            if (state == 1 || state == 2) {
                model()->scenes.at(23)["snekState"] = 3;
                owner()->addTravelButtons();
            }
            clipRef().stop();
            if (auto b = blower()) b->stop();
            armBlower();
        } else if (atLabel("prichodSound")) {
            auto sounds = snekSounds();
            sounds->playSound("scene22prijezd_sneka", ARRIVAL_CHANNEL, 0, 0);
            sounds->setVolume(ARRIVAL_CHANNEL, SNEK_ARRIVAL_VOLUME);
        }
    }
    // Checked every frame: when the blow animation reaches frame 53 the blower goes back to frame
    // 1 and stays there.
    if (auto b = blower(); b && b->currentFrame() == BLOWER_LAST) b->gotoAndStop(1);
    Entity::movieFrameHandler(event);
}

void Scene22Snek::overHandler() {
    owner()->setTravelButtonsAllowed(false);
}

void Scene22Snek::outHandler() {
    auto scene = owner();
    if (scene->isTravelAllowed) scene->setTravelButtonsAllowed(true);
}

void Scene22Snek::addButton() {
    if (auto button = blowerButton()) button->setVisible(true);
}

void Scene22Snek::removeButton() {
    if (auto button = blowerButton()) button->setVisible(false);
}

void Scene22Snek::buttonDownHandler() {
    // The release is registered on the press, so the hold ends wherever the touch ends;
    // mouseUpHandler removes it again.
    MouseManager::instance()->aEnd(platform::callback(this, &Scene22Snek::mouseUpHandler));
    holdDown = true;
    holdTime = 1;
    snekSounds()->playSound("scene22stlacovani_sneka", SQUEEZE_CHANNEL, 0, 0);
}

void Scene22Snek::enterFrameHandler(platform::Event* event) {
    if (holdDown) {
        // holdTime climbs from 1 to 43 one frame at a time; the next frame sets 44 and fades the
        // squeeze sound. After that no branch runs, so the fade happens once per hold. From a
        // press at 1, frame 44 is shown 43 frames later.
        if (holdTime == BLOWER_FULL - 1) {
            holdTime = BLOWER_FULL;
            snekSounds()->fadeOutMusic(SNEK_SQUEEZE_FADE, SQUEEZE_CHANNEL, false);
        } else if (holdTime < BLOWER_FULL - 1) {
            ++holdTime;
        }
        if (auto b = blower()) b->gotoAndStop(holdTime);
    }
    Entity::enterFrameHandler(event);
}

void Scene22Snek::mouseUpHandler() {
    // An end event with no press before it is ignored.
    if (!holdDown) return;
    holdDown = false;
    auto sounds = snekSounds();
    sounds->fadeOutMusic(SNEK_SQUEEZE_FADE, SQUEEZE_CHANNEL, false);
    MouseManager::instance()->rEnd(platform::callback(this, &Scene22Snek::mouseUpHandler));

    // The slot is the current bubblesIndex, which is raised only after the bubble is launched; the
    // vector grows to fit, and the name written below ("0", "1", ...) is what bubbleIndex parses
    // back.
    const size_t index = size_t(bubblesIndex);
    auto bubble = Scene22Bubble.create();
    if (bubbles.size() <= index) bubbles.resize(index + 1);
    bubbles[index] = bubble;
    bubble->setX(START_X);
    bubble->setY(START_Y);
    clipRef().addChild(bubble);

    auto b = blower();
    const int frame = b ? b->currentFrame() : 1;
    // Example: blower frame 22 gives 22 / 44 × 6 = 3; frame 44 gives 6. With no blower, frame 1
    // gives about 0.136.
    const double scale = scaleFor(frame);
    bubble->setScaleX(scale);
    bubble->setScaleY(scale);
    if (auto hit = bubble->getChildByName("hit")) {
        // Dividing by the bubble's scale keeps the hit child at an effective scale of 3: bubble 3
        // makes hit 1, bubble 6 makes hit 0.5.
        hit->setScaleX(HIT_SCALE / scale);
        hit->setScaleY(HIT_SCALE / scale);
    }
    bubble->stop();
    bubble->setName(std::to_string(index));

    // Below 2 (blower frame 14 or lower) the small sound plays at 0.7; below the creature's
    // big-shake scale the spit plays at 0.7; larger bubbles play the spit without a volume change.
    if (scale < 2) {
        sounds->playSound("scene22mala_bublina", BLOW_CHANNEL, 0, 0);
        sounds->setVolume(BLOW_CHANNEL, SNEK_BLOW_VOLUME);
    } else if (scale < Scene22Vysatec::BIG_SHAKE_SCALE) {
        sounds->playSound("scene22vyprsknuti_bubliny", BLOW_CHANNEL, 0, 0);
        sounds->setVolume(BLOW_CHANNEL, SNEK_BLOW_VOLUME);
    } else {
        sounds->playSound("scene22vyprsknuti_bubliny", BLOW_CHANNEL, 0, 0);
    }
    // The index is passed rather than the bubble, so armBubble re-checks the slot when it fires.
    delayedCall(ARM_DELAY, platform::callback(this, &Scene22Snek::armBubble, index));
    fly(bubble);
    ++bubblesIndex;
    // A release before frame 22 plays the blow from 46, a later one from 44; both run to 53, where
    // movieFrameHandler rewinds.
    if (b) b->gotoAndPlay(frame < LATE_BLOW_FRAME ? SMALL_BLOW_FROM : BLOWER_FULL);
}

void Scene22Snek::fly(const std::shared_ptr<platform::MovieClip>& bubble) {
    // One draw a statement, x before y: the path repeats exactly for a seed, whatever the compiler.
    const double x1 = snekDraw(100, -50);
    // x1 falls in [-50, 50) and y1 in (-300, -100], truncated toward zero; each later step moves
    // up to 200 either way.
    const double y1 = snekDraw(-200, -100);
    const double dx2 = snekDraw(400, -200);
    const double dy2 = snekDraw(400, -200);
    const double dx3 = snekDraw(400, -200);
    const double dy3 = snekDraw(400, -200);
    const platform::Point p1(x1, y1);
    const platform::Point p2(p1.x + dx2, p1.y + dy2);
    const platform::Point p3(p2.x + dx3, p2.y + dy3);
    // The end point depends only on p3's quadrant: p3 = (0.5, 10) ends at (-339, 91), and p3 = (5,
    // -3) ends at (661, -549).
    const platform::Point p4(p3.x >= 1 ? 661 : -339, p3.y >= 1 ? 91 : -549);
    tweenTo(bubble, FLIGHT_SECONDS, platform::TweenVars().bezier({p1, p2, p3, p4}).orientToBezier(true));
}

void Scene22Snek::armBubble(size_t index) {
    // A popped and removed slot stays null or out of range here and is skipped.
    if (index >= bubbles.size() || !bubbles[index]) return;
    MouseManager::instance()->aOver(bubbles[index],
                                    platform::callback(this, &Scene22Snek::bubbleOverHandler));
}

void Scene22Snek::bubbleOverHandler() {
    // MouseManager::name is the touched object's name; anything that isn't a live bubble slot is
    // ignored.
    const auto index = bubbleIndex(MouseManager::name);
    if (!index) return;
    auto bubble = bubbles[*index];
    // The over registration is removed first, so each bubble pops once.
    MouseManager::instance()->rOver(bubble);
    bubble->play();
    delayedCall(REMOVE_FRAMES, platform::callback(this, &Scene22Snek::bubbleRemoveHandler, *index), true);
    const double scale = bubble->scaleX();
    auto sounds = snekSounds();
    // Small pop sound up to scale 3. Volume is half the scale: scale 6 gives 3, scale 1 gives 0.5.
    sounds->playSound(scale <= 3 ? "scene22prasknuti_male_bubliny" : "scene22prasknuti_velke_bubliny",
                      POP_CHANNEL, 0, 0);
    sounds->setVolume(POP_CHANNEL, scale * 0.5);
    // The creature gets the bubble's position shifted by (-160, 229) and truncated, plus the raw
    // scale; if the scene has no vysatec, nothing is reported.
    if (auto creature = owner()->vysatec())
        creature->snekHandler(int(std::trunc(bubble->x() + SNEK_HIT_DX)),
                              int(std::trunc(bubble->y() + SNEK_HIT_DY)), scale);
}

void Scene22Snek::bubbleRemoveHandler(size_t index) {
    // The slot entry itself is kept; only the clip is stopped, hidden, unregistered and taken off
    // its parent.
    if (index >= bubbles.size() || !bubbles[index]) return;
    auto bubble = bubbles[index];
    bubble->stop();
    bubble->setVisible(false);
    MouseManager::instance()->rOver(bubble);
    if (auto parent = bubble->parent()) parent->removeChild(bubble);
}

void Scene22Snek::removeBubbleButtons() {
    auto mouse = MouseManager::instance();
    // Bounded by both bubblesIndex and the vector's size; empty slots are skipped.
    for (size_t i = 0; i < size_t(bubblesIndex) && i < bubbles.size(); ++i) {
        if (bubbles[i]) mouse->rOver(bubbles[i]);
    }
}

void Scene22Snek::removeButtons() {
    auto mouse = MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Scene22Snek::mouseUpHandler));
    if (auto button = blowerButton()) {
        mouse->rOver(button);
        mouse->rOut(button);
        mouse->rDown(button);
    }
    removeBubbleButtons();
}

void Scene22Snek::removeBubbleListeners() {
    auto mouse = MouseManager::instance();
    for (size_t i = 0; i < size_t(bubblesIndex) && i < bubbles.size(); ++i) {
        if (!bubbles[i]) continue;
        mouse->rOver(bubbles[i]);
        // Also stops the bubbles' flight tweens.
        platform::TweenMax::killTweensOf(bubbles[i]);
    }
}

void Scene22Snek::exitSceneHandler() {
    // The frame handlers are switched off first; then every touch registration and the bubble
    // tweens go.
    movieFrameExecute = false;
    enterFrameExecute = false;
    removeButtons();
    removeBubbleListeners();
}

}  // namespace verdigrove::level03::entities
