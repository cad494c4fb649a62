#pragma once

#include <cmath>
#include <limits>

namespace platform {

// Optional shape parameters of an ease; NaN means the ease's default.
struct EaseParams {
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    // Elastic: the height of the swing in the tweened value's units (at least the change).
    double amplitude = kUnset;
    // Elastic: the length of one swing in the tween's time units (seconds, frames, or Tweener's ms).
    double period = kUnset;
    // Back: how far it overshoots (1.70158 by default).
    double overshoot = kUnset;
};

// An easing equation in the classic form f(t, b, c, d): time t of duration d, start value b, change c.
// Eases are plain values: `Quad::easeOut`, `Elastic::easeOutWith(amplitude, period)`.
class Ease {
  public:
    using Function = double (*)(double t, double b, double c, double d, const EaseParams& params);

    constexpr Ease() = default;
    constexpr explicit Ease(Function function, EaseParams params = {})
        : function_(function), params_(params) {}

    explicit operator bool() const { return function_ != nullptr; }
    Function function() const { return function_; }
    const EaseParams& params() const { return params_; }
    Ease withParams(const EaseParams& params) const { return Ease(function_, params); }

    double operator()(double t, double b, double c, double d) const { return function_(t, b, c, d, params_); }
    // Eased ratio at time t of duration d: 0 at the start, 1 at the end (overshooting eases leave [0, 1]).
    double ratio(double t, double d) const { return d > 0 ? function_(t, 0, 1, d, params_) : 1.0; }
    // An explicit amplitude makes the curve depend on the size of the change, so each value needs
    // its own evaluation.
    bool dependsOnChange() const { return !std::isnan(params_.amplitude); }

    bool operator==(const Ease& other) const {
        return function_ == other.function_ && same(params_.amplitude, other.params_.amplitude) &&
               same(params_.period, other.params_.period) && same(params_.overshoot, other.params_.overshoot);
    }

  private:
    static bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

    Function function_ = nullptr;
    EaseParams params_;
};

}  // namespace platform
