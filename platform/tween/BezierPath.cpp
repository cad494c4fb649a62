/*
 * Builds, for each tweened property, a piecewise polynomial from the property's start value over a
 * list of points and evaluates it at the tween ratio. A channel holds one such path per key named
 * in the first point and can turn the target to face along its x and y paths. check validates the
 * points and resolves properties before the tween runs; channel reads start values and builds the
 * paths when it starts.
 */
#include "platform/tween/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Error.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenProperty.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Value.h"

namespace platform {

BezierPath::BezierPath(double start, const std::vector<double>& points, bool through) {
    const size_t n = points.size();
    // No points: one constant segment, so the value stays at the start for the whole tween.
    if (n == 0) {
        segments_.push_back({start, 0, 0, 0});
        return;
    }
    // A single point is routed here because the quadratic loop below makes no segments when n is
    // 1.
    if (through || n == 1) {
        // Every point is passed; tangents from the neighbours, one-sided at the two ends.
        std::vector<double> p;
        p.reserve(n + 1);
        p.push_back(start);
        p.insert(p.end(), points.begin(), points.end());
        std::vector<double> m(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            if (i == 0) {
                m[i] = p[1] - p[0];
            } else if (i + 1 == p.size()) {
                m[i] = p[i] - p[i - 1];
            } else {
                // Interior tangent is half the span between neighbours; example with p = 0, 10,
                // 30: m = 10, 15, 20.
                m[i] = (p[i + 1] - p[i - 1]) / 2;
            }
        }
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const double p0 = p[i], p1 = p[i + 1], m0 = m[i], m1 = m[i + 1];
            // Hermite coefficients, so each unit segment has v(0) = p0, v(1) = p1, v'(0) = m0 and
            // v'(1) = m1.
            segments_.push_back({p0, m0, -3 * p0 - 2 * m0 + 3 * p1 - m1, 2 * p0 + m0 - 2 * p1 + m1});
        }
        // The only segment becomes the line v(u) = start + u·(point − start).
        if (n == 1) segments_.front() = {start, points[0] - start, 0, 0};
        return;
    }
    // Quadratic segments: anchors are the start, the midpoints between control points, and the end.
    double anchor = start;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double control = points[i];
        // Anchors are midpoints of consecutive control points and the last segment ends on the
        // final point; example start 0, points 10, 20, 40: 0 to 15 pulled by 10, then 15 to 40
        // pulled by 20.
        const double next = i + 2 == n ? points[n - 1] : (points[i] + points[i + 1]) / 2;
        // Quadratic Bezier with anchor a, control c and end e in power form: a + 2(c − a)u + (a −
        // 2c + e)u².
        segments_.push_back({anchor, 2 * (control - anchor), anchor - 2 * control + next, 0});
        anchor = next;
    }
}

const BezierPath::Cubic& BezierPath::locate(double ratio, double& u) const {
    // Each segment takes an equal share of the ratio; example 3 segments, ratio 0.5: s = 1.5,
    // segment 1, u = 0.5. Clamping keeps ratios below 0 or at 1 and above on the end segments,
    // with u running outside [0, 1] there.
    const double s = ratio * static_cast<double>(segments_.size());
    const double i = std::clamp(std::floor(s), 0.0, static_cast<double>(segments_.size() - 1));
    u = s - i;
    return segments_[static_cast<size_t>(i)];
}

double BezierPath::value(double ratio) const {
    double u;
    const Cubic& k = locate(ratio, u);
    return k[0] + u * (k[1] + u * (k[2] + u * k[3]));
}

double BezierPath::slope(double ratio) const {
    double u;
    const Cubic& k = locate(ratio, u);
    // Derivative with respect to u; every track has the same segment count, so the common scale
    // factor leaves the x to y angle unchanged.
    return k[1] + u * (2 * k[2] + u * 3 * k[3]);
}

namespace {
struct Orientation {
    bool on = false;
    std::string xKey = "x", yKey = "y", rotationKey = "rotation";
    double add = 0;
};

// orientToBezier may be true, a list [xKey, yKey, rotationKey, add] or a list wrapping such lists,
// of which only the first is read; fewer than three entries turns orientation off.
Orientation orientationOf(const TweenVars& vars) {
    Orientation o;
    const Value& v = vars.get("orientToBezier");
    if (v.isArray()) {
        const Value& spec = v.size() > 0 && v[0].isArray() ? v[0] : v;
        o.on = spec.size() >= 3;
        if (o.on) {
            o.xKey = spec[0].toString();
            o.yKey = spec[1].toString();
            o.rotationKey = spec[2].toString();
            o.add = spec.size() > 3 ? spec[3].toNumber() : 0;
        }
    } else {
        o.on = v.toBoolean();
    }
    return o;
}

std::vector<std::string> keysOf(const Value& value, std::string_view plugin) {
    if (!value.isArray() || value.size() == 0 || !value[0].isObject()) {
        throw ArgumentError(std::string(plugin) + " needs a list of points such as [{x: 10, y: 20}]");
    }
    return value[0].keys();
}

class BezierChannel : public TweenChannel {
  public:
    struct Track {
        TweenProperty property;
        BezierPath path;
    };

    BezierChannel(std::vector<Track> tracks, const Orientation& o, std::unique_ptr<TweenProperty> rotation)
        : tracks_(std::move(tracks)),
          rotation_(std::move(rotation)),
          add_(o.add),
          xKey_(o.xKey),
          yKey_(o.yKey) {
        for (const auto& t : tracks_)
            properties_.push_back(t.property.name());
        // Orientation needs both the x and y tracks; if either key is not tracked, rotation is
        // dropped and not reported as a property.
        if (rotation_) {
            xTrack_ = trackOf(xKey_);
            yTrack_ = trackOf(yKey_);
            if (xTrack_ < 0 || yTrack_ < 0) {
                rotation_.reset();
            } else {
                properties_.push_back(rotation_->name());
            }
        }
    }

    void render(double ratio) override {
        for (const auto& t : tracks_)
            t.property.set(t.path.value(ratio));
        if (!rotation_) return;
        const double dx = tracks_[xTrack_].path.slope(ratio);
        const double dy = tracks_[yTrack_].path.slope(ratio);
        // Standing still has no direction: keep the last one.
        if (dx == 0 && dy == 0) return;
        // Degrees from the path's direction plus the offset; example dx = 0, dy = 1 gives 90 +
        // add.
        rotation_->set(std::atan2(dy, dx) * 180 / std::numbers::pi + add_);
    }

    bool kill(const std::vector<std::string>& names) override {
        auto gone = [&](const std::string& n) {
            return std::find(names.begin(), names.end(), n) != names.end();
        };
        // Killing the rotation property or either the x or y track ends orientation for the rest
        // of the tween.
        if (rotation_ && (gone(rotation_->name()) || gone(xKey_) || gone(yKey_))) rotation_.reset();
        tracks_.erase(std::remove_if(tracks_.begin(), tracks_.end(),
                                     [&](const Track& t) { return gone(t.property.name()); }),
                      tracks_.end());
        properties_.clear();
        for (const auto& t : tracks_)
            properties_.push_back(t.property.name());
        if (rotation_) {
            // Erasing tracks shifts positions, so the x and y indices are looked up again.
            xTrack_ = trackOf(xKey_);
            yTrack_ = trackOf(yKey_);
            properties_.push_back(rotation_->name());
        }
        // True when nothing is left for this channel to tween.
        return properties_.empty();
    }

  private:
    int trackOf(const std::string& key) const {
        for (size_t i = 0; i < tracks_.size(); ++i) {
            if (tracks_[i].property.name() == key) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<Track> tracks_;
    std::unique_ptr<TweenProperty> rotation_;
    double add_;
    std::string xKey_, yKey_;
    int xTrack_ = -1;
    int yTrack_ = -1;
};
}  // namespace

void BezierPath::check(Object& target, const Value& value, const TweenVars& vars, std::string_view plugin) {
    // Every key of the first point must resolve on the target and appear in every point with a
    // usable end value, judged against a start of 0; extra keys in later points are ignored.
    for (const auto& key : keysOf(value, plugin)) {
        TweenProperty::resolve(target, key);
        for (const auto& point : value.elements()) {
            if (!point.hasOwnProperty(key)) {
                throw ArgumentError(std::string(plugin) + ": every point needs \"" + key + "\"");
            }
            TweenPlugin::endValue(point[key], 0, key);
        }
    }
    const Orientation o = orientationOf(vars);
    if (o.on) TweenProperty::resolve(target, o.rotationKey);
}

std::unique_ptr<TweenChannel> BezierPath::channel(Object& target, const Value& value, const TweenVars& vars,
                                                  bool through) {
    std::vector<BezierChannel::Track> tracks;
    // Keys come from the first point only, as in check; relative point values are resolved against
    // each property's start.
    for (const auto& key : value[0].keys()) {
        auto property = TweenProperty::resolve(target, key);
        const double from = property.get();
        std::vector<double> points;
        for (const auto& point : value.elements())
            points.push_back(TweenPlugin::endValue(point[key], from, key));
        tracks.push_back({std::move(property), BezierPath(from, points, through)});
    }
    const Orientation o = orientationOf(vars);
    std::unique_ptr<TweenProperty> rotation;
    if (o.on) rotation = TweenProperty::find(target, o.rotationKey);
    return std::make_unique<BezierChannel>(std::move(tracks), o, std::move(rotation));
}

}  // namespace platform
