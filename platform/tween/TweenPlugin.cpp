/*
 * Maps plugin names to plugin objects in a registry built on first use with the built-in plugins.
 * `activate` adds to that registry or replaces entries by name. `find` looks names up without
 * copying them. `endValue` turns a vars value into an absolute end, reading text as an offset from
 * the start value.
 */
#include "platform/tween/TweenPlugin.h"

#include <cstdlib>
#include <map>
#include <string>

#include "platform/core/Error.h"
#include "platform/tween/AutoAlphaPlugin.h"
#include "platform/tween/BezierPlugin.h"
#include "platform/tween/BezierThroughPlugin.h"
#include "platform/tween/BlurFilterPlugin.h"
#include "platform/tween/ColorTransformPlugin.h"
#include "platform/tween/FramePlugin.h"
#include "platform/tween/ShortRotationPlugin.h"
#include "platform/tween/SoundTransformPlugin.h"
#include "platform/tween/TintPlugin.h"
#include "platform/tween/TransformMatrixPlugin.h"
#include "platform/tween/VisiblePlugin.h"
#include "platform/tween/VolumePlugin.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
using Registry = std::map<std::string, std::shared_ptr<const TweenPlugin>, std::less<>>;

Registry& registry() {
    // As a function-local static, the registry is initialised once, on the first call to any
    // function that reaches it.
    static Registry plugins = [] {
        Registry r;
        const std::shared_ptr<const TweenPlugin> builtIns[] = {
            std::make_shared<FramePlugin>(),      std::make_shared<ShortRotationPlugin>(),
            std::make_shared<VolumePlugin>(),     std::make_shared<SoundTransformPlugin>(),
            std::make_shared<BezierPlugin>(),     std::make_shared<BezierThroughPlugin>(),
            std::make_shared<TintPlugin>(),       std::make_shared<ColorTransformPlugin>(),
            std::make_shared<BlurFilterPlugin>(), std::make_shared<TransformMatrixPlugin>(),
            std::make_shared<AutoAlphaPlugin>(),  std::make_shared<VisiblePlugin>(),
        };
        for (const auto& p : builtIns)
            r[p->name()] = p;
        return r;
    }();
    return plugins;
}
}  // namespace

void TweenPlugin::activate(std::initializer_list<std::shared_ptr<const TweenPlugin>> plugins) {
    for (const auto& p : plugins) {
        // Null entries are skipped, and a plugin named like a built-in replaces it.
        if (p) registry()[p->name()] = p;
    }
}

std::shared_ptr<const TweenPlugin> TweenPlugin::find(std::string_view name) {
    auto& r = registry();
    // The transparent comparator lets a string_view search the map without building a string.
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

bool TweenPlugin::isRelative(const Value& value) {
    // Any text counts as relative here, even text `endValue` would later reject.
    return value.isString();
}

double TweenPlugin::endValue(const Value& value, double start, std::string_view key) {
    // Example: start 10 with "-3" gives 7, "+5" gives 15, and the number 4 gives 4; "5px" fails
    // because parsing stops at the "p".
    if (value.isNumber()) return value.toNumber();
    if (value.isString()) {
        const std::string& text = value.toString();
        char* end = nullptr;
        const double delta = std::strtod(text.c_str(), &end);
        // Empty text is rejected explicitly, because `strtod` leaves the end pointer on the
        // terminator and would otherwise yield start + 0.
        if (!text.empty() && end && *end == '\0') return start + delta;
    }
    throw ArgumentError("tween value of \"" + std::string(key) +
                        "\" must be a number or relative text, not " + value.toJson());
}

}  // namespace platform
