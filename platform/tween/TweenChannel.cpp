/*
 * Default `kill`: a single shared name makes the channel drop every property; otherwise it reports
 * finished only when it already writes nothing.
 */
#include "platform/tween/TweenChannel.h"

#include <algorithm>

namespace platform {

bool TweenChannel::kill(const std::vector<std::string>& names) {
    for (const auto& p : properties_) {
        if (std::find(names.begin(), names.end(), p) != names.end()) {
            properties_.clear();
            return true;
        }
    }
    return properties_.empty();
}

}  // namespace platform
