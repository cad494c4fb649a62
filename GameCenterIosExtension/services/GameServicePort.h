#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameCenterIosExtension/services/Achievement.h"
#include "GameCenterIosExtension/services/LocalPlayer.h"
#include "GameCenterIosExtension/services/ServiceError.h"

namespace GameCenterIosExtension {

// The device's game service: its local player and the player's achievements. Completions run
// later, on a thread of the service's choice.
class GameServicePort {
  public:
    using ReportCompletion = std::function<void(std::optional<ServiceError> error)>;
    using LoadCompletion = std::function<void(std::optional<std::vector<Achievement>> achievements,
                                              std::optional<ServiceError> error)>;

    virtual ~GameServicePort() = default;

    // The service's local-player class exists on this system.
    virtual bool isAvailable() const = 0;
    // None when the system has no local player at all.
    virtual std::shared_ptr<LocalPlayer> localPlayer() = 0;
    // A new achievement object for the identifier, or none when the service makes none.
    virtual std::optional<Achievement> newAchievement(const std::string& identifier) = 0;
    virtual void reportAchievements(std::vector<Achievement> achievements, ReportCompletion completion) = 0;
    virtual void loadAchievements(LoadCompletion completion) = 0;
};

}  // namespace GameCenterIosExtension
