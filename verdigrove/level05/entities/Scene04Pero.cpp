/*
 * Runs the spring feather. movieSetHandler stops its clips and arms the press. dragStartHandler
 * records the finger's distance from the feather's origin and starts a silent stretching loop.
 * Each frame, enterFrameHandler leans the feather toward the finger and sets the spring's length
 * and bend. A release goes through dragBack, which tweens both back elastically, marks
 * "peroZouzel" for the scene's check and fades the sound, louder after a strong pull. The static
 * helpers hold the arithmetic for angle, scale, bend frame and pull strength.
 */
#include "verdigrove/level05/entities/Scene04Pero.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kPeroRecord = 4;

void peroLog(const char* line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Scene04Pero::Scene04Pero() = default;

Scene04Pero::~Scene04Pero() = default;

// Keeps the angle in −90 … 0: 20 becomes 0, and −120 becomes −90.
double Scene04Pero::clampAngle(double angle) {
    return std::max(std::min(angle, 0.0), -90.0);
}

double Scene04Pero::springScale(double length) {
    // Truncates, then clamps, then divides by SPRING: 222.9 gives 222 / 111 = 2, 30 gives 50 / 111
    // ≈ 0.45, and 400 gives 270 / 111 ≈ 2.43.
    return std::clamp(static_cast<int>(length), SHORTEST, LONGEST) / static_cast<double>(SPRING);
}

int Scene04Pero::bendFrame(double rotation) {
    // Linear in the lean: 0 degrees gives frame 35, 45 degrees gives 35 + 35 = 70, and 90 degrees
    // gives 105.
    return static_cast<int>(rotation * BEND_PER_DEGREE) + BEND_FIRST;
}

bool Scene04Pero::strongPull(double lastRotation, double lastDistance) {
    // Measured from −45, the middle of the clamped range. A last angle of −5 is 40 off and counts
    // as strong, as does any distance over 200.
    return std::abs(lastRotation + 45) > STRONG_ANGLE || lastDistance > STRONG_DISTANCE;
}

void Scene04Pero::enterSceneHandler() {
    setMovie(sceneClip("pero"));
}

void Scene04Pero::movieSetHandler() {
    movie()->stop();
    clip("pruzina")->stop();
    clip("teloPohyb")->stop();
    aDown("button", &Scene04Pero::dragStartHandler, 1);
    enterFrameExecute = true;
}

void Scene04Pero::dragStartHandler() {
    sceneAs<scenes::Level05Scene04>()->disableCirkusButtons();
    startDragPoint = platform::Point(core::MouseManager::mMouseX, core::MouseManager::mMouseY);
    // The distance at the press is the baseline, so the spring keeps its rest length until the
    // finger moves nearer or farther.
    startDistance = static_cast<int>(core::MouseManager::getDistanceFromTarget(movie(), 0, 0, false));
    core::MouseManager::instance()->aEnd(platform::callback(this, &Scene04Pero::dragUpHandler));
    dragVolume_ = 0;
    auto sounds = Level05SoundManager::instance();
    sounds->playSound(SOUND, CHANNEL, 1000000, 0);
    sounds->setVolume(CHANNEL, 0);
    // A grab during the swing-back takes the feather where it is.
    platform::TweenMax::killTweensOf(movie());
    platform::TweenMax::killTweensOf(clip("pruzina"));
    scenes::Level05Scene04::allowMenu(false);
}

void Scene04Pero::enterFrameHandler(platform::Event*) {
    auto& feather = clipRef();
    auto spring = clip("pruzina");
    const double angle = clampAngle(core::MouseManager::getRotationFromTarget(movie(), 0, 0));
    const double distance = core::MouseManager::getDistanceFromTarget(movie(), 0, 0, false);
    double length = 0;
    if (startDragPoint) {
        // Each frame the lean moves a fifth of the way toward angle + 90, a target within 0 … 90.
        feather.setRotation(feather.rotation() + (angle + 90 - feather.rotation()) / 5);
        // While held, the length is the rest length plus the change in distance: a finger 60 units
        // farther than at the press gives 171.
        length = distance - startDistance + SPRING;
    } else {
        // After release, the length comes from the tweened scale, so the elastic swing-back still
        // passes through the clamp and the bend frame.
        length = spring->scaleY() * SPRING;
    }
    spring->setScaleY(springScale(length));
    // The moving body sits at the spring's top, SPRING units per unit of scale above the origin.
    clip("teloPohyb")->setY(spring->scaleY() * -SPRING);
    spring->gotoAndStop(bendFrame(feather.rotation()));
    if (!startDragPoint) return;
    if (angle != lastMouseRotation || distance != lastMouseDistance) {
        // The volume climbs by VOLUME_STEP each frame while the finger's angle or distance
        // changes, and falls while it stands still.
        if (dragVolume_ < 1) dragVolume_ += VOLUME_STEP;
    } else if (dragVolume_ > 0) {
        dragVolume_ -= VOLUME_STEP;
    }
    Level05SoundManager::instance()->setVolume(CHANNEL, dragVolume_);
    lastMouseRotation = angle;
    lastMouseDistance = distance;
}

void Scene04Pero::dragUpHandler() {
    dragBack();
}

void Scene04Pero::dragBack() {
    peroLog("dragBack 1");
    startDragPoint.reset();
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene04Pero::dragUpHandler));
    peroLog("dragBack 2");
    // The swing-back is the entity's own: leaving the scene mid-swing ends it.
    tweenTo(movie(), SWING_TIME,
            platform::TweenVars().rotation(REST_ROTATION).ease(platform::Elastic::easeOut));
    tweenTo(clip("pruzina"), SWING_TIME, platform::TweenVars().scaleY(1).ease(platform::Elastic::easeOut));
    peroLog("dragBack 3");
    // Each release marks the act, then lets the scene re-check its card and restore its buttons.
    platform::deref(model(), "model").scenes.at(kPeroRecord)["peroZouzel"] = 1;
    auto scene = sceneAs<scenes::Level05Scene04>();
    scene->checkZouzele();
    scene->enableCirkusButtons();
    scenes::Level05Scene04::allowMenu(true);
    peroLog("dragBack 4");
    auto sounds = Level05SoundManager::instance();
    // A strong pull jumps the loop to 1.5 before a one-unit fade. Otherwise it fades from its drag
    // volume over 0.3.
    if (strongPull(lastMouseRotation, lastMouseDistance)) {
        sounds->setVolume(CHANNEL, STRONG_VOLUME);
        sounds->fadeTo(STRONG_FADE, CHANNEL, 0);
    } else {
        sounds->fadeTo(SOFT_FADE, CHANNEL, 0);
    }
    peroLog("dragBack 5");
}

void Scene04Pero::enableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(true);
}

void Scene04Pero::disableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
}

// Undoes the release listener and the menu lock from dragStartHandler and stops any swing-back.
// The spring is looked up with findClip and used only when found.
void Scene04Pero::exitSceneHandler() {
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene04Pero::dragUpHandler));
    startDragPoint.reset();
    scenes::Level05Scene04::allowMenu(true);
    rDown("button");
    platform::TweenMax::killTweensOf(movie());
    if (auto spring = findClip("pruzina")) platform::TweenMax::killTweensOf(spring);
}

}  // namespace verdigrove::level05::entities
