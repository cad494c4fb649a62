/*
 * Runs the feather's dream: the feather, in its bubble, follows the finger while bubbles and blobs
 * rise from the bottom of the stage. For GAME_FRAMES it spawns by the frames left: above 1000 only
 * bubbles, 501 … 1000 both, 500 and below only blobs. Bubbles are pushed aside by the feather and
 * by each other; a blob that touches the feather, or touches a bubble inside the stage, bursts the
 * feather's bubble. Each clip array is a ring: bIndex and zIndex name the next slot, filled only
 * once its rise ended (speed 0). When time runs out the timeline plays to "endGame", which picks
 * the burst or the safe fall.
 */
#include "verdigrove/level04/entities/Scene07PirkoBublina.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pellvar/utils/Console.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level04::entities {

using core::MouseManager;
using platform::cat;

namespace {

// The first bubble comes on the seventh frame (6 counted down past zero); blobs only count down in
// the middle phase.
constexpr int PIRKO_FIRST_BUBBLE = 6;
constexpr int PIRKO_FIRST_BLOB = 12;
// Phase bounds on the game frames left.
constexpr int PIRKO_BUBBLES_ONLY = 1001;
constexpr int PIRKO_BLOBS_ONLY = 500;
constexpr int PIRKO_BUBBLE_PAUSE = 20;
constexpr int PIRKO_LATE_BLOB_PAUSE = 30;
constexpr double PIRKO_DEGREES = 57.2958;
constexpr double PIRKO_RADIANS = 0.01745;
constexpr double PIRKO_HALF_TURN = 180;

// The pauses of the middle phase by the game frames left: from 901, 801, 701, 601 and 501 on.
int middleBubblePause(int tc) {
    if (tc >= 901) return 30;
    if (tc >= 801) return 40;
    if (tc >= 701) return 50;
    if (tc >= 601) return 60;
    return 70;
}

int middleBlobPause(int tc) {
    if (tc >= 901) return 60;
    if (tc >= 801) return 50;
    if (tc >= 701) return 40;
    if (tc >= 601) return 35;
    return 30;
}

int distanceOf(double dx, double dy) {
    return int(std::sqrt(dx * dx + dy * dy));
}

// Moves the first of two overlapping circles out of the other by their overlap; (dx, dy) points from
// the other to the first, each truncated.
void push(platform::MovieClip& first, double dx, double dy, double overlap) {
    // a2 points from the first circle to the other, so stepping against it moves the first away by
    // the overlap: dx 10, dy 0, overlap 5 raises x by about 5.
    const double a2 = (std::atan2(dy, dx) * PIRKO_DEGREES + PIRKO_HALF_TURN) * PIRKO_RADIANS;
    first.setX(first.x() - overlap * std::cos(a2));
    first.setY(first.y() - overlap * std::sin(a2));
}

}  // namespace

double Scene07PirkoBublina::shiftBlob(double x, double bubbleX, double distance) {
    // Within `distance` of the given bubble's x the blob moves by SHIFT towards 0; a negative x
    // that the first step makes positive is lowered back to where it began.
    if (std::abs(x - bubbleX) >= distance) return x;
    if (x < 0) x += SHIFT;
    if (x > 0) x -= SHIFT;
    return x;
}

Scene07PirkoBublina::Scene07PirkoBublina() : DreamBubble("pirkoBublina", "pirko") {}

void Scene07PirkoBublina::trace(const std::string& line) const {
    pellvar::utils::Console::getInstance()->write(line);
}

void Scene07PirkoBublina::movieSetHandler() {
    startBed();
    clipRef().play();
    clip("pirko.let")->stop();
    clip("pirko.let.bublina")->stop();
    // Unlike the other dreams, the game starts with the clip.
    init();
    movieFrameExecute = true;
}

void Scene07PirkoBublina::init() {
    enterFrameExecute = true;
    for (int i = 0; i < SLOTS; ++i) {
        b[size_t(i)] = clip(cat("b", i + 1));
        z[size_t(i)] = clip(cat("z", i + 1));
        b[size_t(i)]->stop();
        z[size_t(i)]->stop();
    }
    // Contact sounds need allowSound below zero; it drops once per moving bubble per frame.
    allowSound = 0;
    bVel.fill(0);
    zVel.fill(0);
    bRadius.fill(0);
    zRadius.fill(0);
    bCounter = PIRKO_FIRST_BUBBLE;
    zCounter = PIRKO_FIRST_BLOB;
    timeCounter = GAME_FRAMES;
    bIndex = 0;
    zIndex = 0;
    state = PLAYING;
}

void Scene07PirkoBublina::deinit() {
    enterFrameExecute = false;
}

void Scene07PirkoBublina::enterFrameHandler(platform::Event*) {
    if (state == PLAYING) {
        pirkoPohyb();
        bublinyPohyb();
        bublinySpawn();
        // When time runs out the timeline plays on from "stop" to "endGame".
        if (--timeCounter < 0) {
            state = TIME_UP;
            clipRef().play();
        }
    } else if (state == BURST) {
        bublinyPohyb();
        if (clip("pirko.let")->currentFrame() == BURST_LET_FRAME) clipRef().play();
        auto skin = clip("pirko.let.bublina");
        if (skin->currentFrame() == BURST_BUBBLE_FRAME) skin->stop();
    } else {
        bublinyPohyb();
    }
}

void Scene07PirkoBublina::pirkoPohyb() {
    auto& feather = *clip("pirko");
    // Closes 1/FEATHER_LAG of the gap to the finger each frame; only x is clamped.
    feather.setX(feather.x() + (MouseManager::mMouseX - feather.x() - HALF_WIDTH) / FEATHER_LAG);
    feather.setY(feather.y() + (MouseManager::mMouseY - feather.y() - HALF_HEIGHT) / FEATHER_LAG);
    feather.setX(std::clamp(feather.x(), -FEATHER_BAND, FEATHER_BAND));
}

void Scene07PirkoBublina::spawnBubble() {
    const size_t n = size_t(bIndex);
    // The bubble starts just below the bottom edge, 2r across, and rises RISE / r per frame, so
    // big ones rise slower.
    bRadius[n] = int(platform::Random::random() * RADIUS_SPAN + RADIUS_BASE);
    auto& bubble = *b[n];
    bubble.setX(platform::Random::random() * SPAWN_X_SPAN - SPAWN_X_SPAN / 2);
    bubble.setY(bRadius[n] + HALF_HEIGHT);
    bubble.setWidth(bRadius[n] * 2);
    bubble.setHeight(bRadius[n] * 2);
    bVel[n] = RISE / bRadius[n];
    bIndex = (bIndex + 1) % SLOTS;
}

void Scene07PirkoBublina::spawnBlob(double distance) {
    const size_t n = size_t(zIndex);
    auto& blob = *z[n];
    blob.setX(platform::Random::random() * SPAWN_X_SPAN - SPAWN_X_SPAN / 2);
    zRadius[n] = int(platform::Random::random() * RADIUS_SPAN + RADIUS_BASE);
    // The blob keeps clear of the next bubble slot's x.
    blob.setX(shiftBlob(blob.x(), b[size_t(bIndex)]->x(), distance));
    blob.setY(zRadius[n] + HALF_HEIGHT);
    blob.setWidth(zRadius[n] * 2);
    blob.setHeight(zRadius[n] * 2);
    zVel[n] = RISE / zRadius[n];
    zIndex = (zIndex + 1) % SLOTS;
}

void Scene07PirkoBublina::bublinySpawn() {
    const int tc = timeCounter;
    const auto& next = *b[size_t(bIndex)];
    const auto nextInfo = [&] { return cat(next.y(), " / ", -HALF_HEIGHT - bRadius[size_t(bIndex)]); };
    if (tc >= PIRKO_BUBBLES_ONLY) {
        // A bubble turn comes every 21 frames; if the next slot still rises, the turn is lost and
        // the index stays, so later turns wait for that slot.
        if (--bCounter >= 0) return;
        bCounter = PIRKO_BUBBLE_PAUSE;
        trace(cat("timeCounter>1000: ", nextInfo()));
        if (bVel[size_t(bIndex)] == 0) {
            trace(cat(bIndex));
            spawnBubble();
        }
    } else if (tc > PIRKO_BLOBS_ONLY) {
        if (--bCounter < 0) {
            trace(cat("timeCounter>500: ", nextInfo()));
            bCounter = middleBubblePause(tc);
            if (bVel[size_t(bIndex)] == 0) {
                const int slot = bIndex;
                spawnBubble();
                trace(cat(slot, " / y:", int(b[size_t(slot)]->y())));
            }
        }
        if (--zCounter < 0) {
            zCounter = middleBlobPause(tc);
            if (zVel[size_t(zIndex)] == 0) spawnBlob(SHIFT_EARLY);
        }
    } else {
        // Late blobs come every 31 frames and keep clear by the wider SHIFT.
        if (--zCounter < 0) {
            trace("timeCounter < 500");
            zCounter = PIRKO_LATE_BLOB_PAUSE;
            if (zVel[size_t(zIndex)] == 0) spawnBlob(SHIFT);
        }
    }
}

void Scene07PirkoBublina::burst() {
    // Leaving PLAYING ends all contact checks and spawning.
    state = BURST;
    clip("pirko.let")->play();
    clip("pirko.let.bublina")->play();
    sounds()->playSound("07pirko_praska_bublina", BURST_CHANNEL, 0, 0);
}

void Scene07PirkoBublina::bublinyPohyb() {
    auto& feather = *clip("pirko");
    const double letY = clip("pirko.let")->y();
    const auto featherDx = [&](const platform::MovieClip& c) { return std::trunc(c.x() - feather.x()); };
    const auto featherDy = [&](const platform::MovieClip& c) {
        // The feather's bubble sits at the feather's place plus the flight clip's y.
        return std::trunc(c.y() - feather.y() - letY);
    };
    const auto between = [](const platform::MovieClip& a, const platform::MovieClip& o, double& dx,
                            double& dy) {
        dx = std::trunc(a.x() - o.x());
        dy = std::trunc(a.y() - o.y());
        return distanceOf(dx, dy);
    };
    for (int i = 0; i < SLOTS; ++i) {
        const size_t k = size_t(i);
        if (bVel[k] != 0) {
            auto& bubble = *b[k];
            const int r = bRadius[k];
            bubble.setY(bubble.y() - bVel[k]);
            // Above the top edge the bubble is parked further up and its slot freed.
            if (bubble.y() < -HALF_HEIGHT - r) {
                bubble.setY(-HALF_HEIGHT - r - BUBBLE_PARKED);
                bVel[k] = 0;
            } else {
                const double dx = featherDx(bubble);
                const double dy = featherDy(bubble);
                const int d = distanceOf(dx, dy);
                if (d < r + FEATHER_RADIUS) {
                    push(bubble, dx, dy, r + FEATHER_RADIUS - d);
                    // Contact sounds are spaced by SOUND_PAUSE and never repeat for the same
                    // bubble in a row; lastSound holds index + 1, so 0 means none.
                    if (allowSound < 0 && lastSound != i + 1) {
                        const int n = int(platform::Random::random() * CONTACT_SOUNDS);
                        sounds()->playSound(cat("07pirko_bublina", n + 1), CONTACT_CHANNEL_BASE + n, 0, 0);
                        allowSound = SOUND_PAUSE;
                        lastSound = i + 1;
                    }
                }
                --allowSound;
                // Each pair is checked once, and only bubble k moves, by the whole overlap.
                for (size_t other = k + 1; other < SLOTS; ++other) {
                    if (bVel[other] == 0) continue;
                    double ox = 0, oy = 0;
                    const int od = between(bubble, *b[other], ox, oy);
                    if (od < r + bRadius[other]) push(bubble, ox, oy, r + bRadius[other] - od);
                }
            }
        }
        if (zVel[k] != 0) {
            auto& blob = *z[k];
            const int r = zRadius[k];
            blob.setY(blob.y() - zVel[k]);
            if (blob.y() < -HALF_HEIGHT - r) {
                blob.setY(-HALF_HEIGHT - r - BLOB_PARKED);
                zVel[k] = 0;
            } else if (state == PLAYING) {
                // A blob touching the feather bursts it.
                if (distanceOf(featherDx(blob), featherDy(blob)) < r + FEATHER_RADIUS) burst();
                for (size_t j = 0; j < SLOTS; ++j) {
                    // A blob still at its spawn height is skipped; touching a rising bubble bursts
                    // the feather only between the top edge and BLOB_HARMLESS_BELOW, and the
                    // bubble's clip plays.
                    if (!(blob.y() < r + HALF_HEIGHT) || bVel[j] == 0) continue;
                    double ox = 0, oy = 0;
                    const int od = between(blob, *b[j], ox, oy);
                    if (od < r + bRadius[j] && blob.y() > -HALF_HEIGHT && blob.y() < BLOB_HARMLESS_BELOW) {
                        burst();
                        b[j]->play();
                    }
                }
                // Blobs push each other the same way as bubbles.
                for (size_t other = k + 1; other < SLOTS; ++other) {
                    if (!(blob.y() < r + HALF_HEIGHT) || zVel[other] == 0) continue;
                    double ox = 0, oy = 0;
                    const int od = between(blob, *z[other], ox, oy);
                    if (od < r + zRadius[other]) push(blob, ox, oy, r + zRadius[other] - od);
                }
            }
        }
    }
}

void Scene07PirkoBublina::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("stop")) {
            clipRef().stop();
        } else if (atLabel("endGame")) {
            // Stops the frame work; a burst feather jumps to its burst with both sounds, otherwise
            // the fall in the bubble plays on.
            deinit();
            auto manager = sounds();
            if (state == BURST) {
                clipRef().gotoAndPlay(labelFrame("pirko-praskne"));
                manager->playSound("07p_pada_do_zlouna", FALL_CHANNEL, 0, 0);
                manager->playSound("07pirko_praska_bublina", BURST_CHANNEL, 0, 0);
            } else {
                clipRef().play();
                manager->playSound("07p_pada_v_bubline", FALL_CHANNEL, 0, 0);
            }
        } else if (atLabel("pirko-padaend") || atLabel("pirko-praskneend")) {
            // Either ending label ends the game.
            endGame();
        }
    }
    Entity::movieFrameHandler(event);
}

}  // namespace verdigrove::level04::entities
