#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/quorseldesign/ANEQuorselIOS/GCAchievement.h"
#include "net/quorseldesign/ANEQuorselIOS/GCLocalPlayer.h"
#include "net/quorseldesign/ANEQuorselIOS/signals/GCSignal0.h"
#include "net/quorseldesign/ANEQuorselIOS/signals/GCSignal1.h"
#include "platform/events/Event.h"
#include "platform/extension/ExtensionContext.h"

namespace net::quorseldesign::ANEQuorselIOS {

// The game's way to the device's game service (sign-in, local player, achievements) and to the
// user's cloud key-value store, through the native extension. Static members only. Outcomes that
// the service gives later arrive as the signals below, on the main thread.
class GameCenter {
  public:
    GameCenter() = default;

    static signals::GCSignal0 localPlayerAuthenticated;
    static signals::GCSignal0 localPlayerNotAuthenticated;
    static signals::GCSignal0 localPlayerAchievementReported;
    static signals::GCSignal0 localPlayerAchievementReportFailed;
    // Payload: a GCAchievementVector.
    static signals::GCSignal1 achievementsLoadComplete;
    static signals::GCSignal0 achievementsLoadFailed;
    // From a sign-in request until a sign-in result arrives.
    static bool isAuthenticating;

    // Creates the extension context and listens to it; once, until `dispose`. Raises a
    // null-reference error when the platform gives no context (and does not try again).
    static void init();
    // Asks the native side once per run; false (with a console line) when that fails.
    static bool isSupported();
    static void authenticateLocalPlayer();
    static bool isAuthenticated();
    // Fetched on the first read after each sign-in result that signed the player in.
    static std::shared_ptr<GCLocalPlayer> localPlayer();
    static void reportAchievement(const std::string& category, double value, bool banner = false);
    static void getAchievements();
    static void dispose();
    // Asks the native side on every read; false (with a console line) when that fails.
    static bool isCloudSupported();
    static void iCloudStore(const std::string& key, const std::string& value);
    static std::optional<std::string> iCloudGetValue(const std::string& key);
    static bool iCloudSync();

    // Back to the state of a fresh run: no context, no listeners, nothing cached.
    static void reset();
    // The extension context while initialised, for diagnostics and tests.
    static std::shared_ptr<platform::ExtensionContext> currentContext() { return extensionContext; }

  private:
    static void handleStatusEvent(platform::Event& event);
    static void assertIsSupported();
    static void assertIsAuthenticatedTested();
    static void assertIsAuthenticated();
    static std::optional<GCAchievementVector> getStoredAchievements(const std::string& key);
    static platform::ExtensionContext& context();
    static void console(const std::string& line);

    static bool _isSupported;
    static bool _isSupportedTested;
    static bool _isAuthenticated;
    static bool _isAuthenticatedTested;
    static std::shared_ptr<GCLocalPlayer> _localPlayer;
    static bool _localPlayerTested;
    static std::shared_ptr<platform::ExtensionContext> extensionContext;
    static bool initialised;
    static bool _isCloudSupported;
};

}  // namespace net::quorseldesign::ANEQuorselIOS
