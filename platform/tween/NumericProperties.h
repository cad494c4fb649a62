#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Named numeric properties that tweens may read and write, for objects that are not display objects
// (or have properties beyond x, y, alpha...): a game class, a sound channel's "volume" and "pan".
// Header only, so any library can implement it without linking the tween kit.
class NumericProperties {
  public:
    virtual ~NumericProperties() = default;
    // The property's value, or nothing when the object has no such property.
    virtual std::optional<double> numericProperty(std::string_view name) const = 0;
    // Returns false when the object has no such property.
    virtual bool setNumericProperty(std::string_view name, double value) = 0;
};

}  // namespace platform
