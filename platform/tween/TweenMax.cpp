/*
 * A static front end for the tween engine. The factories build a Tween and hand it to
 * `TweenEngine::add`, while the query and bulk operations act on the engine's snapshot of living
 * tweens. The raw-pointer overloads first obtain an owning pointer through `owned`, so every tween
 * holds its target.
 */
#include "platform/tween/TweenMax.h"

#include "platform/core/Error.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

std::shared_ptr<Tween> TweenMax::make(std::shared_ptr<Object> target, double duration, const TweenVars& vars,
                                      bool from) {
    // A null target is rejected before any tween is built or registered.
    if (!target) throw Error("Cannot tween a null object.");
    // The final flag is true only for delayed calls.
    auto tween = std::make_shared<Tween>(Tween::Passkey(), std::move(target), duration, vars, from, false);
    TweenEngine::instance().add(tween);
    return tween;
}

std::shared_ptr<Tween> TweenMax::to(std::shared_ptr<Object> target, double duration, const TweenVars& vars) {
    return make(std::move(target), duration, vars, false);
}

std::shared_ptr<Tween> TweenMax::from(std::shared_ptr<Object> target, double duration,
                                      const TweenVars& vars) {
    return make(std::move(target), duration, vars, true);
}

std::shared_ptr<Object> TweenMax::owned(Object* target) {
    if (!target) throw Error("Cannot tween a null object.");
    // `sharedSelf` yields the owning pointer; a null result means no shared_ptr manages the
    // object, and the call throws.
    auto self = target->sharedSelf();
    if (!self) throw Error("Cannot tween an object that no shared_ptr owns.");
    return self;
}

std::shared_ptr<Tween> TweenMax::to(Object* target, double duration, const TweenVars& vars) {
    return make(owned(target), duration, vars, false);
}

std::shared_ptr<Tween> TweenMax::from(Object* target, double duration, const TweenVars& vars) {
    return make(owned(target), duration, vars, true);
}

std::shared_ptr<Tween> TweenMax::delayedCall(double delay, Callback function, bool useFrames) {
    TweenVars vars;
    vars.delay(delay).useFrames(useFrames).onComplete(std::move(function));
    // A delayed call is a tween with no target and zero length; it completes when its delay
    // elapses, and its function runs as onComplete.
    auto tween = std::make_shared<Tween>(Tween::Passkey(), nullptr, 0, std::move(vars), false, true);
    TweenEngine::instance().add(tween);
    return tween;
}

void TweenMax::killTweensOf(const Object* target, bool complete) {
    // The loop runs over a snapshot, so killing tweens does not disturb the engine's lists; with
    // `complete`, each tween is completed before it is killed.
    for (const auto& t : TweenEngine::instance().tweensOf(target)) {
        if (complete) t->complete();
        t->kill();
    }
}

void TweenMax::killDelayedCallsTo(const Callback& function) {
    for (const auto& t : TweenEngine::instance().all()) {
        // Only delayed calls whose function matches through `sameAs` are killed; ordinary tweens
        // are skipped.
        if (t->isDelayedCall() && t->function().sameAs(function)) t->kill();
    }
}

void TweenMax::killAll(bool complete, bool tweens, bool delayedCalls) {
    for (const auto& t : TweenEngine::instance().all()) {
        // Example: `killAll(false, true, false)` skips delayed calls and kills only tweens.
        if (t->isDelayedCall() ? !delayedCalls : !tweens) continue;
        if (complete) t->complete();
        t->kill();
    }
}

bool TweenMax::isTweening(const Object* target) {
    return TweenEngine::instance().anyActive(target);
}

std::vector<std::shared_ptr<Tween>> TweenMax::getTweensOf(const Object* target) {
    return TweenEngine::instance().tweensOf(target);
}

std::vector<std::shared_ptr<Tween>> TweenMax::getAllTweens() {
    return TweenEngine::instance().all();
}

void TweenMax::pauseAll(bool tweens, bool delayedCalls) {
    for (const auto& t : TweenEngine::instance().all()) {
        // The same selection as `killAll`, but expressed as an inclusion test rather than a skip.
        if (t->isDelayedCall() ? delayedCalls : tweens) t->pause();
    }
}

void TweenMax::resumeAll(bool tweens, bool delayedCalls) {
    for (const auto& t : TweenEngine::instance().all()) {
        if (t->isDelayedCall() ? delayedCalls : tweens) t->resume();
    }
}

}  // namespace platform
