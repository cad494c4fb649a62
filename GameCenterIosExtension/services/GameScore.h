#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "GameCenterIosExtension/services/PlatformDate.h"

namespace GameCenterIosExtension {

// A leaderboard score of the game service.
struct GameScore {
    std::optional<std::string> leaderboardIdentifier;
    std::int64_t value = 0;
    std::optional<std::string> formattedValue;
    std::optional<PlatformDate> date;
    std::int64_t rank = 0;
};

}  // namespace GameCenterIosExtension
