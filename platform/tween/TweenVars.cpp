/*
 * An ordered list of key/value pairs with linear lookup. Setting an existing key replaces its
 * value in place, so insertion order is kept and each key appears once. `isOption` separates
 * control keys from tweened properties.
 */
#include "platform/tween/TweenVars.h"

#include <algorithm>

#include "platform/core/NumberText.h"

namespace platform {

namespace {
const Value& undefinedValue() {
    // A single static undefined Value lets `get` return a reference even for missing keys.
    static const Value v;
    return v;
}
}  // namespace

TweenVars::TweenVars(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (const auto& [key, value] : entries)
        set(key, value);
}

TweenVars& TweenVars::set(std::string_view key, Value value) {
    // Duplicate keys overwrite in place: `{{"x", 1}, {"y", 2}, {"x", 3}}` ends as x = 3, y = 2, in
    // that order.
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
    return *this;
}

TweenVars& TweenVars::prop(std::string_view name, double end) {
    return set(name, end);
}

TweenVars& TweenVars::relative(std::string_view name, double delta) {
    // Text is the runtime's way of saying "relative".
    return set(name, Value(numberText(delta)));
}

const Value& TweenVars::get(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return entry.second;
    }
    return undefinedValue();
}

bool TweenVars::has(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [key](const auto& e) { return e.first == key; });
}

bool TweenVars::isOption(std::string_view key) {
    static constexpr std::string_view kOptions[] = {"delay",           "useFrames", "overwrite",
                                                    "immediateRender", "paused",    "repeat",
                                                    "repeatDelay",     "yoyo",      "orientToBezier"};
    // Only the listed control keys count as options.
    return std::find(std::begin(kOptions), std::end(kOptions), key) != std::end(kOptions);
}

Value TweenVars::pointList(const std::vector<Point>& points) {
    Value list = Value::array();
    for (const auto& p : points)
        list.push(Value::object({{"x", p.x}, {"y", p.y}}));
    return list;
}

}  // namespace platform
