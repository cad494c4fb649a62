/*
 * Runs scene 4 and its dandelion. Dragging across the stem bends it through pose frames, and each
 * bend far enough from the last sends one remaining seed along a random Bezier path, saved as
 * `p1`… in the scene-4 record. Once no seed is left, the ball's button is armed and a tap takes
 * the dandelion (`pampeliskaTaken`). `padavky` holds the clips and numbers of the seeds still on
 * the ball; `isDragging` and `lastRotation` carry the drag between move calls. Teardown notes the
 * flying seeds before the base ends the tweens, then removes every handler.
 */
#include "verdigrove/level03/scenes/Level03Scene04.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pellvar/utils/Console.h"
#include "platform/geom/Point.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03.h"

namespace verdigrove::level03::scenes {

namespace {

using core::MouseManager;

constexpr int SCENE04_TAKE_CHANNEL = 9;
constexpr int SCENE04_FLIGHT_LOOPS = 100000;
constexpr int SCENE04_FIRST_STEPS_END = 25;
constexpr double SCENE04_SPRING_BACK = 2;
constexpr double SCENE04_FLIGHT_SOUND_AFTER = 4;
constexpr int SCENE04_HEAD_ICON_DELAY = 25;

std::string seedKey(int n) {
    return platform::cat("p", n);
}

// int() of the runtime: toward zero.
int truncated(double value) {
    return static_cast<int>(value);
}

}  // namespace

Level03Scene04::Level03Scene04() = default;

// Offsets left of the centre give negative steps; truncation toward zero makes small offsets on
// either side count as step 0.
int Level03Scene04::bendStep(double fingerX) {
    return truncated((fingerX - BEND_CENTRE_X) * BEND_PER_UNIT);
}

int Level03Scene04::poseFrame(int step) {
    // Clamped, so a far drag holds the end pose and never asks for a frame outside the range.
    return std::clamp(step + REST_POSE, FIRST_POSE, LAST_POSE);
}

Level03Scene04::Flight Level03Scene04::flightPath(const std::function<double()>& random, size_t seedsLeft) {
    // x1 lies in 330..629 and y1 in 225..374; each later point moves up to 200 either way from the
    // one before.
    const int x1 = truncated(random() * 300 + 330);
    const int y1 = truncated(random() * 150 + 225);
    const int x2 = x1 + truncated(random() * 400 - 200);
    const int y2 = y1 + truncated(random() * 400 - 200);
    const int x3 = x2 + truncated(random() * 400 - 200);
    const int y3 = y2 + truncated(random() * 400 - 200);
    // Out of the picture on the side and edge the curve heads for.
    const int x4 = x3 < 481 ? -40 : 1000;
    const int y4 = y3 < 301 ? 20 : 620;
    Flight flight;
    flight.points = {{double(x1), double(y1)},
                     {double(x2), double(y2)},
                     {double(x3), double(y3)},
                     {double(x4), double(y4)}};
    // Below seedsLeft while random() stays below 1; e.g. 3 seeds left and 0.7 give index 2.
    flight.seed = static_cast<size_t>(std::floor(random() * static_cast<double>(seedsLeft)));
    return flight;
}

void Level03Scene04::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(4);
    disableMouse(clip<platform::Sprite>("vetev01"));
    initializeTravelButtons({clip<platform::Sprite>("button3")}, true);
    populateRunArray();
    clip("pampeliska")->stop();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // A visited scene gets walk B on the walk clip; the first arrival plays the scene's own
    // opening.
    if (previous == 3 && sceneRecord(4)["visited"].toBoolean()) {
        walkIn("04-z-03-do-04B", "04-rozcesti01", 1);
    } else if (previous == 3) {
        movie().play();
        levelAs()->setPartyFastTraveling(0);
        manager->chozeni(0, 0);
        manager->chozeni(3, SCENE04_FIRST_STEPS_END);
    } else if (previous == 4) {
        gotoF("04-rozcesti01", false);
    }
    setUpBall();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene04::partyFrameHandler);
}

void Level03Scene04::setUpBall() {
    auto& state = sceneRecord(4);
    // A taken dandelion shows neither button, seeds nor ball, and arms no handler.
    if (state["pampeliskaTaken"].toBoolean()) {
        clip("pampeliska.kouleButton")->setVisible(false);
        for (int n = 1; n <= SEEDS; ++n)
            clip(platform::cat("pampeliska.padacky.", seedKey(n)))->setVisible(false);
        clip("pampeliska.koule")->setVisible(false);
        return;
    }
    for (int n = 1; n <= SEEDS; ++n) {
        auto seed = clip(platform::cat("pampeliska.padacky.", seedKey(n)));
        // Seeds already flown stay hidden; the rest go into padavky with their number.
        if (state[seedKey(n)].toBoolean()) {
            seed->setVisible(false);
        } else {
            padavky.emplace_back(seed, n);
        }
    }
    // With every seed flown but the ball not taken, the ball's button is armed at once instead of
    // the drag.
    if (padavky.empty()) {
        armHead();
    } else {
        clip("pampeliska.kouleButton")->setVisible(false);
        aDown("pampeliska.drag", &Level03Scene04::dragStartHandler);
    }
}

void Level03Scene04::armHead() {
    clip("pampeliska.kouleButton")->setVisible(true);
    aClick("pampeliska.kouleButton", &Level03Scene04::pampeliskaClickHandler);
}

void Level03Scene04::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("04-rozcesti01")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("04-z-03-do-04Aend") || atLabel("04-z-03-do-04Bend")) {
            standAt("04-rozcesti01");
        } else if (atLabel("bumSound")) {
            sounds()->playSound("scene04spadne_vetev_pirko_prileti", 8, 0, 0);
        } else if (atLabel("ulekSound")) {
            sounds()->playSound("skujek_pampeliska", 18, 0, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene04::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    sceneRecord(4)["visited"] = true;
    aClick("button3", &Level03Scene04::button3ClickHandler, 0);
    aEnd(&Level03Scene04::hideTravelButtons);
}

void Level03Scene04::dragStartHandler() {
    isDragging = true;
    setTravelButtonsAllowed(false);
    platform::TweenMax::killTweensOf(clip("pampeliska"));
    auto mm = MouseManager::instance();
    mm->aMove(platform::callback(this, &Level03Scene04::dragMoveHandler));
    mm->aEnd(platform::callback(this, &Level03Scene04::dragStopHandler));
}

void Level03Scene04::dragMoveHandler() {
    // Move events after the drag ends do nothing.
    if (!isDragging) return;
    const int step = bendStep(MouseManager::mMouseX);
    clip("pampeliska")->gotoAndStop(poseFrame(step));
    if (padavky.empty()) return;
    // The step is compared with the previous move's step, so a slow drag of one step at a time
    // blows no seed while SWING is at least 1.
    if (std::abs(lastRotation - step) <= SWING) {
        lastRotation = step;
        return;
    }
    blowSeed();
    lastRotation = step;
}

void Level03Scene04::blowSeed() {
    auto manager = sounds();
    manager->playSound("scene04vrznuti_stonku2", CREAK_CHANNEL, 0, 0);
    // A running flight sound is brought back to full; otherwise it fades in over 1 s.
    if (manager->hasChannel(FLIGHT_CHANNEL)) {
        manager->fadeTo(1, FLIGHT_CHANNEL, 1);
    } else {
        manager->fadeInSound(1, "scene04odlitava_chmiri", FLIGHT_CHANNEL, SCENE04_FLIGHT_LOOPS, false, 1);
    }

    const auto flight = flightPath(platform::Random::random, padavky.size());
    // The seed is picked by the random index from the seeds still on the ball.
    const auto [seed, n] = padavky.at(flight.seed);

    // Into the scene movie, where it flies in stage units.
    auto pampeliska = clip("pampeliska");
    auto padacky = clip("pampeliska.padacky");
    const auto global = pampeliska->localToGlobal(platform::Point(seed->x(), seed->y()));
    // Moves the seed's ball position into the movie's stage units, so it keeps its place on screen
    // when it is reparented below.
    const double inverse = 1 / MouseManager::factor60;
    seed->setX((global.x - MouseManager::dx) * inverse + padacky->x());
    seed->setY((global.y - MouseManager::dy) * inverse + padacky->y());
    movie().addChild(seed);
    tweenTo(seed, SEED_FLIGHT,
            platform::TweenVars()
                .bezier(flight.points)
                .orientToBezier(true)
                .onComplete(platform::callback(this, &Level03Scene04::seedLandedHandler)));

    // Saved as flown at launch, not on landing, so leaving during the flight still counts it.
    sceneRecord(4)[seedKey(n)] = true;
    // Erased only after the seed is read, so the index is still valid here.
    padavky.erase(padavky.begin() + static_cast<std::ptrdiff_t>(flight.seed));
    if (padavky.empty()) {
        armHead();
        // The drag press comes off with the last seed; the drag in progress still ends through
        // dragStopHandler.
        rDown("pampeliska.drag", platform::callback(this, &Level03Scene04::dragStartHandler));
    }
}

void Level03Scene04::seedLandedHandler() {
    // Each landing fades the flight sound over 2 s.
    sounds()->fadeOutMusic(2, FLIGHT_CHANNEL, false);
}

void Level03Scene04::flightSoundEndHandler() {
    sounds()->fadeOutMusic(2, FLIGHT_CHANNEL, true);
}

void Level03Scene04::dragStopHandler() {
    auto mm = MouseManager::instance();
    mm->rMove(platform::callback(this, &Level03Scene04::dragMoveHandler));
    mm->rEnd(platform::callback(this, &Level03Scene04::dragStopHandler));
    isDragging = false;
    setTravelButtonsAllowed(true);
    tweenTo(clip("pampeliska"), SCENE04_SPRING_BACK,
            platform::TweenVars().frame(REST_POSE).ease(platform::Elastic::easeOut));
    delayedCall(SCENE04_FLIGHT_SOUND_AFTER, &Level03Scene04::flightSoundEndHandler);
}

void Level03Scene04::pampeliskaClickHandler() {
    // A single tap: the button comes off and hides at once.
    rClick("pampeliska.kouleButton", &Level03Scene04::pampeliskaClickHandler);
    clip("pampeliska.kouleButton")->setVisible(false);
    sceneRecord(4)["pampeliskaTaken"] = true;
    levelAs<Level03>()->animateObjectives("pampeliska in", SCENE04_HEAD_ICON_DELAY, 2);
    tweenTo(clip("pampeliska.koule"), 0.5, platform::TweenVars().alpha(0));
    sounds()->playSound("scene04ziskaji_seminko", SCENE04_TAKE_CHANNEL, 0, 0);
}

void Level03Scene04::button3ClickHandler() {
    rClick("button3", &Level03Scene04::button3ClickHandler);
    // The ball's button comes off too, so the dandelion cannot be taken during the walk out.
    rClick("pampeliska.kouleButton", &Level03Scene04::pampeliskaClickHandler);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button3"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene04::hideTravelButtons);
    walkOut("04-z-04-do-03", 3);
}

std::shared_ptr<platform::MovieClip> Level03Scene04::seedClip(int n) const {
    // Looked up on the ball first, then by the bare key, where a launched seed is found after
    // addChild into the movie.
    if (auto onBall = findClip(platform::cat("pampeliska.padacky.", seedKey(n)))) return onBall;
    return findClip(seedKey(n));
}

void Level03Scene04::removeListeners() {
    // Which seeds fly, read before the base teardown ends the scene's tweens.
    bool flying[SEEDS + 1] = {};
    for (int n = 1; n <= SEEDS; ++n) {
        auto seed = seedClip(n);
        flying[n] = seed && platform::TweenMax::isTweening(seed);
    }
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene04::partyFrameHandler);
    auto mm = MouseManager::instance();
    mm->rMove(platform::callback(this, &Level03Scene04::dragMoveHandler));
    mm->rEnd(platform::callback(this, &Level03Scene04::dragStopHandler));
    rEnd(&Level03Scene04::hideTravelButtons);
    // The drag press is removed only while the dandelion clip is still found.
    if (findClip("pampeliska"))
        rDown("pampeliska.drag", platform::callback(this, &Level03Scene04::dragStartHandler));
    rClick("button3", &Level03Scene04::button3ClickHandler);
    rClick("pampeliska.kouleButton", &Level03Scene04::pampeliskaClickHandler);
    auto console = pellvar::utils::Console::getInstance();
    for (int n = 1; n <= SEEDS; ++n) {
        if (flying[n]) {
            console->write(platform::cat("is tw i:", n));
            platform::TweenMax::killTweensOf(seedClip(n));
        } else {
            console->write(platform::cat("is NOT tw i:", n));
        }
    }
    auto manager = sounds();
    // Fades the fall sound (8), take sound (9) and channels 10 and 11 over 0.5 s.
    for (int channel : {8, 9, 10, 11})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level03::scenes
