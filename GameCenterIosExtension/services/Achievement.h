#pragma once

#include <optional>
#include <string>

namespace GameCenterIosExtension {

// An achievement of the game service: its identifier (absent on some loaded entries) and its
// progress in percent.
struct Achievement {
    std::optional<std::string> identifier;
    double percentComplete = 0;
    bool showsCompletionBanner = false;
    // Older systems have no completion banner on achievements.
    bool respondsToShowsCompletionBanner = true;
};

}  // namespace GameCenterIosExtension
