#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Function.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Overwrite.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenProperty.h"
#include "platform/tween/TweenVars.h"

namespace platform {

class Object;
class TweenPlugin;

// One tween or delayed call of the TweenMax kit, as returned by TweenMax::to, from and delayedCall.
// It keeps its target (and its callbacks' objects) alive until it completes or is killed; after that
// the handle only answers questions.
class Tween {
  public:
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Stops it where it is; none of its callbacks run any more.
    void kill();
    // Jumps to the end now: the end state is written and onComplete runs.
    void complete();

    // Running: its delay is over (or it had none), it is neither paused, complete nor killed.
    bool active() const;
    bool killed() const { return killed_; }
    bool completed() const { return completed_; }
    // Neither complete nor killed.
    bool alive() const { return !killed_ && !completed_; }

    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Plays forward (unpaused).
    void play();
    // Plays backward from where it is (unpaused); onReverseComplete runs when it is back at its start.
    void reverse();
    bool reversed() const { return reversed_; }

    // Progress through the current repetition, 0…1, not counting the delay. Setting it jumps there at
    // once (starting the tween now if its delay was not over); reaching 1 completes it at the next tick.
    double currentProgress() const;
    void setCurrentProgress(double progress);
    // Rate of its clock: 2 plays twice as fast from now on, remaining delay included.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);

    // In seconds, or in frames when useFrames.
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    // Duration of all repetitions with the pauses between them, without the delay; infinite for an
    // endless repeat.
    double totalDuration() const;
    bool useFrames() const { return useFrames_; }

    bool isDelayedCall() const { return delayedCall_; }
    std::shared_ptr<Object> target() const { return target_; }
    // The function of a delayed call.
    const Callback& function() const { return vars_.completeCallback(); }

  private:
    friend class TweenEngine;
    friend class TweenMax;

    struct Passkey {
        explicit Passkey() = default;
    };
    struct Pending {
        std::string key;
        std::shared_ptr<const TweenPlugin> plugin;
        std::unique_ptr<TweenProperty> property;
        Value value;
    };
    struct PlainProperty {
        TweenProperty property;
        double start;
        double change;
    };
    // Where the clock puts the tween: the repetition and the time within it.
    struct Position {
        double elapsed;
        double iteration;
        double time;
        bool ended;
        bool backAtStart;
    };

  public:
    Tween(Passkey, std::shared_ptr<Object> target, double duration, TweenVars vars, bool from,
          bool delayedCall);

  private:
    void prepare();
    void begin();
    void advance(double delta);
    void update(bool events, bool forceEnd = false);
    Position position(bool forceEnd) const;
    void render(double time);
    void fire(const Callback& callback, const char* which);
    std::vector<std::string> propertyNames() const;
    // Gives up the named properties; true when that left a tween that had some with none.
    bool killProperties(const std::vector<std::string>& names);
    // Drops the target, callbacks and channels once the engine is done with the tween.
    void release();

    // Read every tick: kept together at the front.
    double local_ = 0;
    double timeScale_ = 1;
    double delay_ = 0;
    double duration_ = 0;
    bool paused_ = false;
    bool reversed_ = false;
    bool started_ = false;
    bool startFired_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool useFrames_ = false;
    bool yoyo_ = false;
    int repeat_ = 0;
    double repeatDelay_ = 0;
    double lastIteration_ = 0;
    Ease ease_;
    std::vector<PlainProperty> plain_;
    std::vector<std::unique_ptr<TweenChannel>> channels_;

    bool from_;
    bool delayedCall_;
    bool hadChannels_ = false;
    Overwrite overwrite_ = Overwrite::Auto;
    uint64_t serial_ = 0;
    std::vector<Pending> pending_;
    std::shared_ptr<Object> target_;
    TweenVars vars_;
};

}  // namespace platform
