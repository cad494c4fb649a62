#pragma once

#include <memory>
#include <vector>

#include "platform/core/Function.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenVars.h"

namespace platform {

class Object;

// The main tweening kit: property tweens and delayed calls on the player's clock, advanced at frame
// step 3 of every tick.
//
// Timing: durations and delays are seconds of Player::time(), or frames with useFrames. Whatever is
// made during tick k (or between ticks k and k+1) is first advanced at tick k+1, so a call N frames
// later runs at tick k+N (at k+1 for N = 0), and a tween of zero length completes at the next tick.
// A tween reads its start values when it starts, after its delay.
//
// Defaults: ease Quad.easeOut; overwrite Auto (when a tween starts it takes the properties it tweens
// away from the target's other running tweens). Setting a property directly kills no tween.
//
// Callbacks never run for a killed tween. A callback that throws is logged ("Uncaught error in tween
// onComplete: ...") and the other tweens of the tick go on. A tween keeps its target, and every
// callback bound with `callback(this, ...)` keeps its object, alive until it is complete or killed.
class TweenMax {
  public:
    static std::shared_ptr<Tween> to(std::shared_ptr<Object> target, double duration, const TweenVars& vars);
    // From the vars' values to the target's current ones; the target shows the vars' values at once.
    static std::shared_ptr<Tween> from(std::shared_ptr<Object> target, double duration,
                                       const TweenVars& vars);
    // The same for an object met by pointer (`this`); it must be owned by a shared_ptr.
    static std::shared_ptr<Tween> to(Object* target, double duration, const TweenVars& vars);
    static std::shared_ptr<Tween> from(Object* target, double duration, const TweenVars& vars);
    // Calls `function` after `delay` seconds, or frames with useFrames. Bind arguments into the
    // function: `callback(this, &Scene::play, "walk", 3)`.
    static std::shared_ptr<Tween> delayedCall(double delay, Callback function, bool useFrames = false);

    // Kills every tween of the target, running or waiting; with `complete` they jump to their end
    // first and run onComplete.
    static void killTweensOf(const Object* target, bool complete = false);
    template <class T>
    static void killTweensOf(const std::shared_ptr<T>& target, bool complete = false) {
        killTweensOf(static_cast<const Object*>(target.get()), complete);
    }
    // Kills the pending delayed calls of this function: a member function bound with `callback`
    // matches whatever arguments were bound; a lambda matches only its own copies.
    static void killDelayedCallsTo(const Callback& function);
    static void killAll(bool complete = false, bool tweens = true, bool delayedCalls = true);

    // Some tween of the target is active: started and neither paused nor over.
    static bool isTweening(const Object* target);
    template <class T>
    static bool isTweening(const std::shared_ptr<T>& target) {
        return isTweening(static_cast<const Object*>(target.get()));
    }
    // The target's tweens that are not over, running or waiting, oldest first.
    static std::vector<std::shared_ptr<Tween>> getTweensOf(const Object* target);
    template <class T>
    static std::vector<std::shared_ptr<Tween>> getTweensOf(const std::shared_ptr<T>& target) {
        return getTweensOf(static_cast<const Object*>(target.get()));
    }
    // Every tween and delayed call that is not over.
    static std::vector<std::shared_ptr<Tween>> getAllTweens();

    static void pauseAll(bool tweens = true, bool delayedCalls = true);
    static void resumeAll(bool tweens = true, bool delayedCalls = true);

  private:
    static std::shared_ptr<Object> owned(Object* target);
    static std::shared_ptr<Tween> make(std::shared_ptr<Object> target, double duration, const TweenVars& vars,
                                       bool from);
};

}  // namespace platform
