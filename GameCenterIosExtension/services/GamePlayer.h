#pragma once

#include <optional>
#include <string>

namespace GameCenterIosExtension {

// A player of the game service as it describes other players.
struct GamePlayer {
    std::optional<std::string> playerID;
    std::optional<std::string> alias;
    bool isFriend = false;
};

}  // namespace GameCenterIosExtension
