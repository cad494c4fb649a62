#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Function.h"
#include "platform/geom/Point.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Overwrite.h"
#include "platform/values/Value.h"

namespace platform {

// The vars of a TweenMax tween: the properties to tween and the tween's options, built like the
// runtime's vars object:
//
//   TweenMax::to(exit, 0.4, TweenVars().alpha(0).delay(0.2).onComplete(callback(this, &Scene::hide)));
//   TweenMax::to(card, 0.4, TweenVars{{"x", "-640"}, {"delay", 0.1}}.ease(Cubic::easeOut));
//
// A number is an end value; text holding a number is relative to the start value ("-640" moves 640
// units left). Keys that name a plugin ("frame", "shortRotation", "bezier"...) go to the plugin; the
// option keys below can also be given as entries ({"delay", 0.2}, {"useFrames", true}).
class TweenVars {
  public:
    TweenVars() = default;
    TweenVars(std::initializer_list<std::pair<std::string_view, Value>> entries);

    // Any key with a dynamic value, as the runtime's vars object.
    TweenVars& set(std::string_view key, Value value);
    TweenVars& prop(std::string_view name, double end);
    TweenVars& relative(std::string_view name, double delta);

    TweenVars& x(double v) { return prop("x", v); }
    TweenVars& y(double v) { return prop("y", v); }
    TweenVars& alpha(double v) { return prop("alpha", v); }
    TweenVars& rotation(double v) { return prop("rotation", v); }
    TweenVars& scaleX(double v) { return prop("scaleX", v); }
    TweenVars& scaleY(double v) { return prop("scaleY", v); }
    TweenVars& scale(double v) { return prop("scaleX", v).prop("scaleY", v); }
    TweenVars& width(double v) { return prop("width", v); }
    TweenVars& height(double v) { return prop("height", v); }

    // Plugins.
    TweenVars& frame(double v) { return set("frame", v); }
    TweenVars& shortRotation(double rotation) {
        return set("shortRotation", Value::object({{"rotation", rotation}}));
    }
    TweenVars& volume(double v) { return set("volume", v); }
    TweenVars& soundTransform(double volume, double pan) {
        return set("soundTransform", Value::object({{"volume", volume}, {"pan", pan}}));
    }
    TweenVars& bezier(const std::vector<Point>& points) { return set("bezier", pointList(points)); }
    TweenVars& bezierThrough(const std::vector<Point>& points) {
        return set("bezierThrough", pointList(points));
    }
    TweenVars& orientToBezier(bool on = true) { return set("orientToBezier", on); }
    TweenVars& tint(uint32_t color) { return set("tint", static_cast<double>(color)); }
    TweenVars& brightness(double v) { return set("colorTransform", Value::object({{"brightness", v}})); }
    TweenVars& colorTransform(Value v) { return set("colorTransform", std::move(v)); }
    TweenVars& blurFilter(Value v) { return set("blurFilter", std::move(v)); }
    TweenVars& transformMatrix(Value v) { return set("transformMatrix", std::move(v)); }
    TweenVars& autoAlpha(double v) { return set("autoAlpha", v); }
    TweenVars& visible(bool v) { return set("visible", v); }

    // Options.
    TweenVars& delay(double v) { return set("delay", v); }
    TweenVars& useFrames(bool on = true) { return set("useFrames", on); }
    TweenVars& overwrite(Overwrite mode) { return set("overwrite", static_cast<int>(mode)); }
    TweenVars& immediateRender(bool on) { return set("immediateRender", on); }
    TweenVars& paused(bool on = true) { return set("paused", on); }
    TweenVars& repeat(int count) { return set("repeat", count); }
    TweenVars& yoyo(bool on = true) { return set("yoyo", on); }
    TweenVars& repeatDelay(double v) { return set("repeatDelay", v); }
    TweenVars& ease(Ease e) {
        ease_ = e;
        return *this;
    }

    // Callbacks; bind arguments into them: `callback(this, &Scene::trap, name, i)`.
    TweenVars& onStart(Callback f) {
        onStart_ = std::move(f);
        return *this;
    }
    TweenVars& onUpdate(Callback f) {
        onUpdate_ = std::move(f);
        return *this;
    }
    TweenVars& onComplete(Callback f) {
        onComplete_ = std::move(f);
        return *this;
    }
    TweenVars& onReverseComplete(Callback f) {
        onReverseComplete_ = std::move(f);
        return *this;
    }
    TweenVars& onRepeat(Callback f) {
        onRepeat_ = std::move(f);
        return *this;
    }

    // Reading.
    const Value& get(std::string_view key) const;
    bool has(std::string_view key) const;
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }
    // True for the option keys, which are not tweened.
    static bool isOption(std::string_view key);
    const std::optional<Ease>& easing() const { return ease_; }
    const Callback& startCallback() const { return onStart_; }
    const Callback& updateCallback() const { return onUpdate_; }
    const Callback& completeCallback() const { return onComplete_; }
    const Callback& reverseCompleteCallback() const { return onReverseComplete_; }
    const Callback& repeatCallback() const { return onRepeat_; }

  private:
    static Value pointList(const std::vector<Point>& points);

    std::vector<std::pair<std::string, Value>> entries_;
    std::optional<Ease> ease_;
    Callback onStart_, onUpdate_, onComplete_, onReverseComplete_, onRepeat_;
};

}  // namespace platform
