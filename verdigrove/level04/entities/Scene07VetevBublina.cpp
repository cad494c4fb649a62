/*
 * Runs the branch's dream frame by frame. movieSetHandler stops the five funnel clips and plays
 * the bubble clip. At its "stop" label, init starts the per-frame physics: the branch falls, is
 * steered, is knocked off the elliptic wall, and is handed to odrazenieCheck when falling through
 * the funnel zone. A blow plays that funnel on to its next stop, which followFunnel catches on
 * each movie frame. An eaten branch plays the clip on to "end", where deinit and endGame finish
 * the dream.
 */
#include "verdigrove/level04/entities/Scene07VetevBublina.h"

#include <algorithm>
#include <string>

#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level04::entities {

using core::MouseManager;

const std::array<Scene07VetevBublina::Funnel, Scene07VetevBublina::FUNNELS>& Scene07VetevBublina::funnels() {
    // Funnels 1 and 5 eat above height 0, so an evil outer funnel takes the branch as soon as it
    // enters the zone at y 40. Funnel 3 eats only past 70 and blows only past 120.
    static const std::array<Funnel, FUNNELS> table{{{-400, -240, 0, 50},
                                                    {-240, -90, 50, 100},
                                                    {-90, 70, 70, 120},
                                                    {70, 220, 50, 100},
                                                    {220, 400, 0, 50}}};
    return table;
}

Scene07VetevBublina::Scene07VetevBublina() : DreamBubble("vetevBublina", "vetev") {}

std::shared_ptr<platform::MovieClip> Scene07VetevBublina::funnel(int k) const {
    return findClip("fukar" + std::to_string(k));
}

void Scene07VetevBublina::movieSetHandler() {
    startBed();
    for (int k = 1; k <= FUNNELS; ++k) {
        if (auto f = funnel(k)) f->stop();
    }
    clipRef().play();
    movieFrameExecute = true;
}

void Scene07VetevBublina::init() {
    enterFrameExecute = true;
    hitVelX = 0;
    velY = 0;
    focal1 = {-FOCUS_X, FOCUS_Y};
    focal2 = {FOCUS_X, FOCUS_Y};
    auto branch = clip("vetev");
    vetevPoint = {branch->x(), branch->y()};
    // The dream opens in a knock-back with no sideways speed, so for its first frames the finger
    // does not steer.
    hitWall = KNOCK_FRAMES;
    vetevRotation = platform::Random::random() * START_SPIN - START_SPIN / 2;
}

void Scene07VetevBublina::deinit() {
    enterFrameExecute = false;
    sounds()->playSound("07v_velky_zlo_sezere", BLOW_CHANNEL, 0, 0);
}

void Scene07VetevBublina::enterFrameHandler(platform::Event*) {
    auto& branch = *clip("vetev");
    velY = std::min(velY + GRAVITY, MAX_FALL);
    branch.setY(branch.y() + velY);
    branch.setRotation(branch.rotation() + vetevRotation);
    if (hitWall < 0) {
        if (MouseManager::mDown) {
            // mMouseX runs from the stage's left edge, 480 left of the clip's origin. A finger at
            // 680 over a branch at x 0 adds (680 − 0 − 480) × 0.005 = 1 a frame.
            velX += (MouseManager::mMouseX - branch.x() - STAGE_MIDDLE) * STEER;
        } else {
            velX *= GLIDE;
        }
        velX = std::clamp(velX, -MAX_SPEED, MAX_SPEED);
        branch.setX(branch.x() + velX);
    } else {
        branch.setX(branch.x() + hitVelX);
        velX = hitVelX;
    }
    --hitWall;
    // An eaten branch drifts on, no longer held, bounced or tested.
    if (ended) return;
    branch.setX(std::clamp(branch.x(), -BAND, BAND));
    if (branch.y() > FUNNEL_ZONE && velY > 0) odrazenieCheck();
    vetevPoint = {branch.x(), branch.y()};
    const double reach =
        platform::Point::distance(vetevPoint, focal1) + platform::Point::distance(vetevPoint, focal2);
    // The branch is outside the ellipse when the distances add past 832; at (0, 154) they are 150
    // + 150 = 300, well inside. The hitWall test lets no new knock start until the count of the
    // last one has dropped below zero.
    if (reach > WALL && hitWall < 0) {
        hitWall = KNOCK_FRAMES;
        hitVelX = branch.x() < 0 ? KNOCK_SPEED : -KNOCK_SPEED;
        vetevRotation = platform::Random::random() * WALL_SPIN - WALL_SPIN / 2;
        velY += KNOCK_DROP;
    }
}

void Scene07VetevBublina::odrazenieCheck() {
    auto branch = clip("vetev");
    const double x = branch->x();
    const double y = branch->y();
    for (int k = 1; k <= FUNNELS; ++k) {
        const Funnel& f = funnels()[size_t(k - 1)];
        // Only the first funnel whose open range holds x is tested, and the test ends there. At a
        // shared edge such as −240, neither funnel holds x.
        if (!(x > f.left && x < f.right)) continue;
        auto clipK = funnel(k);
        if (!clipK) return;
        if (clipK->currentFrame() == EVIL && y > f.eatenBelow) {
            clipRef().play();
            ended = true;
        } else if (y > f.blownBelow) {
            clipK->play();
            tweenTo(clipK, BLOW_TIME, platform::TweenVars().scaleY(BLOW_SCALE));
            tweenTo(clipK, BLOW_TIME, platform::TweenVars().scaleY(1).delay(BLOW_TIME));
            velY = BLOW_SPEED;
            sounds()->playSound("07v_trychtyrek_odpali", BLOW_CHANNEL, 0, 0);
        }
        return;
    }
}

void Scene07VetevBublina::allZloCheck() {
    for (int k = 1; k <= FUNNELS; ++k) {
        auto f = funnel(k);
        // Sounds only when all five rest on EVIL. As it is called whenever one funnel arrives
        // there, it sounds once the last funnel turns.
        if (!f || f->currentFrame() != EVIL) return;
    }
    sounds()->playSound("07v_vsude_zlouni", ALL_EVIL_CHANNEL, 0, 0);
}

void Scene07VetevBublina::followFunnel(int k) {
    auto f = funnel(k);
    if (!f) return;
    const int frame = f->currentFrame();
    // Acts only on a change of frame, so each stop and the evil-shows sound happen once per
    // arrival. Blows take a funnel from frame 1 to 23, 45, 68 and, on the fourth blow, to EVIL at
    // 87.
    if (frame != fukarFrame[size_t(k)]) {
        if (frame == STAGE1 || frame == STAGE2 || frame == STAGE3) {
            f->stop();
        } else if (frame == EVIL) {
            f->stop();
            allZloCheck();
        } else if (frame == EVIL_SHOWS) {
            sounds()->playSound("07v_objevi_se_zlo", EVIL_SHOWS_CHANNEL, 0, 0);
        }
    }
    fukarFrame[size_t(k)] = frame;
}

void Scene07VetevBublina::movieFrameHandler(platform::Event* event) {
    // Frame 1 is passed over. "stop" starts the physics, and "end" is reached only after the
    // branch is eaten.
    if (frameStep() && currentFrame() != 1) {
        if (atLabel("stop")) {
            clipRef().stop();
            init();
        } else if (atLabel("end")) {
            clipRef().stop();
            deinit();
            endGame();
        }
    }
    for (int k = 1; k <= FUNNELS; ++k)
        followFunnel(k);
    Entity::movieFrameHandler(event);
}

}  // namespace verdigrove::level04::entities
