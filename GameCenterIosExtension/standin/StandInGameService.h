#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GameCenterIosExtension/services/GameServicePort.h"
#include "GameCenterIosExtension/standin/StandInLocalPlayer.h"

namespace GameCenterIosExtension {

// The game service of a device that has none, unless a test says otherwise: not available and no
// local player by default. Configured, it has a local player (StandInLocalPlayer), loads the
// achievement list it is given (an empty list by default; none means "no list") and accepts or
// fails reports. Completions run on the main run loop on its next turn, or, when held, wait until
// `runHeldCompletions` (which a test may call from any thread).
class StandInGameService : public GameServicePort {
  public:
    enum class Completions { RunLoop, Held };

    bool isAvailable() const override;
    std::shared_ptr<LocalPlayer> localPlayer() override;
    std::optional<Achievement> newAchievement(const std::string& identifier) override;
    void reportAchievements(std::vector<Achievement> achievements, ReportCompletion completion) override;
    void loadAchievements(LoadCompletion completion) override;

    void setAvailable(bool available);
    // Makes the service available with a fresh local player and returns it.
    std::shared_ptr<StandInLocalPlayer> createLocalPlayer();
    void setLocalPlayer(std::shared_ptr<StandInLocalPlayer> player);

    void setAchievementList(std::optional<std::vector<Achievement>> achievements);
    void setLoadError(std::optional<std::string> error);
    void setReportError(std::optional<std::string> error);
    void setBannerSupported(bool supported);
    std::vector<Achievement> reported() const;

    void setCompletions(Completions mode);
    // Runs the held completions in the order they were made; any thread.
    void runHeldCompletions();
    std::size_t heldCompletions() const;

  private:
    void complete(std::function<void()> completion);

    mutable std::mutex mutex_;
    bool available_ = false;
    std::shared_ptr<StandInLocalPlayer> player_;
    std::optional<std::vector<Achievement>> achievements_ = std::vector<Achievement>{};
    std::optional<std::string> loadError_;
    std::optional<std::string> reportError_;
    bool bannerSupported_ = true;
    std::vector<Achievement> reported_;
    Completions mode_ = Completions::RunLoop;
    std::vector<std::function<void()>> held_;
};

}  // namespace GameCenterIosExtension
