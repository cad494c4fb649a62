/*
 * Drives the lantern's dream from its movie clip. movieSetHandler starts the bed, plays the clip
 * and parks the roll clip "behani" hidden; when the timeline reaches "stop", init shows the roll,
 * starts the walking loop silent and resets the speeds, and enterFrameHandler runs every frame
 * from then on. Each frame it compares the finger's angle round the pivot with the bubble's angle,
 * speeds `velocityFrame` towards the finger or lets the pull swing it back, steps the walker's
 * legs and shows that roll frame. Past either burst bound it stops the frame work and jumps to the
 * burst, after which "dopadneSound" and "end" finish the dream.
 */
#include "verdigrove/level04/entities/Scene07LampionBublina.h"

#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level04::entities {

using core::MouseManager;

namespace {

// The point round which the finger's angle is measured.
constexpr int LAMPION_PIVOT_X = 480;
constexpr int LAMPION_PIVOT_Y = 300;
// The finger's angle is taken as 270 minus its rotation from the pivot, then folded once if above
// 360.
constexpr int LAMPION_FINGER_TURN = 270;
constexpr int LAMPION_FULL_TURN = 360;
constexpr double LAMPION_SEAM = 180;

}  // namespace

Scene07LampionBublina::Scene07LampionBublina() : DreamBubble("lampionBublina", "lampion") {}

void Scene07LampionBublina::movieSetHandler() {
    startBed();
    clipRef().play();
    auto roll = clip("behani");
    gas(roll, int(REST));
    // Hidden until init shows it at "stop".
    roll->setVisible(false);
    movieFrameExecute = true;
}

void Scene07LampionBublina::init() {
    clip("behani")->setVisible(true);
    enterFrameExecute = true;
    auto manager = sounds();
    // The loop runs endlessly at zero volume; the frame handler fades it up while a finger drives
    // the bubble and down at the burst.
    manager->playSound("07lampion_chodi", WALK_CHANNEL, Level04SoundManager::ENDLESS, 0);
    manager->setVolume(WALK_CHANNEL, 0);
    velocity = 0;
    velocityMax = START_DRIVE;
    velocityMin = -START_DRIVE;
    velocityFrame = REST;
}

void Scene07LampionBublina::enterFrameHandler(platform::Event*) {
    const double d =
        MouseManager::getRotationFromTarget(clip("centerCircle"), LAMPION_PIVOT_X, LAMPION_PIVOT_Y);
    // Example: a rotation of −120 gives 390, folded to 30; a rotation above 270 leaves w negative.
    int w = int(LAMPION_FINGER_TURN - d);
    if (w > LAMPION_FULL_TURN) w -= LAMPION_FULL_TURN;
    // The bubble's angle in whole degrees: frame 720 gives 180.
    const int a = int(velocityFrame * DEGREES_PER_FRAME);
    pellvar::utils::Console::getInstance()->write(platform::cat(w, " / ", a));

    // Across the seam (the finger's angle and the bubble's more than half a turn apart) the way round
    // is the other one.
    const bool seam = std::abs(w - velocityFrame * DEGREES_PER_FRAME) > LAMPION_SEAM;
    // Example across the seam: w 10 and a 350 are 340 apart and a is past 180, so this is forward
    // although w < a.
    const bool forward = MouseManager::mDown && (w > a || (seam && a > LAMPION_SEAM));
    // Mirror case: w 350, a 10 gives backward.
    const bool backward = !forward && MouseManager::mDown && (w < a || (seam && a < LAMPION_SEAM));
    auto walk = walker();
    auto manager = sounds();
    if (forward) {
        if (walk) walk->setScaleX(1);
        if (velocityFrame < REST) {
            if (velocity < velocityMax) velocity += velocityMax * PUSH;
            // The push uses the old cap; the new cap grows with distance from rest: at frame 600,
            // (720 − 600) / 30 + 4 = 8.
            velocityMax = (REST - velocityFrame) / DRIVE_SPAN + DRIVE_BASE;
        } else {
            velocity += velocityFrame - REST > SWING ? velocityMax * -BRAKE : velocityMax * DRIFT;
        }
        manager->fadeTo(WALK_FADE, WALK_CHANNEL, WALK_VOLUME, 0);
    } else if (backward) {
        if (walk) walk->setScaleX(-1);
        if (velocityFrame > REST) {
            if (velocity > velocityMin) velocity += velocityMin * PUSH;
            velocityMin = -((velocityFrame - REST) / DRIVE_SPAN + DRIVE_BASE);
        } else {
            velocity += velocityFrame - REST < -SWING ? velocityMin * -BRAKE : velocityMin * DRIFT;
        }
        manager->fadeTo(WALK_FADE, WALK_CHANNEL, WALK_VOLUME, 0);
    } else {
        // With no finger the two pulls cancel at rest: with caps ±10, back is +0.8 and ahead is
        // −0.8; more than 50 frames from rest one of them turns into a 6% pull back.
        const double back = velocityFrame - REST > SWING ? -(velocityMax * PULL) : velocityMax * DRIFT;
        const double ahead = velocityFrame - REST < -SWING ? -(velocityMin * PULL) : velocityMin * DRIFT;
        velocity += back + ahead;
        if (walk) walk->setScaleX(velocity >= 0 ? 1 : -1);
    }
    if (walk) {
        // The legs loop through frames 1 … 10.
        if (walk->currentFrame() < WALK_FRAMES) {
            walk->gotoAndStop(walk->currentFrame() + 1);
        } else {
            walk->gotoAndStop(1);
        }
    }
    velocityFrame += velocity;
    if (velocityFrame < BURST_BELOW || velocityFrame > BURST_ABOVE) {
        // Stops the frame work so the burst starts only once.
        enterFrameExecute = false;
        clipRef().gotoAndPlay(labelFrame("Lampion-bublina-prasknuti"));
        manager->fadeTo(WALK_FADE, WALK_CHANNEL, 0, 0);
        manager->fadeInSound(FALL_FADE, "07lampion_pada_do_zla", FALL_CHANNEL, 0, false, FALL_VOLUME);
    } else {
        clip("behani")->gotoAndStop(int(velocityFrame));
    }
}

void Scene07LampionBublina::movieFrameHandler(platform::Event* event) {
    // Labels are only checked on a frame step, never on frame 1.
    if (frameStep() && currentFrame() != 1) {
        if (atLabel("stop")) {
            clipRef().stop();
            init();
        } else if (atLabel("end")) {
            endGame();
        } else if (atLabel("dopadneSound")) {
            sounds()->playSound("07lampion_dopadne", FALL_CHANNEL, 0, 0);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene07LampionBublina::exitSceneHandler() {
    DreamBubble::exitSceneHandler();
    // The walking loop is endless, so it is faded out here.
    sounds()->fadeOutMusic(EXIT_FADE, WALK_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
