#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Function.h"
#include "platform/tween/Ease.h"
#include "platform/values/Value.h"

namespace platform {

// The parameters of a Tweener tween: end values of numeric properties plus the kit's options.
//
//   Tweener::addTween(head, TweenerVars{{"x", -10}, {"y", 153}, {"time", 1}, {"transition",
//   "easeOutElastic"}}
//                               .transitionParams({.amplitude = 200, .period = 700})
//                               .onUpdate(callback(this, &Spider::drawLegs)));
//
// Options (also accepted as entries): time and delay in seconds, transition (a name such as
// "easeInOutCubic", or an Ease), transitionParams (period and amplitude for the elastic curves, in
// milliseconds and property units; overshoot for the back curves).
class TweenerVars {
  public:
    TweenerVars() = default;
    TweenerVars(std::initializer_list<std::pair<std::string_view, Value>> entries);

    TweenerVars& set(std::string_view key, const Value& value);
    TweenerVars& prop(std::string_view name, double end);
    TweenerVars& x(double v) { return prop("x", v); }
    TweenerVars& y(double v) { return prop("y", v); }
    TweenerVars& rotation(double v) { return prop("rotation", v); }
    TweenerVars& alpha(double v) { return prop("alpha", v); }
    TweenerVars& scaleX(double v) { return prop("scaleX", v); }
    TweenerVars& scaleY(double v) { return prop("scaleY", v); }

    TweenerVars& time(double seconds) {
        time_ = seconds;
        return *this;
    }
    TweenerVars& delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    TweenerVars& transition(std::string name);
    TweenerVars& transition(Ease ease) {
        transition_ = ease;
        return *this;
    }
    TweenerVars& transitionParams(const EaseParams& params) {
        params_ = params;
        return *this;
    }
    TweenerVars& onStart(Callback f) {
        onStart_ = std::move(f);
        return *this;
    }
    TweenerVars& onUpdate(Callback f) {
        onUpdate_ = std::move(f);
        return *this;
    }
    // Bind the runtime's onCompleteParams into the callback: `callback(this, &Scene::trap, name, i)`.
    TweenerVars& onComplete(Callback f) {
        onComplete_ = std::move(f);
        return *this;
    }

    const std::vector<std::pair<std::string, double>>& properties() const { return properties_; }
    double timeSeconds() const { return time_; }
    double delaySeconds() const { return delay_; }
    // The transition with its params applied; the default is the kit's easeOutExpo.
    Ease ease() const;
    const Callback& startCallback() const { return onStart_; }
    const Callback& updateCallback() const { return onUpdate_; }
    const Callback& completeCallback() const { return onComplete_; }

  private:
    std::vector<std::pair<std::string, double>> properties_;
    double time_ = 0;
    double delay_ = 0;
    std::optional<Ease> transition_;
    EaseParams params_;
    Callback onStart_, onUpdate_, onComplete_;
};

}  // namespace platform
