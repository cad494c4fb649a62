/*
 * Static facade over one native extension context, used for the game service and cloud key-value
 * storage. init creates the context and subscribes handleStatusEvent to it; isSupported and
 * isCloudSupported both call init, so either one can start it. Synchronous calls go through
 * context() after a chain of checks: supported, then sign-in attempted, then signed in. Later
 * outcomes return as status events: their level is matched against InternalMessages, the shared
 * flags are updated and the matching signal is dispatched.
 */
#include "net/quorseldesign/ANEQuorselIOS/GameCenter.h"

#include <exception>
#include <typeindex>

#include "net/quorseldesign/ANEQuorselIOS/InternalMessages.h"
#include "net/quorseldesign/ANEQuorselIOS/NativeMethods.h"
#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/extension/StatusEvent.h"

namespace net::quorseldesign::ANEQuorselIOS {

using platform::Value;

namespace {

constexpr const char* kExtensionID = "net.quorseldesign.ANEQuorselIOS";
constexpr const char* kContextType = "GameCenter";

// Anything that is not a boolean reads as false, so a null or numeric native result counts as no.
bool readBoolean(const Value& result) {
    return result.isBool() && result.toBoolean();
}

}  // namespace

signals::GCSignal0 GameCenter::localPlayerAuthenticated;
signals::GCSignal0 GameCenter::localPlayerNotAuthenticated;
signals::GCSignal0 GameCenter::localPlayerAchievementReported;
signals::GCSignal0 GameCenter::localPlayerAchievementReportFailed;
signals::GCSignal1 GameCenter::achievementsLoadComplete{std::type_index(typeid(GCAchievementVector))};
signals::GCSignal0 GameCenter::achievementsLoadFailed;
bool GameCenter::isAuthenticating = false;
bool GameCenter::_isSupported = false;
bool GameCenter::_isSupportedTested = false;
bool GameCenter::_isAuthenticated = false;
bool GameCenter::_isAuthenticatedTested = false;
std::shared_ptr<GCLocalPlayer> GameCenter::_localPlayer;
bool GameCenter::_localPlayerTested = false;
std::shared_ptr<platform::ExtensionContext> GameCenter::extensionContext;
bool GameCenter::initialised = false;
bool GameCenter::_isCloudSupported = false;

void GameCenter::console(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

platform::ExtensionContext& GameCenter::context() {
    // Throws rather than return a reference to nothing. This happens before init, after dispose,
    // or when the platform gave no context.
    if (!extensionContext) throw platform::NullReferenceError("GameCenter extensionContext");
    return *extensionContext;
}

void GameCenter::init() {
    // The flag is set before the work, so a failure later in init is not retried. context() then
    // throws on each use until dispose or reset clears the flag.
    if (initialised) return;
    initialised = true;
    // The native side builds these classes; they must be known before it is asked.
    GCLocalPlayer::defineScriptClass();
    GCAchievement::defineScriptClass();
    extensionContext = platform::ExtensionContext::createExtensionContext(kExtensionID, kContextType);
    // The listener is a static method, so it needs no instance and updates the static flags
    // directly.
    context().addEventListener(platform::StatusEvent::STATUS,
                               platform::Listener(&GameCenter::handleStatusEvent));
}

bool GameCenter::isSupported() {
    if (!_isSupportedTested) {
        // Marked as tested before the try, so even a failure is cached: later calls return false
        // without asking the native side again.
        _isSupportedTested = true;
        // Start-up asks this first and must go on without the service whatever happens here.
        try {
            init();
            _isSupported = readBoolean(context().call(NativeMethods::isSupported));
        } catch (const std::exception& e) {
            _isSupported = false;
            console(std::string("GameCenter isSupported ERROR: ") + platform::errorMessage(e));
        }
    }
    return _isSupported;
}

void GameCenter::assertIsSupported() {
    if (!isSupported()) throw platform::Error(InternalMessages::notSupportedError, 0);
}

void GameCenter::authenticateLocalPlayer() {
    assertIsSupported();
    // Set before the native call and cleared only by a sign-in status event.
    isAuthenticating = true;
    context().call(NativeMethods::authenticateLocalPlayer);
}

bool GameCenter::isAuthenticated() {
    return _isAuthenticated;
}

void GameCenter::assertIsAuthenticatedTested() {
    assertIsSupported();
    if (!_isAuthenticatedTested) throw platform::Error(InternalMessages::authenticationNotAttempted, 0);
}

void GameCenter::assertIsAuthenticated() {
    assertIsAuthenticatedTested();
    if (!_isAuthenticated) throw platform::Error(InternalMessages::notAuthenticatedError, 0);
}

std::shared_ptr<GCLocalPlayer> GameCenter::localPlayer() {
    // The authentication handler clears _localPlayerTested, so the first read after a successful
    // sign-in asks the native side again. A result that is not a local-player object caches null.
    assertIsAuthenticatedTested();
    if (_isAuthenticated && !_localPlayerTested) {
        _localPlayerTested = true;
        _localPlayer = GCLocalPlayer::fromValue(context().call(NativeMethods::getLocalPlayer));
    }
    return _localPlayer;
}

void GameCenter::reportAchievement(const std::string& category, double value, bool banner) {
    assertIsAuthenticated();
    // With no local player, the report does nothing and raises no error. Its outcome arrives later
    // as the achievementReported or achievementNotReported status.
    if (localPlayer()) context().call(NativeMethods::reportAchievement, category, value, banner);
}

void GameCenter::getAchievements() {
    assertIsAuthenticated();
    // The list itself comes later, with the loadAchievementsComplete status.
    if (localPlayer()) context().call(NativeMethods::getAchievements);
}

std::optional<GCAchievementVector> GameCenter::getStoredAchievements(const std::string& key) {
    // Returns nullopt unless the native result is a list of achievements and nulls.
    return GCAchievement::vectorFromValue(context().call(NativeMethods::getStoredAchievements, key));
}

void GameCenter::dispose() {
    if (extensionContext) {
        extensionContext->dispose();
        extensionContext.reset();
    }
    localPlayerAuthenticated.removeAll();
    localPlayerNotAuthenticated.removeAll();
    achievementsLoadComplete.removeAll();
    achievementsLoadFailed.removeAll();
    localPlayerAchievementReported.removeAll();
    localPlayerAchievementReportFailed.removeAll();
    // Clearing this lets init create a new context. The cached support, sign-in and player state
    // survive; only reset clears them.
    initialised = false;
}

bool GameCenter::isCloudSupported() {
    // Start-up reads this too and must not fail on it.
    try {
        init();
        // Not cached, unlike isSupported: each call asks again. The iCloud methods check only this
        // flag, so they do nothing until a call here has returned true.
        _isCloudSupported = readBoolean(context().call(NativeMethods::isCloudSupported));
    } catch (const std::exception& e) {
        _isCloudSupported = false;
        console(std::string("GameCenter isCloudSupported ERROR: ") + platform::errorMessage(e));
    }
    return _isCloudSupported;
}

void GameCenter::iCloudStore(const std::string& key, const std::string& value) {
    // An empty key or value is skipped without any error.
    if (_isCloudSupported && !key.empty() && !value.empty())
        context().call(NativeMethods::iCloudStore, key, value);
}

std::optional<std::string> GameCenter::iCloudGetValue(const std::string& key) {
    if (!_isCloudSupported || key.empty()) return std::nullopt;
    const Value result = context().call(NativeMethods::iCloudGetValue, key);
    // A result that is not a string reads the same as no value.
    if (!result.isString()) return std::nullopt;
    return result.toString();
}

bool GameCenter::iCloudSync() {
    if (!_isCloudSupported) return false;
    return readBoolean(context().call(NativeMethods::iCloudSync));
}

void GameCenter::handleStatusEvent(platform::Event& event) {
    auto* status = dynamic_cast<platform::StatusEvent*>(&event);
    // Events that are not status events are ignored, and so are levels not matched below (scores,
    // friends, leaderboard, view, photo).
    if (!status) return;
    const std::string& level = status->level();
    if (level == InternalMessages::localPlayerAuthenticated) {
        isAuthenticating = false;
        _isAuthenticated = true;
        _isAuthenticatedTested = true;
        // Clearing this makes the next localPlayer() read fetch the player for this sign-in.
        _localPlayerTested = false;
        localPlayerAuthenticated.dispatch();
    } else if (level == InternalMessages::localPlayerNotAuthenticated) {
        isAuthenticating = false;
        _isAuthenticated = false;
        _isAuthenticatedTested = true;
        _localPlayerTested = false;
        localPlayerNotAuthenticated.dispatch();
    } else if (level == InternalMessages::notAuthenticated) {
        // The call that caused it has long returned; there is no caller to hand an error to.
        console(std::string("GameCenter handleStatusEvent ERROR: ") +
                InternalMessages::notAuthenticatedError);
    } else if (level == InternalMessages::achievementReported) {
        localPlayerAchievementReported.dispatch();
    } else if (level == InternalMessages::achievementNotReported) {
        localPlayerAchievementReportFailed.dispatch();
    } else if (level == InternalMessages::loadAchievementsComplete) {
        // The status code carries the key the list was stored under. If the list does not convert,
        // the failure signal is dispatched instead.
        if (auto list = getStoredAchievements(status->code())) {
            achievementsLoadComplete.dispatch(*list);
        } else {
            achievementsLoadFailed.dispatch();
        }
    } else if (level == InternalMessages::loadAchievementsFailed) {
        achievementsLoadFailed.dispatch();
    }
}

void GameCenter::reset() {
    // dispose runs first and the flags it leaves are cleared after it, so the next isSupported
    // asks the native side again.
    dispose();
    isAuthenticating = false;
    _isSupported = false;
    _isSupportedTested = false;
    _isAuthenticated = false;
    _isAuthenticatedTested = false;
    _localPlayer.reset();
    _localPlayerTested = false;
    _isCloudSupported = false;
}

}  // namespace net::quorseldesign::ANEQuorselIOS
