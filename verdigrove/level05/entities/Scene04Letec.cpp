/*
 * Drives the circus clearing's draggable flier. movieSetHandler places it on the resting place
 * stored in record 4, caches the way points n0 … n10 and arms the press on "button". While held,
 * enterFrameHandler eases the flier toward the finger inside "hit" and spins the rotor each frame.
 * A release, or a step out of the area, goes through dragBack, which levels the flier and
 * schedules choosePath. choosePath takes a Flight from flightFrom, stores its place and tweens the
 * flier along its nodes until letComplete lands it.
 */
#include "verdigrove/level05/entities/Scene04Letec.h"

#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace verdigrove::level05::entities {

using core::MouseManager;

namespace {

// Index of this scene's entry in the model's scenes list; it holds both "letec" and "letecZouzel".
constexpr size_t kLetecRecord = 4;
// Where the flier rests by the record's "letec" (0: where the movie has it).
constexpr int kLetecRestNode[] = {-1, 0, 10, 8};
// Indexed by the stored place, like kLetecRestNode. Place 2 keeps the movie's rotation because its
// turn flag is false.
constexpr double kLetecRestRotation[] = {0, -33, 0, 30};
constexpr bool kLetecRestTurns[] = {false, true, false, true};

void letecLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Scene04Letec::Scene04Letec() = default;

Scene04Letec::~Scene04Letec() = default;

Scene04Letec::Flight Scene04Letec::flightFrom(double x, double y) {
    // Regions are tested in order: the far right first, then the lower band split at x 500 and
    // 350, then the upper band. For example, (600, 350) fails x > 680 but passes y > 300 and x >
    // 500, so it gets flight B: n1 then n0, duration 4, starting 0.2 along, place 1.
    if (x > 680) return {'A', {3}, 2, std::nullopt, HEAD_START, 0};
    if (y > 300) {
        if (x > 500) return {'B', {1, 0}, 4, -33, HEAD_START, 1};
        if (x > 350) return {'C', {6, 10}, 4, std::nullopt, HEAD_START, 2};
        return {'D', {9, 8}, 4, 30, HEAD_START, 3};
    }
    // Upper flights pass three nodes and start at the path's beginning. Their end node, rotation
    // and place match the lower flight that ends on the same node.
    if (x > 500) return {'E', {4, 1, 0}, 8, -33, 0, 1};
    if (x > 350) return {'F', {5, 6, 10}, 10, std::nullopt, 0, 2};
    return {'G', {7, 9, 8}, 8, 30, 0, 3};
}

std::shared_ptr<platform::MovieClip> Scene04Letec::flier() const {
    return clip("letec");
}

void Scene04Letec::enterSceneHandler() {
    setMovie(sceneClip("letec"));
}

void Scene04Letec::movieSetHandler() {
    startDragOffset = platform::Point(0, 0);
    auto plane = flier();
    // Any stored value outside 1 … 3 leaves the flier where the movie has it; the range test also
    // keeps the table index within 0 … 3.
    const int place = platform::deref(model(), "model").scenes.at(kLetecRecord)["letec"].toInt();
    if (place >= 1 && place <= 3) {
        auto node = clip(platform::cat("n", kLetecRestNode[place]));
        plane->setX(node->x());
        plane->setY(node->y());
        if (kLetecRestTurns[place]) plane->setRotation(kLetecRestRotation[place]);
    }
    nodes_.clear();
    // Positions are cached before the markers are hidden. choosePath reads them by index, so NODES
    // must reach every node that flightFrom names (up to n10).
    for (int i = 0; i < NODES; ++i) {
        auto node = clip(platform::cat("n", i));
        nodes_.emplace_back(node->x(), node->y());
        node->setVisible(false);
    }
    vrtuleVel_ = 0;
    onGround_ = true;
    movie()->stop();
    clip("letec.vrtule")->stop();
    aDown("button", &Scene04Letec::dragStartHandler, 1);
    // Both flags let the frame handlers run; exitSceneHandler clears them.
    movieFrameExecute = true;
    enterFrameExecute = true;
}

bool Scene04Letec::inArea(double x, double y) const {
    return MouseManager::hitTestPoint2(sceneClip<platform::DisplayObject>("hit"), static_cast<int>(x),
                                       static_cast<int>(y), true, true);
}

void Scene04Letec::dragStartHandler() {
    rDown("button");
    MouseManager::instance()->aEnd(platform::callback(this, &Scene04Letec::dragUpHandler));
    sceneAs<scenes::Level05Scene04>()->disableCirkusButtons();
    auto plane = flier();
    startDragPoint = platform::Point(MouseManager::mMouseX, MouseManager::mMouseY);
    // The offset keeps the grabbed point under the finger. A grounded flier aims LIFT higher, so
    // it rises off its resting spot instead of staying put.
    startDragOffset = platform::Point(plane->x() - MouseManager::mMouseX, plane->y() - MouseManager::mMouseY);
    if (onGround_) startDragOffset.y -= LIFT;
    auto sounds = Level05SoundManager::instance();
    // The rotor loop starts silent and fades up over ROTOR_FADE_IN. letComplete fades it out on
    // landing.
    sounds->playSound(ROTOR_SOUND, ROTOR_CHANNEL, 1000000, 0);
    sounds->setVolume(ROTOR_CHANNEL, 0);
    sounds->fadeTo(ROTOR_FADE_IN, ROTOR_CHANNEL, 1);
    // A flight in progress ends where the flier is.
    platform::TweenMax::killTweensOf(plane);
    // Clearing the handle makes flight() report that no automatic flight is running.
    flight_ = nullptr;
    scenes::Level05Scene04::allowMenu(false);
}

void Scene04Letec::enterFrameHandler(platform::Event*) {
    auto plane = flier();
    const double x = plane->x();
    const double y = plane->y();
    if (startDragPoint) {
        onGround_ = false;
        // Each frame covers a fifth of the gap to the target: 100 units away gives a step of 20. A
        // step that would leave "hit" is halved once, and if it is still outside, the drag ends at
        // once through dragBack(true).
        toX = (MouseManager::mMouseX + startDragOffset.x - x) / 5;
        toY = (MouseManager::mMouseY + startDragOffset.y - y) / 5;
        if (!inArea(x + toX, y + toY)) {
            toX /= 2;
            toY /= 2;
        }
        if (inArea(x + toX, y + toY)) {
            plane->setX(x + toX);
            plane->setY(y + toY);
            // The lean is the step size plus the ground tilt. The tilt decays by TILT_DECAY each
            // frame and is truncated to whole degrees: 30, then 27, then 24.
            plane->setRotation(toX + toY + onGroundRotation);
            onGroundRotation = static_cast<int>(onGroundRotation * TILT_DECAY);
        } else {
            dragBack(true);
        }
    } else if (!lastImm) {
        toX *= GLIDE;
        toY *= GLIDE;
        plane->setX(x + toX);
        plane->setY(y + toY);
        if (!inArea(x + toX, y + toY)) {
            toX /= 2;
            toY /= 2;
        }
    }
    // A grounded rotor slows by ROTOR_STEP down to 0, while the ground tilt follows the flier's
    // rotation. Airborne, the rotor speeds up by the same step to ROTOR_TOP, which takes 40 frames
    // from rest.
    if (onGround_) {
        vrtuleVel_ = vrtuleVel_ > 0 ? vrtuleVel_ - ROTOR_STEP : 0;
        if (vrtuleVel_ < 0) vrtuleVel_ = 0;
        onGroundRotation = static_cast<int>(plane->rotation());
    } else if (vrtuleVel_ < ROTOR_TOP) {
        vrtuleVel_ += ROTOR_STEP;
    }
    // The press target follows the flier, so the flier can be grabbed wherever it stopped.
    auto button = clip<platform::DisplayObject>("button");
    button->setX(plane->x());
    button->setY(plane->y());
    auto rotor = clip("letec.vrtule");
    rotor->setRotation(rotor->rotation() + vrtuleVel_);
}

void Scene04Letec::dragUpHandler() {
    dragBack(false);
}

void Scene04Letec::dragBack(bool imm) {
    letecLog("dragBack");
    // The press is re-armed and the release listener dropped, so only one of the two is live at a
    // time.
    aDown("button", &Scene04Letec::dragStartHandler, 1);
    MouseManager::instance()->rEnd(platform::callback(this, &Scene04Letec::dragUpHandler));
    startDragPoint.reset();
    sceneAs<scenes::Level05Scene04>()->enableCirkusButtons();
    letecLog("dragBack 2");
    lastImm = imm;
    // A pending choosePath from an earlier release is cancelled, so only one flight is ever
    // scheduled.
    if (choosePathCall_) choosePathCall_->kill();
    // An edge stop levels and launches faster: 0.1 and 0.15 against 0.3 and 0.4.
    tweenTo(flier(), imm ? LEVEL_TIME_EDGE : LEVEL_TIME, platform::TweenVars().rotation(0));
    letecLog("before choosePath");
    choosePathCall_ = delayedCall(imm ? FLIGHT_DELAY_EDGE : FLIGHT_DELAY, &Scene04Letec::choosePath);
    scenes::Level05Scene04::allowMenu(true);
}

int Scene04Letec::computeNodeDistance(const platform::Point& node) const {
    auto plane = flier();
    const double dx = node.x - plane->x();
    const double dy = node.y - plane->y();
    // Truncated to whole units: dx 30, dy 40 gives 50, which is under NEAR_N3.
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

void Scene04Letec::choosePath() {
    choosePathCall_ = nullptr;
    auto plane = flier();
    const Flight flight = flightFrom(plane->x(), plane->y());
    // The last path node is the destination, and its distance decides the region A shortcut.
    const auto& target = nodes_.at(size_t(flight.path.back()));
    const int distance = computeNodeDistance(target);
    letecLog(platform::cat("choosePath ", std::string(1, flight.region), ":", distance));
    // The place is written as the flight starts, so a party that leaves mid-flight finds the flier
    // at its destination on return.
    platform::deref(model(), "model").scenes.at(kLetecRecord)["letec"] = flight.place;
    const auto landed = platform::callback(this, &Scene04Letec::letComplete);
    // In region A within 50 units of n3, a zero-length tween snaps the flier there and still calls
    // letComplete.
    if (flight.region == 'A' && distance < NEAR_N3) {
        flight_ =
            tweenTo(plane, 0, platform::TweenVars().x(target.x).y(target.y).rotation(0).onComplete(landed));
        return;
    }
    std::vector<platform::Point> points;
    for (int node : flight.path)
        points.push_back(nodes_.at(size_t(node)));
    // The nodes become bezier points with a cubic ease. Without a rotation the flier keeps its
    // current rotation through the flight.
    auto vars = platform::TweenVars().bezier(points).ease(platform::Cubic::easeInOut).onComplete(landed);
    if (flight.rotation) vars.rotation(*flight.rotation);
    flight_ = tweenTo(plane, flight.duration, vars);
    // Lower flights jump to 0.2 along their curve; upper flights (head start 0) run from the
    // beginning.
    if (flight_ && flight.headStart > 0) flight_->setCurrentProgress(flight.headStart);
}

void Scene04Letec::letComplete() {
    flight_ = nullptr;
    onGround_ = true;
    // Every landing marks the act, and the scene re-checks its card at once.
    platform::deref(model(), "model").scenes.at(kLetecRecord)["letecZouzel"] = 1;
    sceneAs<scenes::Level05Scene04>()->checkZouzele();
    auto sounds = Level05SoundManager::instance();
    sounds->fadeOutMusic(ROTOR_FADE_OUT, ROTOR_CHANNEL, true);
    sounds->playSound(LANDING_SOUND, LANDING_CHANNEL, 0, 0);
}

void Scene04Letec::enableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(true);
}

void Scene04Letec::disableButton() {
    if (auto button = findClip<platform::DisplayObject>("button")) button->setVisible(false);
}

// Undoes the press and release listeners and the menu lock, stops every tween and the scheduled
// flight, and keeps the stored place.
void Scene04Letec::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    MouseManager::instance()->rEnd(platform::callback(this, &Scene04Letec::dragUpHandler));
    startDragPoint.reset();
    scenes::Level05Scene04::allowMenu(true);
    rDown("button");
    if (auto plane = findClip("letec")) platform::TweenMax::killTweensOf(plane);
    if (choosePathCall_) choosePathCall_->kill();
    choosePathCall_ = nullptr;
    flight_ = nullptr;
}

}  // namespace verdigrove::level05::entities
