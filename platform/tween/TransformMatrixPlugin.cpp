/*
 * A "transformMatrix" plugin for DisplayObject targets. start reads the current matrix and derives
 * an end matrix. First it rebuilds a..d from scale and rotation when any of those is given, then
 * applies x, y and raw a..ty entries over the result. MatrixChannel interpolates each element
 * linearly.
 */
#include "platform/tween/TransformMatrixPlugin.h"

#include <cmath>
#include <numbers>

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
// Multiplying by this converts radians to degrees; dividing converts back.
constexpr double kDegrees = 180 / std::numbers::pi;

class MatrixChannel : public TweenChannel {
  public:
    MatrixChannel(DisplayObject& target, const Matrix& start, const Matrix& end)
        : target_(target), start_(start), end_(end) {
        // The listed names include x, y, scale and rotation, so tweens of those count as
        // overlapping this channel through propertyNames.
        properties_ = {"x", "y", "scaleX", "scaleY", "rotation", "transformMatrix"};
    }
    void render(double r) override {
        // The ratio arrives already eased from the tween, so the mix itself is linear.
        auto mix = [r](double a, double b) { return a + (b - a) * r; };
        target_.setMatrix(Matrix(mix(start_.a, end_.a), mix(start_.b, end_.b), mix(start_.c, end_.c),
                                 mix(start_.d, end_.d), mix(start_.tx, end_.tx), mix(start_.ty, end_.ty)));
    }

  private:
    DisplayObject& target_;
    Matrix start_;
    Matrix end_;
};
}  // namespace

bool TransformMatrixPlugin::appliesTo(Object& target) const {
    return dynamic_cast<DisplayObject*>(&target) != nullptr;
}

void TransformMatrixPlugin::check(Object&, const Value& value, const TweenVars&) const {
    if (!value.isObject()) throw ArgumentError("transformMatrix must be an object such as {a: 1, tx: 40}");
    // Only member values are validated here; unknown keys are ignored later by start.
    for (const auto& [key, v] : value.members())
        endValue(v, 0, key);
}

std::unique_ptr<TweenChannel> TransformMatrixPlugin::start(Object& target, const Value& value,
                                                           const TweenVars&) const {
    auto& display = dynamic_cast<DisplayObject&>(target);
    const Matrix from = display.matrix();
    Matrix to = from;
    auto has = [&](const char* k) { return value.hasOwnProperty(k); };
    if (has("scaleX") || has("scaleY") || has("rotation")) {
        const double sx0 = std::hypot(from.a, from.b);
        // The y scale takes the determinant's sign, so a mirrored matrix round-trips: a 1, d -1
        // gives sy0 -1.
        const double sy0 = std::hypot(from.c, from.d) * (from.a * from.d - from.b * from.c < 0 ? -1 : 1);
        // The rotation is the angle of the first column, (a, b).
        const double rot0 = std::atan2(from.b, from.a) * kDegrees;
        const double sx = has("scaleX") ? endValue(value["scaleX"], sx0, "scaleX") : sx0;
        const double sy = has("scaleY") ? endValue(value["scaleY"], sy0, "scaleY") : sy0;
        const double rot =
            (has("rotation") ? endValue(value["rotation"], rot0, "rotation") : rot0) / kDegrees;
        // The rebuild drops any skew in the start matrix: sx 2 at 90° gives a ≈ 0, b 2.
        to.a = sx * std::cos(rot);
        to.b = sx * std::sin(rot);
        to.c = -sy * std::sin(rot);
        to.d = sy * std::cos(rot);
    }
    // These run after the rebuild, so raw a..d override it, and tx and ty, applied last, override
    // x and y.
    if (has("x")) to.tx = endValue(value["x"], from.tx, "x");
    if (has("y")) to.ty = endValue(value["y"], from.ty, "y");
    if (has("a")) to.a = endValue(value["a"], from.a, "a");
    if (has("b")) to.b = endValue(value["b"], from.b, "b");
    if (has("c")) to.c = endValue(value["c"], from.c, "c");
    if (has("d")) to.d = endValue(value["d"], from.d, "d");
    if (has("tx")) to.tx = endValue(value["tx"], from.tx, "tx");
    if (has("ty")) to.ty = endValue(value["ty"], from.ty, "ty");
    return std::make_unique<MatrixChannel>(display, from, to);
}

}  // namespace platform
