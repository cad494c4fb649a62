/*
 * Answers as a game service from values that a test sets: it records reported achievements, hands
 * back a set list and set errors, and delivers every completion through complete. In the held
 * mode, completions wait in a queue until runHeldCompletions is called; otherwise they are posted
 * to the run loop with zero delay. The lock is never held while a completion runs, so a completion
 * may call back into the service.
 */
#include "GameCenterIosExtension/standin/StandInGameService.h"

#include <utility>

#include "GameCenterIosExtension/services/OSServices.h"

namespace GameCenterIosExtension {

bool StandInGameService::isAvailable() const {
    std::lock_guard lock(mutex_);
    return available_;
}

std::shared_ptr<LocalPlayer> StandInGameService::localPlayer() {
    std::lock_guard lock(mutex_);
    return player_;
}

std::optional<Achievement> StandInGameService::newAchievement(const std::string& identifier) {
    std::lock_guard lock(mutex_);
    Achievement achievement;
    achievement.identifier = identifier;
    // Every identifier gets an achievement. Whether it claims a completion banner follows
    // setBannerSupported.
    achievement.respondsToShowsCompletionBanner = bannerSupported_;
    return achievement;
}

void StandInGameService::reportAchievements(std::vector<Achievement> achievements,
                                            ReportCompletion completion) {
    std::optional<ServiceError> error;
    {
        std::lock_guard lock(mutex_);
        reported_.insert(reported_.end(), achievements.begin(), achievements.end());
        // The error is read at the time of the report, so changing it later does not alter a
        // completion that is already waiting.
        if (reportError_) error = ServiceError{*reportError_};
    }
    complete([completion = std::move(completion), error] {
        if (completion) completion(error);
    });
}

void StandInGameService::loadAchievements(LoadCompletion completion) {
    std::optional<std::vector<Achievement>> list;
    std::optional<ServiceError> error;
    {
        std::lock_guard lock(mutex_);
        // The list is copied, so a completion sees the achievements set at load time, or none when
        // the list was set to none.
        list = achievements_;
        if (loadError_) error = ServiceError{*loadError_};
    }
    complete([completion = std::move(completion), list = std::move(list), error] {
        if (completion) completion(list, error);
    });
}

void StandInGameService::setAvailable(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
}

// The player is built before the lock is taken. Installing a player also marks the service
// available.
std::shared_ptr<StandInLocalPlayer> StandInGameService::createLocalPlayer() {
    auto player = std::make_shared<StandInLocalPlayer>();
    std::lock_guard lock(mutex_);
    available_ = true;
    player_ = player;
    return player;
}

void StandInGameService::setLocalPlayer(std::shared_ptr<StandInLocalPlayer> player) {
    std::lock_guard lock(mutex_);
    player_ = std::move(player);
}

void StandInGameService::setAchievementList(std::optional<std::vector<Achievement>> achievements) {
    std::lock_guard lock(mutex_);
    achievements_ = std::move(achievements);
}

void StandInGameService::setLoadError(std::optional<std::string> error) {
    std::lock_guard lock(mutex_);
    loadError_ = std::move(error);
}

void StandInGameService::setReportError(std::optional<std::string> error) {
    std::lock_guard lock(mutex_);
    reportError_ = std::move(error);
}

void StandInGameService::setBannerSupported(bool supported) {
    std::lock_guard lock(mutex_);
    bannerSupported_ = supported;
}

std::vector<Achievement> StandInGameService::reported() const {
    std::lock_guard lock(mutex_);
    return reported_;
}

void StandInGameService::setCompletions(Completions mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void StandInGameService::runHeldCompletions() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The queue is swapped out first, so completions queued while this batch runs wait for the
        // next call.
        batch.swap(held_);
    }
    for (auto& completion : batch)
        completion();
}

std::size_t StandInGameService::heldCompletions() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

void StandInGameService::complete(std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        if (mode_ == Completions::Held) {
            held_.push_back(std::move(completion));
            return;
        }
    }
    // When no run loop is installed, the completion is not run.
    if (auto runLoop = OSServices::instance().runLoop()) runLoop->performAfterDelay(0, std::move(completion));
}

}  // namespace GameCenterIosExtension
