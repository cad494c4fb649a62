/*
 * Runs the spider of scene 20 through its arrival and the states kept in record 20's
 * "pavoukState": 0 while the arrival clip plays, 1 hanging by two legs, 2 hanging by one leg, 3
 * stretched out as a bridge. At the "prichodEnd" label the frame handler calls init, which builds
 * an invisible touch sprite for each foot and a container for the legs, then runs the saved
 * state's setup method. Drags move the head in state 1 or the loose foot, the sprite footRight_,
 * in state 2, and each move redraws both legs as quadratic curves from the body to the feet. A
 * stretch past LEG_TEAR_DISTANCE leads to state 2, and a release that the scene's useSpider
 * accepts leads to state 3. One repeating timer drives the idle tweens, its handler swapped as the
 * state changes, and exitSceneHandler drops the touch and timer listeners, the timer and the
 * tweens.
 */
#include "verdigrove/level03/entities/Scene20Pavouk.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenerVars.h"
#include "platform/utils/Random.h"
#include "platform/utils/Timer.h"
#include "platform/utils/TimerEvent.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene20.h"

namespace verdigrove::level03::entities {

using core::MouseManager;
using platform::Sprite;
using platform::Tweener;
using platform::TweenerVars;

namespace {

// The rest distance between body and feet; bend() falls to zero at exactly this distance.
constexpr double LEG = Scene20Pavouk::LEG_DISTANCE;
// The most a drawn leg bows out.
constexpr double MAX_BEND = LEG * 0.5;
// Display rotations are in degrees and the trigonometry in radians; this converts between them.
constexpr double DEG = std::numbers::pi / 180;
// The stretch sound loops this often, so it keeps going until bodyBack or footBack fades it or a
// tear stops it.
constexpr int STRETCH_LOOPS = 100000;
// Passed as playSound's last argument for the near release, where the far release passes 0.
constexpr int NEAR_RELEASE_START_MS = 500;
// The bridge: the body between the feet, the loose foot on the far side.
constexpr double BRIDGE_HEAD_X = 267, BRIDGE_HEAD_Y = 171, BRIDGE_HEAD_ROTATION = -148;
// With the fixed foot at (-10, 0), drawLegsHangingOneLeg computes atan2(-343, -554), about -148
// degrees, so BRIDGE_HEAD_ROTATION agrees with the angle it would set anyway.
constexpr double BRIDGE_FOOT_X = 544, BRIDGE_FOOT_Y = 343;
// The loose leg hanging below the body.
constexpr double ONE_LEG_X = -10;

// The transition of every idle step made by tween().
const char* const IDLE_EASE = "easeInOutCubic";

// How far a leg bows at `distance`, given the scale of the bend (the curve flattens at LEG).
double bend(double distance, double scale) {
    // A zero distance would divide by zero below, so it takes the full bend.
    if (distance <= 0) return MAX_BEND;
    // With scale 100: at distance LEG the bend is 0, at LEG / 2 it is 100, nearer still it grows
    // and is capped at MAX_BEND; past LEG it turns negative and bows the other way.
    return std::min(LEG / distance * scale - scale, MAX_BEND);
}

// Compares x and y as they stand, so both objects must share one coordinate space.
double distanceBetween(const platform::DisplayObject& a, const platform::DisplayObject& b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

std::shared_ptr<MouseManager> mouse() {
    return MouseManager::instance();
}

std::shared_ptr<Level03SoundManager> spiderSounds() {
    return Level03SoundManager::instance();
}

}  // namespace

// The idle timer is made once; the state methods only swap which handler listens to it.
Scene20Pavouk::Scene20Pavouk() : animationTimer_(std::make_shared<platform::Timer>(IDLE_DELAY_MS, 0)) {}

Scene20Pavouk::~Scene20Pavouk() = default;

// Null before a movie is bound, so the frame handlers, timer handlers and teardown can test for
// the body.
std::shared_ptr<platform::MovieClip> Scene20Pavouk::head() const {
    return _movie ? findClip("head") : nullptr;
}

// Example: 200 falls in the second band and gives 2; 270 and anything beyond give 5. The level
// names the looped stretch sound.
int Scene20Pavouk::stretchLevelFor(double distance) {
    if (distance < 180) return 1;
    if (distance < 210) return 2;
    if (distance < 240) return 3;
    if (distance < 270) return 4;
    return 5;
}

int Scene20Pavouk::state() const {
    return model()->scenes.at(20)["pavoukState"].toInt();
}

void Scene20Pavouk::setState(int value) {
    model()->scenes.at(20)["pavoukState"] = value;
}

// Does nothing once the scene has gone, since _scene is only locked.
void Scene20Pavouk::setExitsAllowed(bool value) {
    if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(value);
}

// ---- Binding and arrival ----

void Scene20Pavouk::enterSceneHandler() {
    setMovie(sceneClip("pavouk"));
}

void Scene20Pavouk::movieSetHandler() {
    // State 0 replays the arrival; 1 and 2 stop on the hanging frame; 3 or any other value stops
    // on the bridge frame.
    const int current = state();
    if (current == 0) {
        clipRef().play();
    } else if (current == 1 || current == 2) {
        clipRef().gotoAndStop(HANGING_FRAME);
    } else {
        clipRef().gotoAndStop(BRIDGE_FRAME);
    }
    // Lets movieFrameHandler watch the arrival labels.
    movieFrameExecute = true;
}

void Scene20Pavouk::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // An end of 0 counts as no label, which skips both end checks.
        const int end = labelFrame("prichodEnd");
        if (end != 0 && currentFrame() == end) {
            clipRef().stop();
            // Stops on the last arrival frame, then builds the feet and enters the saved state.
            init();
        } else if (end != 0 && currentFrame() == end - 1) {
            // The exits are usable one frame before the spider settles.
            setExitsAllowed(true);
        } else if (atLabel("prichod")) {
            spiderSounds()->playSound("scene20prichazi_natahovak", ARRIVAL_CHANNEL, 0, 0);
            // Only the first arrival moves the state on; a saved later state stays as it is.
            if (state() == 0) setState(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene20Pavouk::enterFrameHandler(platform::Event* event) {
    Entity::enterFrameHandler(event);
    // The body's distance from the clip origin, where the feet start; drags and drawing read this
    // value, so it trails the finger by a frame.
    if (auto body = head()) bodyDistance_ = std::hypot(body->x(), body->y());
}

// ---- States ----

void Scene20Pavouk::init() {
    inited_ = true;
    // The legs are drawn into a fresh container inside the clip's "legs" child.
    legContainer_ = std::make_shared<platform::MovieClip>();
    clip("legs")->addChild(legContainer_);
    footLeft_ = std::make_shared<Sprite>();
    footRight_ = std::make_shared<Sprite>();
    // Named for scripted touches and the debug console; nothing looks them up by name.
    footLeft_->setName("footLeft");
    footRight_->setName("footRight");
    for (const auto& foot : {footLeft_, footRight_}) {
        auto& g = foot->graphics();
        g.clear();
        // Invisible: the feet only catch touches.
        g.lineStyle(0, 0x000000, 0);
        g.beginFill(0x000000, 0);
        if (foot == footLeft_) {
            // A small circle for the fixed foot, a tall rect for the foot that becomes the drag
            // handle in state 2.
            g.drawCircle(0, 0, 10);
        } else {
            g.drawRect(-20, -120, 40, 140);
        }
        g.endFill();
        // Turned half round, the right foot's rect runs from 20 above its point to 120 below it.
        foot->setRotation(180);
        clipRef().addChild(foot);
    }
    // The rest pose: the body LEG below feet at (-10, 0) and (10, 2).
    auto body = clip("head");
    body->setX(0);
    body->setY(LEG);
    footLeft_->setX(-10);
    footLeft_->setY(0);
    footRight_->setX(10);
    footRight_->setY(2);
    // Drawn before the state setup so every state starts with legs; states 2 and 3 redraw once
    // their parts move.
    drawLegsHanging();
    const int current = state();
    if (current == 1) {
        initHangingState();
    } else if (current == 2) {
        initOneLegHangingState(true);
    } else {
        // State 3 or any other value goes straight to the bridge, without animation.
        initCompleteState(false);
    }
}

// listen and unlisten both build the binding here, so each pair names the same handler.
platform::Listener Scene20Pavouk::hangingListener() {
    return platform::Listener::bind(this, &Scene20Pavouk::hangingAnimationTimerHander);
}

platform::Listener Scene20Pavouk::oneLegListener() {
    return platform::Listener::bind(this, &Scene20Pavouk::hangingOneLegAnimationTimerHander);
}

void Scene20Pavouk::initHangingState() {
    listen(animationTimer_, platform::TimerEvent::TIMER, hangingListener());
    animationTimer_->start();
    // The head is the drag handle in this state; enterFrameExecute keeps bodyDistance_ current for
    // the drag.
    aDown("head", &Scene20Pavouk::bodyDragStartHandler, 1);
    enterFrameExecute = true;
}

void Scene20Pavouk::initOneLegHangingState(bool atOnce) {
    // Drops the body drag's move and end listeners, since a tear arrives in the middle of a drag.
    auto manager = mouse();
    manager->rMove(platform::callback(this, &Scene20Pavouk::bodyDraggingHandler));
    manager->rEnd(platform::callback(this, &Scene20Pavouk::bodyDragStopHandler));
    bodyDragging_ = false;
    // Saved, so a return to the scene restores the one-leg pose.
    setState(2);
    auto body = clip("head");
    // atOnce snaps the parts into the one-leg pose for a restore; otherwise they fall into it by
    // tweens.
    if (atOnce) {
        body->setX(ONE_LEG_X);
        body->setY(LEG);
        body->setRotation(-90);
        footRight_->setX(ONE_LEG_X);
        footRight_->setY(2 * LEG);
        footRight_->setRotation(0);
        drawLegsHangingOneLeg();
    } else {
        // The torn leg falls from the branch and swings below the body.
        addTween(body, TweenerVars{{"x", ONE_LEG_X}, {"y", LEG}, {"rotation", -90}, {"time", 1}}
                           .transition("easeOutElastic")
                           .transitionParams({.amplitude = 200, .period = 700}));
        // The foot's 3-second tween redraws the legs for both parts, outlasting the body's
        // 1-second tween.
        addTween(footRight_, TweenerVars{{"x", ONE_LEG_X}, {"y", 2 * LEG}, {"rotation", 0}, {"time", 3}}
                                 .transition("easeOutElastic")
                                 .onUpdate(platform::callback(this, &Scene20Pavouk::drawLegsTear)));
    }
    // The head stops being draggable; from here the loose foot sprite is the handle.
    rDown("head", platform::callback(this, &Scene20Pavouk::bodyDragStartHandler));
    manager->aDown(footRight_, platform::callback(this, &Scene20Pavouk::footLeftDragStartHandler), 1);
    // The timer keeps running; only its handler changes to the one-leg idle.
    unlisten(animationTimer_, platform::TimerEvent::TIMER, hangingListener());
    listen(animationTimer_, platform::TimerEvent::TIMER, oneLegListener());
}

void Scene20Pavouk::initCompleteState(bool animate) {
    // No idle handler listens in state 3, so the bridge stays still.
    unlisten(animationTimer_, platform::TimerEvent::TIMER, oneLegListener());
    // The loose foot can no longer be grabbed, which ends the touches on the spider.
    mouse()->rDown(footRight_, platform::callback(this, &Scene20Pavouk::footLeftDragStartHandler));
    setState(3);
    auto body = clip("head");
    if (animate) {
        // The body springs to its bridge place, and each redraw turns it toward the feet's line;
        // the foot arrives sooner, in 0.5 s.
        addTween(body, TweenerVars{{"x", BRIDGE_HEAD_X}, {"y", BRIDGE_HEAD_Y}, {"time", 3}}
                           .transition("easeOutElastic")
                           .transitionParams({.amplitude = 100, .period = 500})
                           .onUpdate(platform::callback(this, &Scene20Pavouk::drawLegsHangingOneLeg)));
        addTween(footRight_, TweenerVars{{"x", BRIDGE_FOOT_X}, {"y", BRIDGE_FOOT_Y}, {"time", 0.5}}
                                 .transition("easeOutQuart")
                                 .transitionParams({.amplitude = 50, .period = 600}));
    } else {
        body->setX(BRIDGE_HEAD_X);
        body->setY(BRIDGE_HEAD_Y);
        body->setRotation(BRIDGE_HEAD_ROTATION);
        footRight_->setX(BRIDGE_FOOT_X);
        footRight_->setY(BRIDGE_FOOT_Y);
        drawLegsHangingOneLeg();
    }
}

// ---- Teardown ----

void Scene20Pavouk::removeButtons() {
    auto manager = mouse();
    if (_movie && findChild("head"))
        rDown("head", platform::callback(this, &Scene20Pavouk::bodyDragStartHandler));
    manager->rMove(platform::callback(this, &Scene20Pavouk::bodyDraggingHandler));
    manager->rEnd(platform::callback(this, &Scene20Pavouk::bodyDragStopHandler));
    if (footRight_) {
        manager->rDown(footRight_, platform::callback(this, &Scene20Pavouk::footLeftDragStartHandler));
        manager->rMove(platform::callback(this, &Scene20Pavouk::footLeftDraggingHandler));
        manager->rEnd(platform::callback(this, &Scene20Pavouk::footLeftDragStopHandler));
    }
}

void Scene20Pavouk::exitSceneHandler() {
    pellvar::utils::Console::getInstance()->write("pavouk exitSceneHandler");
    movieFrameExecute = false;
    enterFrameExecute = false;
    // Whatever the state, nothing of the spider runs on after the scene: no touches, no idle timer,
    // no tween redrawing the legs.
    removeButtons();
    unlisten(animationTimer_, platform::TimerEvent::TIMER, hangingListener());
    unlisten(animationTimer_, platform::TimerEvent::TIMER, oneLegListener());
    animationTimer_->stop();
    // Removing the tweens also ends their onUpdate redraws.
    if (auto body = head()) Tweener::removeTweens(body);
    if (footLeft_) Tweener::removeTweens(footLeft_);
    if (footRight_) Tweener::removeTweens(footRight_);
}

// ---- Drawing the legs ----

Scene20Pavouk::Controls Scene20Pavouk::beginLegs() {
    // Cleared so each draw starts from nothing: 1-pixel black lines at 60 % alpha.
    auto& g = legContainer_->graphics();
    g.clear();
    g.lineStyle(1, 0x000000, 0.6);
    auto body = clip("head");
    auto control = [&](const Sprite& foot) {
        // body + (body - foot) * -0.5 is the midpoint of body and foot, truncated; body (0, 100)
        // and foot (-10, 0) give (-5, 50).
        return std::pair{std::trunc(body->x() + (body->x() - foot.x()) * -0.5),
                         std::trunc(body->y() + (body->y() - foot.y()) * -0.5)};
    };
    auto [lcx, lcy] = control(*footLeft_);
    auto [rcx, rcy] = control(*footRight_);
    return {lcx, lcy, rcx, rcy};
}

void Scene20Pavouk::drawLeg(double fromX, double fromY, double cx, double cy, const Sprite& foot) {
    auto& g = legContainer_->graphics();
    // One quadratic curve from the body point, through the control point, to the foot.
    g.moveTo(fromX, fromY);
    g.curveTo(cx, cy, foot.x(), foot.y());
}

void Scene20Pavouk::drawLegsHanging() {
    if (!legContainer_) return;
    auto c = beginLegs();
    // Closer than LEG, the left control moves left and the right control moves right by the same
    // bend.
    if (bodyDistance_ < LEG) {
        // The body pushed toward the branch: the legs bow outward.
        const double b = bend(bodyDistance_, 100);
        c.lcx = std::trunc(c.lcx - b);
        c.rcx = std::trunc(c.rcx + b);
    }
    auto body = clip("head");
    // The legs leave the body 9 to either side of its centre.
    drawLeg(body->x() - 9, body->y(), c.lcx, c.lcy, *footLeft_);
    drawLeg(body->x() + 9, body->y(), c.rcx, c.rcy, *footRight_);
}

void Scene20Pavouk::drawLegsTear() {
    if (!legContainer_) return;
    auto c = beginLegs();
    auto body = clip("head");
    // The fixed leg bends by its own body-to-foot distance at double scale; the tearing leg by
    // bodyDistance_.
    c.lcx = std::trunc(c.lcx - bend(distanceBetween(*body, *footLeft_), 200));
    c.rcx = std::trunc(c.rcx + bend(bodyDistance_, 100));
    // The body is turning toward -90 degrees during the tear, so its leg points lie 9 below and 9
    // above its centre.
    drawLeg(body->x(), body->y() + 9, c.lcx, c.lcy, *footLeft_);
    drawLeg(body->x(), body->y() - 9, c.rcx, c.rcy, *footRight_);
}

void Scene20Pavouk::drawLegsHangingOneLeg() {
    if (!legContainer_) return;
    auto body = clip("head");
    // The angle from the loose foot to the fixed one (halving both parts leaves it unchanged);
    // feet at (-10, 0) and (-10, 2 * LEG) give -90 degrees.
    const double a =
        std::atan2((footLeft_->y() - footRight_->y()) * 0.5, (footLeft_->x() - footRight_->x()) * 0.5);
    body->setRotation(a / DEG);
    // The fixed foot is kept a quarter turn behind the body.
    footLeft_->setRotation(body->rotation() - 90);
    auto c = beginLegs();
    if (bodyDistance_ < LEG) {
        // Half the shortfall from LEG, applied along the body's rotation minus 90 degrees.
        const double h = (LEG - bodyDistance_) * 0.5;
        const double theta = (body->rotation() - 90) * DEG;
        const double dx = h * std::cos(theta), dy = h * std::sin(theta);
        const double loose = footRight_->x();
        // Both controls bend toward the loose foot's side and never pass its x.
        if (footLeft_->x() > loose) {
            c.lcx = std::trunc(c.lcx - dx);
            c.lcy = std::trunc(c.lcy - dy);
            if (c.lcx < loose) c.lcx = std::trunc(loose);
            c.rcx = std::trunc(c.rcx - dx);
            c.rcy = std::trunc(c.rcy - dy);
            if (c.rcx < loose) c.rcx = std::trunc(loose);
        } else {
            c.lcx = std::trunc(c.lcx + dx);
            c.lcy = std::trunc(c.lcy + dy);
            if (c.lcx > loose) c.lcx = std::trunc(loose);
            c.rcx = std::trunc(c.rcx + dx);
            c.rcy = std::trunc(c.rcy + dy);
            if (c.rcx > loose) c.rcx = std::trunc(loose);
        }
    }
    // The legs leave the body 9 either way along the feet's line.
    drawLeg(body->x() + 9 * std::cos(a), body->y() + 9 * std::sin(a), c.lcx, c.lcy, *footLeft_);
    drawLeg(body->x() - 9 * std::cos(a), body->y() - 9 * std::sin(a), c.rcx, c.rcy, *footRight_);
}

// ---- The body drag (both legs on the branch) ----

void Scene20Pavouk::bodyDragStartHandler() {
    bodyDragging_ = true;
    // Running idle or return tweens would pull the body away from the finger.
    if (footLeft_) Tweener::removeTweens(footLeft_);
    Tweener::removeTweens(clip("head"));
    auto manager = mouse();
    manager->aMove(platform::callback(this, &Scene20Pavouk::bodyDraggingHandler));
    manager->aEnd(platform::callback(this, &Scene20Pavouk::bodyDragStopHandler));
}

void Scene20Pavouk::playStretchSound() {
    // A new level starts only when the distance crosses into another band; staying in one band
    // leaves its loop playing.
    tahaniSound = stretchLevelFor(bodyDistance_);
    if (tahaniSound != lastTahaniSound) {
        spiderSounds()->playSound(platform::cat("20natahujeme", tahaniSound), STRETCH_CHANNEL, STRETCH_LOOPS,
                                  0);
    }
    lastTahaniSound = tahaniSound;
}

void Scene20Pavouk::bodyDraggingHandler() {
    auto body = clip("head");
    // Mouse position less the clip's position gives the body's place in the clip.
    body->setX(MouseManager::mMouseX - clipRef().x());
    body->setY(MouseManager::mMouseY - clipRef().y());
    drawLegsHanging();
    playStretchSound();
    // The distance of the last frame decides, so a tear comes one move after it passed the limit.
    if (bodyDistance_ > LEG_TEAR_DISTANCE) {
        setExitsAllowed(true);
        auto manager = spiderSounds();
        manager->playSound("scene20kdyz_jedna_noha_spadne_z_vetve", TEAR_CHANNEL, 0, 0);
        manager->stopChannel(STRETCH_CHANNEL);
        initOneLegHangingState(false);
        return;
    }
    // Pushed against the branch: let go.
    if (bodyDistance_ < 50 || body->y() < 30) bodyBack();
}

void Scene20Pavouk::bodyDragStopHandler() {
    bodyBack();
}

void Scene20Pavouk::bodyBack() {
    bodyDragging_ = false;
    auto body = clip("head");
    auto redraw = platform::callback(this, &Scene20Pavouk::drawLegsHanging);
    // Stretched past rest: a body at x 60 goes first to x -42 and y LEG / 2 in 0.3 s, then swings
    // back to rest once the 0.3 s delay ends.
    if (bodyDistance_ > LEG) {
        // Past the rest toward the branch, mirrored and shortened, then the swing back.
        addTween(body, TweenerVars{{"x", body->x() * -0.7}, {"y", LEG * 0.5}, {"time", 0.3}}
                           .transition("easeInOutCirc")
                           .onUpdate(redraw));
        addTween(body, TweenerVars{{"x", 0}, {"y", LEG}, {"time", 1}, {"delay", 0.3}}
                           .transition("easeOutElastic")
                           .onUpdate(redraw));
    } else if (std::abs(body->x()) > 40) {
        addTween(
            body,
            TweenerVars{{"x", 0}, {"y", LEG}, {"time", 1}}.transition("easeOutElastic").onUpdate(redraw));
    } else {
        addTween(body, TweenerVars{{"x", 0}, {"y", LEG}, {"time", 1}}
                           .transition("easeOutBounce")
                           .transitionParams({.overshoot = 3})
                           .onUpdate(redraw));
    }
    // Reset so the next drag plays its first level even if it equals the last.
    tahaniSound = 0;
    lastTahaniSound = 0;
    setExitsAllowed(true);
    spiderSounds()->fadeOutMusic(0.1, STRETCH_CHANNEL, true);
    auto manager = mouse();
    // Only the move and end listeners go; the head's down listener stays for the next drag.
    manager->rMove(platform::callback(this, &Scene20Pavouk::bodyDraggingHandler));
    manager->rEnd(platform::callback(this, &Scene20Pavouk::bodyDragStopHandler));
}

// ---- The drag of the loose leg (the sprite footRight) ----

void Scene20Pavouk::footLeftDragStartHandler() {
    footLeftDragging_ = true;
    // Stops any return or idle tweens of the foot and body before the finger takes over.
    Tweener::removeTweens(footRight_);
    Tweener::removeTweens(clip("head"));
    auto manager = mouse();
    manager->aMove(platform::callback(this, &Scene20Pavouk::footLeftDraggingHandler));
    manager->aEnd(platform::callback(this, &Scene20Pavouk::footLeftDragStopHandler));
}

void Scene20Pavouk::footLeftDraggingHandler() {
    playStretchSound();
    footRight_->setX(MouseManager::mMouseX - clipRef().x());
    footRight_->setY(MouseManager::mMouseY - clipRef().y());
    const double fixedX = footLeft_->x(), fixedY = footLeft_->y();
    const double looseX = footRight_->x(), looseY = footRight_->y();
    // The body aims at the midpoint of the feet.
    double mx = std::trunc(fixedX + (fixedX - looseX) * -0.5);
    double my = std::trunc(fixedY + (fixedY - looseY) * -0.5);
    drawLegsHangingOneLeg();
    const double d = std::hypot(fixedX - looseX, fixedY - looseY);
    auto body = clip("head");
    if (d < 2 * LEG) {
        // Feet closer than two legs: the body sags below their line, springier the closer they are.
        const double h = (2 * LEG - d) * 0.5;
        // With d = LEG, h is LEG / 2 and k is -1; at d = LEG / 2, k is 0 and nothing moves; below
        // that k turns positive.
        const double k = 1 - 2 * d / LEG;
        // The loose foot's side picks the normal, and the clamp keeps the body from crossing the
        // fixed foot's x.
        if (looseX > fixedX) {
            const double theta = (body->rotation() - 90) * DEG;
            mx = std::trunc(mx - h * std::cos(theta) * k);
            my = std::trunc(my - h * std::sin(theta) * k);
            if (mx < fixedX) mx = std::trunc(fixedX);
        } else {
            const double theta = (body->rotation() + 90) * DEG;
            mx = std::trunc(mx - h * std::cos(theta) * k);
            my = std::trunc(my - h * std::sin(theta) * k);
            if (mx > fixedX) mx = std::trunc(fixedX);
        }
    }
    // The loose foot pushed back against the branch: let go.
    if (d < 150 || (body->y() < 20 && d < 200)) {
        footBack();
        return;
    }
    // Each move retargets the body to the new point over 0.8 s.
    addTween(body, TweenerVars{{"x", mx}, {"y", my}, {"time", 0.8}}
                       .transition("easeOutElastic")
                       .onUpdate(platform::callback(this, &Scene20Pavouk::drawLegsHangingOneLeg)));
}

void Scene20Pavouk::footLeftDragStopHandler() {
    footBack();
}

void Scene20Pavouk::footBack() {
    footLeftDragging_ = false;
    tahaniSound = 0;
    lastTahaniSound = 0;
    auto manager = mouse();
    manager->rMove(platform::callback(this, &Scene20Pavouk::footLeftDraggingHandler));
    manager->rEnd(platform::callback(this, &Scene20Pavouk::footLeftDragStopHandler));
    auto sounds = spiderSounds();
    sounds->fadeOutMusic(0.1, STRETCH_CHANNEL, true);
    // The loose foot in scene coordinates, truncated, for the scene to test as a grip.
    const int x = static_cast<int>(std::trunc(footRight_->x() + clipRef().x()));
    const int y = static_cast<int>(std::trunc(footRight_->y() + clipRef().y()));
    // An accepted spot gives the grip sound and the animated bridge.
    if (sceneAs<scenes::Level03Scene20>()->useSpider(x, y)) {
        sounds->playSound("20zachyti", GRIP_CHANNEL, 0, 0);
        initCompleteState(true);
        return;
    }
    // Far when the foot is more than 20 off x 10 or off y 2 * LEG.
    const bool far = std::abs(footRight_->x() - 10) > 20 || std::abs(footRight_->y() - 2 * LEG) > 20;
    auto redraw = platform::callback(this, &Scene20Pavouk::drawLegsHangingOneLeg);
    auto body = clip("head");
    // Far: the sound from 0 and a 3-second elastic return; near: the sound given
    // NEAR_RELEASE_START_MS and a 0.5-second return.
    if (far) {
        sounds->playSound("20nezachyti", GRIP_CHANNEL, 0, 0);
        addTween(body, TweenerVars{{"x", ONE_LEG_X}, {"y", LEG}, {"time", 3}}
                           .transition("easeOutElastic")
                           .transitionParams({.amplitude = 100, .period = 500}));
        addTween(footRight_, TweenerVars{{"x", ONE_LEG_X}, {"y", 2 * LEG}, {"time", 3}}
                                 .transition("easeOutElastic")
                                 .transitionParams({.amplitude = 50, .period = 600})
                                 .onUpdate(redraw));
    } else {
        sounds->playSound("20nezachyti", GRIP_CHANNEL, 0, NEAR_RELEASE_START_MS);
        addTween(body, TweenerVars{{"x", ONE_LEG_X}, {"y", LEG}, {"time", 0.5}}.transition("easeOutQuart"));
        addTween(footRight_, TweenerVars{{"x", ONE_LEG_X}, {"y", 2 * LEG}, {"time", 0.5}}
                                 .transition("easeOutQuart")
                                 .onUpdate(redraw));
    }
}

// ---- The idle animation ----

void Scene20Pavouk::tween(const std::shared_ptr<platform::DisplayObject>& target, double x, double y,
                          double time, double delay, void (Scene20Pavouk::*update)()) {
    // One idle step; callers chain steps by giving each a later delay.
    TweenerVars vars{{"x", x}, {"y", y}, {"time", time}, {"delay", delay}};
    vars.transition(IDLE_EASE);
    // A null update adds no redraw to this step.
    if (update) vars.onUpdate(platform::callback(this, update));
    addTween(target, vars);
}

void Scene20Pavouk::hangingAnimationTimerHander(platform::Event&) {
    auto body = head();
    // Skips the tick while the body is moving or held, so a sequence never overlaps another or a
    // drag.
    if (!body || Tweener::isTweening(body) || bodyDragging_) return;
    // r is 0, 1 or 2; 2 does nothing, so about one tick in three stays idle.
    const int r = static_cast<int>(std::floor(platform::Random::random() * 3));
    const auto draw = &Scene20Pavouk::drawLegsHanging;
    if (r == 1) {
        // A bob.
        tween(body, 0, LEG - 50, 2.5, 0, draw);
        tween(body, 0, LEG, 2.5, 2.5, draw);
    } else if (r == 0) {
        // A sway.
        tween(body, 8, LEG - 4, 2.5, 0, draw);
        tween(body, -5, LEG - 3, 2.5, 2.5, draw);
        tween(body, 0, LEG, 2.5, 5, draw);
    }
}

void Scene20Pavouk::hangingOneLegAnimationTimerHander(platform::Event&) {
    auto body = head();
    // A body or fixed foot still tweening, or a held foot, skips the tick.
    if (!body || !footLeft_ || Tweener::isTweening(body) || Tweener::isTweening(footLeft_) ||
        footLeftDragging_)
        return;
    const int r = static_cast<int>(std::floor(platform::Random::random() * 3));
    const auto draw = &Scene20Pavouk::drawLegsHangingOneLeg;
    if (r == 1) {
        // The loose leg swings.
        tween(footRight_, -10, 2 * LEG - 10, 1.5, 0, draw);
        tween(footRight_, 20, 2 * LEG - 5, 1.5, 1.5, draw);
        tween(footRight_, 10, 2 * LEG, 1.5, 3, draw);
    } else if (r == 0) {
        // Body and leg sway together; the body's tweens redraw for both.
        tween(body, 8, LEG - 4, 2.5, 0, draw);
        tween(body, -5, LEG - 3, 2.5, 2.5, draw);
        tween(body, ONE_LEG_X, LEG, 2.5, 5, draw);
        tween(footRight_, 28, 2 * LEG - 8, 2.5, 0, nullptr);
        tween(footRight_, -5, 2 * LEG - 6, 2.5, 2.5, nullptr);
        tween(footRight_, 10, 2 * LEG, 2.5, 5, nullptr);
    }
}

}  // namespace verdigrove::level03::entities
