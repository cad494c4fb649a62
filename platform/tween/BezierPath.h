#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Object;
class TweenChannel;
class TweenVars;
class Value;

// The path of one property for the bezier plugins, from its start value over a list of points, each
// segment taking an equal share of the tween.
//  - control points ("bezier"): the path starts at the start value and ends on the last point; the
//    points between pull it as the control points of quadratic segments joined at their midpoints;
//  - through ("bezierThrough"): the path passes through every point (a Catmull-Rom curve), reaching
//    point k of n at ratio k/n.
class BezierPath {
  public:
    BezierPath(double start, const std::vector<double>& points, bool through);

    double value(double ratio) const;
    // Rate of change along the path; only its direction matters for orientation.
    double slope(double ratio) const;
    size_t segments() const { return segments_.size(); }

    // The plugins' shared work: a vars value is a list of points, each an object with the same
    // numeric (or relative text) keys; "orientToBezier" in the vars turns the target along x and y.
    static void check(Object& target, const Value& value, const TweenVars& vars, std::string_view key);
    static std::unique_ptr<TweenChannel> channel(Object& target, const Value& value, const TweenVars& vars,
                                                 bool through);

  private:
    // v(u) = k0 + k1 u + k2 u² + k3 u³ for u in [0, 1].
    using Cubic = std::array<double, 4>;
    const Cubic& locate(double ratio, double& u) const;

    std::vector<Cubic> segments_;
};

}  // namespace platform
