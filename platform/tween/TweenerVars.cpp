/*
 * Fills TweenerVars from keyed entries: time, delay, transition and transitionParams set options,
 * and any other key must be a number and becomes a property end value. ease() lays the given
 * params over the transition's own params.
 */
#include "platform/tween/TweenerVars.h"

#include "platform/core/Error.h"
#include "platform/tween/Tweener.h"

namespace platform {

TweenerVars::TweenerVars(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    // Entries go through set in order, so a later duplicate key wins.
    for (const auto& [key, value] : entries)
        set(key, value);
}

TweenerVars& TweenerVars::set(std::string_view key, const Value& value) {
    if (key == "time") return time(value.toNumber());
    if (key == "delay") return delay(value.toNumber());
    if (key == "transition") return transition(value.toString());
    if (key == "transitionParams") {
        EaseParams p;
        // Only the listed keys are read; fields not given keep their defaults.
        if (value.hasOwnProperty("amplitude")) p.amplitude = value["amplitude"].toNumber();
        if (value.hasOwnProperty("period")) p.period = value["period"].toNumber();
        if (value.hasOwnProperty("overshoot")) p.overshoot = value["overshoot"].toNumber();
        return transitionParams(p);
    }
    // Any non-number, numeric text included, throws here.
    if (!value.isNumber()) {
        throw ArgumentError("Tweener property \"" + std::string(key) + "\" must be a number, not " +
                            value.toJson());
    }
    return prop(key, value.toNumber());
}

TweenerVars& TweenerVars::prop(std::string_view name, double end) {
    for (auto& p : properties_) {
        // A repeated name replaces the end value and keeps its first position.
        if (p.first == name) {
            p.second = end;
            return *this;
        }
    }
    properties_.emplace_back(std::string(name), end);
    return *this;
}

TweenerVars& TweenerVars::transition(std::string name) {
    transition_ = Tweener::transition(name);
    return *this;
}

Ease TweenerVars::ease() const {
    const Ease base = transition_.value_or(Tweener::transition("easeOutExpo"));
    EaseParams p = base.params();
    // NaN means not given, so the base transition's own value stays.
    if (!std::isnan(params_.amplitude)) p.amplitude = params_.amplitude;
    if (!std::isnan(params_.period)) p.period = params_.period;
    if (!std::isnan(params_.overshoot)) p.overshoot = params_.overshoot;
    return base.withParams(p);
}

}  // namespace platform
