/*
 * One tween's whole life. The constructor reads the options from vars, and prepare checks every
 * key against the target. Once the delay has run, begin reads start values into plain properties
 * or plugin channels and asks the engine to overwrite other tweens. advance moves a local clock
 * scaled by timeScale and negated when reversed. position maps that clock to a repetition and a
 * time within it. render applies the ease, update fires callbacks and handles the end, and release
 * drops the target once the engine is done.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/Quad.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenPlugin.h"

namespace platform {

namespace {
// Sums of 1/frameRate are not exact: a time this close to a boundary has reached it.
constexpr double kEpsilon = 1e-9;

double nonNegative(double v) {
    // NaN, infinities and negatives become 0.
    return std::isfinite(v) && v > 0 ? v : 0;
}
}  // namespace

Tween::Tween(Passkey, std::shared_ptr<Object> target, double duration, TweenVars vars, bool from,
             bool delayedCall)
    : from_(from), delayedCall_(delayedCall), target_(std::move(target)), vars_(std::move(vars)) {
    ease_ = vars_.easing().value_or(Quad::easeOut);
    duration_ = nonNegative(duration);
    delay_ = nonNegative(vars_.get("delay").toNumber());
    useFrames_ = vars_.get("useFrames").toBoolean();
    // A negative repeat means endless; totalDuration is then infinite.
    repeat_ = vars_.has("repeat") ? vars_.get("repeat").toInt() : 0;
    yoyo_ = vars_.get("yoyo").toBoolean();
    repeatDelay_ = nonNegative(vars_.get("repeatDelay").toNumber());
    paused_ = vars_.get("paused").toBoolean();
    if (vars_.has("overwrite")) {
        const int mode = vars_.get("overwrite").toInt();
        // Out-of-range modes are refused before the cast, so overwrite_ is always one of the six
        // named modes.
        if (mode < 0 || mode > 5) throw ArgumentError("overwrite mode must be 0 to 5");
        overwrite_ = static_cast<Overwrite>(mode);
    }
    // Delayed calls never overwrite other tweens.
    if (delayedCall_) overwrite_ = Overwrite::None;
    // This also covers an easing that was present but empty.
    if (!ease_) ease_ = Quad::easeOut;
    // Running prepare in the constructor makes a bad key throw from the call that created the
    // tween.
    prepare();
}

Tween::~Tween() = default;

// Checks every key against the target now, so a mistake fails in the call that made the tween;
// start values wait until the tween starts.
void Tween::prepare() {
    // Without a target nothing is pending; the clock and callbacks still run, as for a delayed
    // call.
    if (!target_) return;
    for (const auto& [key, value] : vars_.entries()) {
        if (TweenVars::isOption(key)) continue;
        Pending p{key, TweenPlugin::find(key), nullptr, value};
        // A plugin is used only if it applies to this target; otherwise the key is tweened as a
        // plain property, e.g. "frame" on a non-clip.
        if (p.plugin && p.plugin->appliesTo(*target_)) {
            p.plugin->check(*target_, value, vars_);
        } else {
            p.plugin.reset();
            p.property = std::make_unique<TweenProperty>(TweenProperty::resolve(*target_, key));
            // The base is 0 here because only the value's check matters; the real end waits for
            // the start value.
            TweenPlugin::endValue(value, 0, key);
        }
        pending_.push_back(std::move(p));
    }
}

void Tween::begin() {
    started_ = true;
    try {
        for (auto& p : pending_) {
            if (p.plugin) {
                if (auto channel = p.plugin->start(*target_, p.value, vars_))
                    channels_.push_back(std::move(channel));
            } else {
                const double current = p.property->get();
                const double end = TweenPlugin::endValue(p.value, current, p.key);
                // A from() tween starts at the given value and plays back to the current one:
                // current x 100 and end 0 give start 0 and change 100.
                if (from_) {
                    plain_.push_back({std::move(*p.property), end, current - end});
                } else {
                    plain_.push_back({std::move(*p.property), current, end - current});
                }
            }
        }
    } catch (...) {
        // A tween that cannot read its start state would tween from nonsense: it ends here.
        killed_ = true;
        // plain_ and channels_ may be partly filled and pending_ is left as it was; the killed
        // flag stops any further use.
        throw;
    }
    pending_.clear();
    // Records whether the tween ever had something to tween, so killProperties reports a tween as
    // emptied only if it once held properties.
    hadChannels_ = !plain_.empty() || !channels_.empty();
    // Overwriting runs only after the start values are read.
    TweenEngine::instance().overwriteFrom(*this);
}

void Tween::kill() {
    killed_ = true;
}

void Tween::complete() {
    if (!alive()) return;
    if (!started_) begin();
    // begin may leave the tween not alive, so this is checked again before forcing the end.
    if (!alive()) return;
    update(true, true);
}

bool Tween::active() const {
    // The epsilon lets a clock built from summed frame steps count as having reached the delay.
    return alive() && !paused_ && local_ + kEpsilon >= delay_;
}

void Tween::play() {
    reversed_ = false;
    paused_ = false;
}

void Tween::reverse() {
    reversed_ = true;
    paused_ = false;
}

double Tween::totalDuration() const {
    if (repeat_ < 0) return std::numeric_limits<double>::infinity();
    // Duration 1, repeat 2 and repeatDelay 0.5 give 3 + 1 = 4.
    return duration_ * (repeat_ + 1) + repeatDelay_ * repeat_;
}

void Tween::setTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0)
        throw ArgumentError("timeScale must be a finite number of at least 0");
    timeScale_ = scale;
}

Tween::Position Tween::position(bool forceEnd) const {
    Position p{};
    const double total = totalDuration();
    p.elapsed = std::max(0.0, local_ - delay_);
    // A tween ends by time only when moving forward; a reversed one can only return to its start.
    p.ended = forceEnd || (!reversed_ && p.elapsed + kEpsilon >= total);
    p.backAtStart = !p.ended && reversed_ && p.elapsed <= kEpsilon;
    if (p.backAtStart) p.elapsed = 0;
    // With zero duration the tween sits at its last repetition with time 0, and render uses ratio
    // 1.
    if (duration_ <= 0) {
        p.iteration = repeat_ < 0 ? 0 : repeat_;
        p.time = 0;
        return p;
    }
    const double cycle = duration_ + repeatDelay_;
    // Clamping elapsed to the total keeps a finished tween in its last repetition, not the next
    // one.
    if (p.ended && std::isfinite(total)) p.elapsed = total;
    // Duration 1 and repeatDelay 0.5 give a cycle of 1.5. Elapsed 1.7 is iteration 1 with 0.2 into
    // it; under yoyo, time becomes 0.8.
    p.iteration = std::floor((p.elapsed + kEpsilon) / cycle);
    if (repeat_ >= 0) p.iteration = std::min(p.iteration, static_cast<double>(repeat_));
    // Inside a repeatDelay gap, e.g. elapsed 1.2, the clamp holds the time at duration.
    double within = std::clamp(p.elapsed - p.iteration * cycle, 0.0, duration_);
    if (p.ended) within = duration_;
    // Under yoyo, odd repetitions play backward.
    if (yoyo_ && std::fmod(p.iteration, 2) == 1) within = duration_ - within;
    p.time = within;
    return p;
}

double Tween::currentProgress() const {
    if (!started_) return 0;
    // A zero-duration tween has no time within it: progress is 0 until it completes.
    if (duration_ <= 0) return completed_ ? 1 : 0;
    const Position p = position(false);
    // The time within the repetition, as played (a yoyo's way back counts down).
    return p.time / duration_;
}

void Tween::setCurrentProgress(double progress) {
    if (!alive() || !target_) return;
    // NaN reads as 0, and anything else is clamped into 0..1.
    progress = std::clamp(std::isnan(progress) ? 0.0 : progress, 0.0, 1.0);
    if (!started_) {
        // Putting the clock at the delay makes begin and position treat the delay as over.
        local_ = delay_;
        begin();
        if (!alive()) return;
    }
    const double cycle = duration_ + repeatDelay_;
    // The tween stays in its current repetition.
    const double iteration = duration_ > 0 ? position(false).iteration : 0;
    double within = progress * duration_;
    if (yoyo_ && std::fmod(iteration, 2) == 1) within = duration_ - within;
    // Delay 1, cycle 1.5, iteration 1 and progress 0.4 under yoyo give 0.6 within, so local_ is
    // 3.1.
    local_ = delay_ + iteration * cycle + within;
    // No events fire here, so reaching 1 completes the tween only on the next advance.
    update(false);
}

void Tween::advance(double delta) {
    if (paused_ || !alive()) return;
    // The clock runs backward when reversed, and timeScale also speeds the remaining delay.
    local_ += delta * timeScale_ * (reversed_ ? -1 : 1);
    if (!started_) {
        // A tween that has not started does so only once its clock reaches the delay.
        if (local_ + kEpsilon < delay_) return;
        begin();
        if (!alive()) return;
    }
    // A from() tween started when it was made; it stays at its from state through its delay.
    if (local_ + kEpsilon < delay_ && !reversed_) return;
    // From here the clock may lie past the delay, or before it while reversed.
    update(true);
}

void Tween::update(bool events, bool forceEnd) {
    const Position p = position(forceEnd);
    if (target_) {
        // A jump can run a clip's frame script: its error is reported and the tween goes on, so a walk
        // still reaches its end and its callback.
        try {
            render(p.time);
        } catch (const std::exception& e) {
            Log::write(std::string("Uncaught error in tween update: ") + errorMessage(e));
        }
    }
    // Without events only the values are written; start, repeat, update and end handling are
    // skipped.
    if (!events) return;
    if (!startFired_) {
        startFired_ = true;
        fire(vars_.startCallback(), "onStart");
    }
    // lastIteration_ starts at 0, so onRepeat first fires on entering repetition 1, and never on
    // the final end.
    if (p.iteration > lastIteration_ && !p.ended) {
        lastIteration_ = p.iteration;
        fire(vars_.repeatCallback(), "onRepeat");
    }
    fire(vars_.updateCallback(), "onUpdate");
    // An onUpdate callback may kill the tween; then nothing further runs.
    if (!alive()) return;
    if (p.ended) {
        completed_ = true;
        for (auto& c : channels_)
            c->finish();
        // Marked complete first, so the callback sees the target no longer tweening.
        if (!killed_) {
            const Callback& done = vars_.completeCallback();
            if (done) {
                try {
                    done();
                } catch (const std::exception& e) {
                    Log::write(std::string("Uncaught error in tween onComplete: ") + errorMessage(e));
                }
            }
        }
    } else if (p.backAtStart) {
        // Returning to the start while reversed also finishes the tween, so advance stops moving
        // it.
        completed_ = true;
        const Callback& back = vars_.reverseCompleteCallback();
        if (back) {
            try {
                back();
            } catch (const std::exception& e) {
                Log::write(std::string("Uncaught error in tween onReverseComplete: ") + errorMessage(e));
            }
        }
    }
}

void Tween::render(double time) {
    // Zero duration jumps straight to the end ratio.
    const double ratio = duration_ > 0 ? ease_.ratio(time, duration_) : 1.0;
    // Eases that depend on the change are called per property with its own start and change; the
    // others share one ratio.
    const bool perValue = duration_ > 0 && ease_.dependsOnChange();
    for (const auto& p : plain_) {
        p.property.set(perValue ? ease_(time, p.start, p.change, duration_) : p.start + p.change * ratio);
    }
    // Plain properties of a from() tween were swapped in begin, while channels always go from
    // their start to their end, so they receive the inverted ratio instead.
    const double channelRatio = from_ ? 1 - ratio : ratio;
    for (auto& c : channels_)
        c->render(channelRatio);
}

void Tween::fire(const Callback& callback, const char* which) {
    if (!callback || !alive()) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::write(std::string("Uncaught error in tween ") + which + ": " + errorMessage(e));
    }
}

std::vector<std::string> Tween::propertyNames() const {
    std::vector<std::string> names;
    for (const auto& p : plain_)
        names.push_back(p.property.name());
    for (const auto& c : channels_)
        names.insert(names.end(), c->properties().begin(), c->properties().end());
    return names;
}

bool Tween::killProperties(const std::vector<std::string>& names) {
    auto gone = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    plain_.erase(std::remove_if(plain_.begin(), plain_.end(),
                                [&](const PlainProperty& p) { return gone(p.property.name()); }),
                 plain_.end());
    // A channel whose kill reports it empty is removed.
    channels_.erase(
        std::remove_if(channels_.begin(), channels_.end(), [&](auto& c) { return c->kill(names); }),
        channels_.end());
    // For a tween of x and y, killing x returns false, and killing y afterwards returns true.
    return hadChannels_ && plain_.empty() && channels_.empty();
}

void Tween::release() {
    // Channels point into the target: they go first.
    channels_.clear();
    plain_.clear();
    pending_.clear();
    // Replacing vars drops the callbacks and the objects they hold.
    vars_ = TweenVars();
    target_.reset();
}

}  // namespace platform
