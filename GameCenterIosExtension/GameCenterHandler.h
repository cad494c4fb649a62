#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameCenterIosExtension/GC_TypeConversion.h"
#include "GameCenterIosExtension/services/Achievement.h"
#include "GameCenterIosExtension/services/LocalPlayer.h"
#include "GameCenterIosExtension/services/ServiceError.h"
#include "GameCenterIosExtension/services/ViewController.h"
#include "platform/extension/NativeExtension.h"

namespace GameCenterIosExtension {

// The work behind the extension's native functions for one context: sign-in of the local player
// (with its own time-out), the local player, achievements, and the cloud key-value store. Results
// that the services give later go to the context as status events (code, level).
//
// The service answers on threads of its own, so everything the handler keeps is guarded by one
// lock; the lock is never held while a service, the log or the event queue is called.
class GameCenterHandler : public std::enable_shared_from_this<GameCenterHandler> {
    struct Key {};

  public:
    using AchievementList = std::vector<Achievement>;

    static constexpr double kAuthenticateTimeout = 15.0;
    static constexpr const char* LOCAL_PLAYER_CLASS = "net.quorseldesign.ANEQuorselIOS.GCLocalPlayer";
    static constexpr const char* ACHIEVEMENT_VECTOR_CLASS =
        "Vector.<net.quorseldesign.ANEQuorselIOS.GCAchievement>";

    // Levels of the status events.
    static constexpr const char* LOCAL_PLAYER_AUTHENTICATED = "LocalPlayerAuthenticated";
    static constexpr const char* LOCAL_PLAYER_NOT_AUTHENTICATED = "LocalPlayerNotAuthenticated";
    static constexpr const char* NOT_AUTHENTICATED = "NotAuthenticated";
    static constexpr const char* ACHIEVEMENT_REPORTED = "AchievementReported";
    static constexpr const char* ACHIEVEMENT_NOT_REPORTED = "AchievementNotReported";
    static constexpr const char* LOAD_ACHIEVEMENTS_COMPLETE = "LoadAchievementsComplete";
    static constexpr const char* LOAD_ACHIEVEMENTS_FAILED = "LoadAchievementsFailed";

    // Also patches the root view controller (HookViewController).
    static std::shared_ptr<GameCenterHandler> initWithContext(NXContext context);
    GameCenterHandler(Key, NXContext context);

    // The context that receives this handler's events; none once the context is finalized, and
    // then nothing is sent.
    NXContext context() const;
    void setContext(NXContext context);
    GC_TypeConversion converter() const;
    std::shared_ptr<ViewController> authenticateView() const;
    void setAuthenticateView(std::shared_ptr<ViewController> view);
    bool showAuthenticateView() const;
    void setShowAuthenticateView(bool show);
    bool authenticateViewPresent() const;
    void setAuthenticateViewPresent(bool present);
    std::map<std::string, std::string> playerPhotos() const;

    // Loaded lists wait here under a fresh key until the script side takes them, once.
    std::string storeReturnObject(AchievementList list);
    std::optional<AchievementList> getReturnObject(const std::string& key);
    std::size_t returnObjectCount() const;

    NXObject isSupported();
    NXObject authenticateLocalPlayer();
    void authenticateTimeout(const std::shared_ptr<LocalPlayer>& player);
    void authenticatePlayerHandler(const std::shared_ptr<LocalPlayer>& player,
                                   std::shared_ptr<ViewController> viewController,
                                   std::optional<ServiceError> error);
    NXObject getLocalPlayer();
    NXObject reportAchievement(NXObject identifier, NXObject value, NXObject banner);
    NXObject getAchievements();
    NXObject getStoredAchievements(NXObject key);
    NXObject isCloudSupported();
    NXObject iCloudStore(NXObject key, NXObject value);
    NXObject iCloudGetValue(NXObject key);
    NXObject iCloudSync();

  private:
    void sendEvent(const std::string& code, const std::string& level) const;
    void presentAuthenticateView(const std::shared_ptr<ViewController>& view) const;
    void scheduleAuthenticateTimeout(const std::shared_ptr<LocalPlayer>& player);
    static NXObject boolean(bool value);

    mutable std::mutex mutex_;
    NXContext context_;
    std::map<std::string, AchievementList> returnObjects_;
    std::map<std::string, std::string> playerPhotos_;
    GC_TypeConversion converter_;
    std::shared_ptr<ViewController> authenticateView_;
    bool showAuthenticateView_ = false;
    bool authenticateViewPresent_ = false;
    std::mt19937 keys_;
};

}  // namespace GameCenterIosExtension
