/*
 * Binds to the scene movie's "pylLampion" child, checking again through a delayed call until the
 * movie shows it. Once bound, it plays the arrival, stops on frame `ARRIVED`, marks all 15
 * particles `DARK` and starts the per-frame pass. On each enter-frame, every particle steps
 * through a small state machine: `LIGHTING` plays up to `LIT` and holds there; `DIMMING` plays on,
 * is sent back to frame 1 at `DIMMED`, and then turns `DARK`. A pressed or moving pointer within
 * `REACH` of a particle sets it to `LIGHTING`. `exitSceneHandler` either cancels the search or
 * resets the swarm.
 */
#include "verdigrove/level05/entities/PylLampion.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05::entities {

using pellvar::utils::Console;
using platform::cat;

PylLampion::PylLampion() = default;

PylLampion::~PylLampion() = default;

void PylLampion::enterSceneHandler() {
    addMovie();
}

void PylLampion::addMovie() {
    // Drops the previous retry before looking, so `exitSceneHandler` only ever sees the latest
    // one.
    retry_ = nullptr;
    auto scene = _scene.lock();
    auto movie = scene ? scene->scene() : nullptr;
    auto swarm =
        movie ? std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName("pylLampion")) : nullptr;
    if (swarm) {
        setMovie(swarm);
        return;
    }
    // The scene's movie shows the swarm only on some frames: look again on the next one.
    retry_ = delayedCall(1, platform::callback(this, &PylLampion::addMovie), true);
}

void PylLampion::movieSetHandler() {
    _movie->play();
    _movie->setVisible(true);
    _movie->setAlpha(1);
    movieFrameExecute = true;
}

void PylLampion::movieFrameHandler(platform::Event* event) {
    // The comparison with `_prevFrame` lets this fire once, on reaching frame 26, and not on every
    // pass while the clip holds there.
    if (_movie->currentFrame() != _prevFrame && _movie->currentFrame() == ARRIVED) {
        _movie->stop();
        Console::getInstance()->write("_movie.stop() at initPyl");
        initPyl();
    }
    Entity::movieFrameHandler(event);
}

std::shared_ptr<platform::MovieClip> PylLampion::particle(int n) const {
    return findClip(cat("roj.p", n));
}

void PylLampion::initPyl() {
    Console::getInstance()->write("initPyl");
    inited = true;
    // Sizing `_states` to `PARTICLES` is also what lets `enterFrameHandler` run: it returns early
    // while the size differs.
    _states.assign(PARTICLES, DARK);
    for (int n = 1; n <= PARTICLES; ++n) {
        if (auto p = particle(n)) p->stop();
        Console::getInstance()->write(cat("initPyl i:", n - 1));
    }
    enterFrameExecute = true;
}

void PylLampion::deinitPyl() {
    if (!inited) return;
    for (int n = 1; n <= PARTICLES; ++n) {
        _states[size_t(n - 1)] = DARK;
        if (auto p = particle(n)) p->stop();
    }
}

void PylLampion::enterFrameHandler(platform::Event*) {
    if (!_movie || _states.size() != PARTICLES) return;
    // The movie's position is passed on, so the distance check measures particles against the
    // pointer in the movie's offset.
    const int offsetX = static_cast<int>(_movie->x());
    const int offsetY = static_cast<int>(_movie->y());
    for (int i = 0; i < PARTICLES; ++i) {
        auto p = particle(i + 1);
        if (!p) continue;
        int& state = _states[size_t(i)];
        // A lighting particle plays frames 1 to 4 and stops on 5. Frames past `LIT` are left as
        // they are.
        if (state == LIGHTING) {
            if (p->currentFrame() < LIT)
                p->play();
            else if (p->currentFrame() == LIT)
                p->stop();
        } else if (state == DIMMING) {
            // Tracing from a lit particle on frame 5: it plays 6 … 22, is sent to frame 1 on
            // `DIMMED`, and on the next pass frame 1 turns it `DARK`.
            if (p->currentFrame() > 1) {
                p->play();
                if (p->currentFrame() == DIMMED) p->gotoAndStop(1);
            } else {
                p->stop();
                state = DARK;
            }
        }
        // Unlike a lantern, a particle stays lit under a finger that rests pressed on it.
        if (core::MouseManager::mVel > 1 || core::MouseManager::mDown) {
            const int d = static_cast<int>(core::MouseManager::getDistanceFromTarget(p, offsetX, offsetY));
            if (d < REACH) {
                Console::getInstance()->write(cat("d : ", d));
                state = LIGHTING;
                // Skips the fall to `DIMMING` below, so the particle keeps lighting while the
                // pointer stays near.
                continue;
            }
        }
        // A lighting particle out of reach starts dimming on this same pass, whatever frame it has
        // reached.
        if (state == LIGHTING) state = DIMMING;
    }
}

void PylLampion::exitSceneHandler() {
    // The swarm was never bound: only the pending search has to be cancelled.
    if (!_movie) {
        if (retry_) retry_->kill();
        retry_ = nullptr;
        return;
    }
    movieFrameExecute = false;
    enterFrameExecute = false;
    deinitPyl();
    _movie->setVisible(false);
    // Hides the swarm and rewinds it, so a new binding starts the arrival from frame 1.
    _movie->gotoAndStop(1);
}

}  // namespace verdigrove::level05::entities
