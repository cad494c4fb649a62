#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/TweenChannel.h"

namespace platform {

class Object;
class TweenVars;
class Value;

// A vars key with its own way of tweening ("frame", "shortRotation", "bezier"...). The kit's own
// plugins are available from the start; `activate` is the start-up call that names them (kept so
// the shell names its plugins at start-up as the kit expects) and registers further plugins of the
// game's own.
//
//   TweenPlugin::activate<FramePlugin, BezierPlugin, VolumePlugin>();
class TweenPlugin {
  public:
    virtual ~TweenPlugin() = default;

    // The vars key this plugin serves.
    virtual std::string name() const = 0;
    // False when the target is not of the plugin's kind; the key is then tweened as a plain
    // numeric property of the target.
    virtual bool appliesTo(Object& target) const { return true; }
    // When the tween is made: throws ArgumentError for a value the plugin cannot use.
    virtual void check(Object& target, const Value& value, const TweenVars& vars) const {}
    // When the tween starts: reads the start state and returns what renders it.
    virtual std::unique_ptr<TweenChannel> start(Object& target, const Value& value,
                                                const TweenVars& vars) const = 0;

    static void activate(std::initializer_list<std::shared_ptr<const TweenPlugin>> plugins);
    template <class... P>
    static void activate() {
        activate({std::static_pointer_cast<const TweenPlugin>(std::make_shared<P>())...});
    }
    static std::shared_ptr<const TweenPlugin> find(std::string_view name);

    // An end value from a vars value: a number is the end itself, text holding a number is relative
    // to `start`. Throws ArgumentError naming `key` otherwise.
    static double endValue(const Value& value, double start, std::string_view key);
    static bool isRelative(const Value& value);
};

}  // namespace platform
