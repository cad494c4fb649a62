/*
 * Registers the achievement class with the native value store and turns native results back into
 * GCAchievement objects, one at a time or as a whole list.
 */
#include "net/quorseldesign/ANEQuorselIOS/GCAchievement.h"

#include "platform/extension/NativeValueStore.h"

namespace net::quorseldesign::ANEQuorselIOS {

using platform::NativeValueStore;
using platform::Value;

void GCAchievement::defineScriptClass() {
    NativeValueStore::defineClass(
        CLASS_NAME,
        Value::object({{"id", Value::null()}, {"value", std::numeric_limits<double>::quiet_NaN()}}));
}

std::shared_ptr<GCAchievement> GCAchievement::fromValue(const Value& value) {
    // Only an object whose class key names this class converts. A field of the wrong type keeps
    // its default, so a missing "value" stays NaN.
    if (!value.isObject() || value.get(NativeValueStore::CLASS_KEY) != Value(CLASS_NAME)) return nullptr;
    auto achievement = std::make_shared<GCAchievement>();
    if (value.get("id").isString()) achievement->id = value.get("id").toString();
    if (value.get("value").isNumber()) achievement->value = value.get("value").toNumber();
    return achievement;
}

std::optional<GCAchievementVector> GCAchievement::vectorFromValue(const Value& value) {
    if (!value.isArray()) return std::nullopt;
    GCAchievementVector list;
    for (const auto& element : value.elements()) {
        // Null elements stay as null entries, so positions match the native list. A single element
        // that is not an achievement makes the whole list fail.
        if (element.isNull()) {
            list.push_back(nullptr);
            continue;
        }
        auto achievement = fromValue(element);
        if (!achievement) return std::nullopt;
        list.push_back(std::move(achievement));
    }
    return list;
}

}  // namespace net::quorseldesign::ANEQuorselIOS
