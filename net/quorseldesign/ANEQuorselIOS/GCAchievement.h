#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/values/Value.h"

namespace net::quorseldesign::ANEQuorselIOS {

class GCAchievement;
// A loaded achievement list; places the native side could not fill are null.
using GCAchievementVector = std::vector<std::shared_ptr<GCAchievement>>;

// One achievement of the local player, as the native side fills it: `value` is the fraction
// complete, 0 to 1.
class GCAchievement : public platform::Object {
  public:
    static constexpr const char* CLASS_NAME = "net.quorseldesign.ANEQuorselIOS.GCAchievement";

    std::optional<std::string> id;
    double value = std::numeric_limits<double>::quiet_NaN();

    static void defineScriptClass();
    // None unless the result is an instance of this class.
    static std::shared_ptr<GCAchievement> fromValue(const platform::Value& value);
    // None unless the result is a list whose every element is null or an achievement.
    static std::optional<GCAchievementVector> vectorFromValue(const platform::Value& value);
};

}  // namespace net::quorseldesign::ANEQuorselIOS
