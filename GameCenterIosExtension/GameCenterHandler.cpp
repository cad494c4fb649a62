/*
 * Carries out the extension's native calls for one context against the device services reached
 * through OSServices. Calls that finish at once return a script value, while sign-in, achievement
 * reporting and loading return null and report later by status event through sendEvent, which
 * drops events once the context is detached. Sign-in is driven by three fields shared by
 * authenticateLocalPlayer, authenticatePlayerHandler and authenticateTimeout:
 * showAuthenticateView_ (a request is waiting), authenticateViewPresent_ (a sign-in view is on
 * screen) and authenticateView_ (the last view the service gave); the service answer and the
 * time-out each read what the other has set. Loaded achievement lists cross to the script side in
 * two steps: an event carries a key, and getStoredAchievements redeems it once.
 */
#include "GameCenterIosExtension/GameCenterHandler.h"

#include <cctype>
#include <utility>

#include "GameCenterIosExtension/HookViewController.h"
#include "GameCenterIosExtension/services/OSServices.h"

namespace GameCenterIosExtension {

namespace {

const uint8_t* handlerU8(const char* text) {
    return reinterpret_cast<const uint8_t*>(text);
}

void log(const std::string& line) {
    NXLog(handlerU8(line.c_str()));
}

// Orders two version texts with runs of digits compared as numbers ("4.10" after "4.9").
int compareNumeric(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Where both sides start a digit run the whole runs are compared as numbers; anywhere else
        // single characters are compared by code.
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            std::string na = a.substr(i, ei - i);
            std::string nb = b.substr(j, ej - j);
            // Leading zeros are stripped, so "007" equals "7"; an all-zero run has no non-zero
            // digit, find_first_not_of gives npos, min caps it at the size and the run becomes
            // empty, so "0" equals "00".
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            // Without leading zeros the longer run is the larger number, and equal lengths compare
            // digit by digit; "10" against "9" answers 1 by length alone, and no run is ever
            // converted to an integer that could overflow.
            if (na.size() != nb.size()) return na.size() < nb.size() ? -1 : 1;
            if (int c = na.compare(nb); c != 0) return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
            ++i;
            ++j;
        }
    }
    // When one text runs out first, the longer is later: "4.1.2" after "4.1".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

std::shared_ptr<LocalPlayer> currentLocalPlayer() {
    // Null when the platform has no game service, which callers treat like a missing player.
    auto service = OSServices::instance().gameService();
    return service ? service->localPlayer() : nullptr;
}

}  // namespace

std::shared_ptr<GameCenterHandler> GameCenterHandler::initWithContext(NXContext context) {
    // The Key parameter is private, so handlers are only made here and always live in a
    // shared_ptr, which the shared_from_this calls in the asynchronous methods need.
    auto handler = std::make_shared<GameCenterHandler>(Key{}, context);
    HookViewController::doHooks();
    return handler;
}

GameCenterHandler::GameCenterHandler(Key, NXContext context) : context_(context) {}

NXContext GameCenterHandler::context() const {
    std::lock_guard lock(mutex_);
    return context_;
}

void GameCenterHandler::setContext(NXContext context) {
    std::lock_guard lock(mutex_);
    context_ = context;
}

// Returned by value so callers convert without holding the lock; the converter is stateless, so
// the copy behaves the same.
GC_TypeConversion GameCenterHandler::converter() const {
    std::lock_guard lock(mutex_);
    return converter_;
}

std::shared_ptr<ViewController> GameCenterHandler::authenticateView() const {
    std::lock_guard lock(mutex_);
    return authenticateView_;
}

void GameCenterHandler::setAuthenticateView(std::shared_ptr<ViewController> view) {
    std::lock_guard lock(mutex_);
    authenticateView_ = std::move(view);
}

bool GameCenterHandler::showAuthenticateView() const {
    std::lock_guard lock(mutex_);
    return showAuthenticateView_;
}

void GameCenterHandler::setShowAuthenticateView(bool show) {
    std::lock_guard lock(mutex_);
    showAuthenticateView_ = show;
}

bool GameCenterHandler::authenticateViewPresent() const {
    std::lock_guard lock(mutex_);
    return authenticateViewPresent_;
}

void GameCenterHandler::setAuthenticateViewPresent(bool present) {
    std::lock_guard lock(mutex_);
    authenticateViewPresent_ = present;
}

std::map<std::string, std::string> GameCenterHandler::playerPhotos() const {
    std::lock_guard lock(mutex_);
    return playerPhotos_;
}

std::string GameCenterHandler::storeReturnObject(AchievementList list) {
    std::lock_guard lock(mutex_);
    std::string key;
    do {
        // Keys are the decimal text of the generator's low 31 bits, 0 to 2147483647; a key already
        // waiting is drawn again, so two waiting lists never share one.
        key = std::to_string(static_cast<long>(keys_() & 0x7FFFFFFFu));
    } while (returnObjects_.count(key));
    returnObjects_.emplace(key, std::move(list));
    return key;
}

std::optional<GameCenterHandler::AchievementList> GameCenterHandler::getReturnObject(const std::string& key) {
    // Logged before the lock is taken, keeping the log call outside it.
    log("getReturnObject:" + key);
    std::lock_guard lock(mutex_);
    auto it = returnObjects_.find(key);
    if (it == returnObjects_.end()) return std::nullopt;
    // The entry is moved out and erased, so a key redeems its list once and a second request gets
    // nothing.
    AchievementList list = std::move(it->second);
    returnObjects_.erase(it);
    return list;
}

std::size_t GameCenterHandler::returnObjectCount() const {
    std::lock_guard lock(mutex_);
    return returnObjects_.size();
}

NXObject GameCenterHandler::boolean(bool value) {
    NXObject object = nullptr;
    // Null when the interface cannot make the value.
    return NXNewObjectFromBool(value ? 1 : 0, &object) == NX_OK ? object : nullptr;
}

void GameCenterHandler::sendEvent(const std::string& code, const std::string& level) const {
    // The context is read under the lock but the event is queued after it is released; an empty
    // context means the handler was finalized, and the event is dropped.
    const NXContext context = this->context();
    if (!context) return;
    NXDispatchStatusEventAsync(context, handlerU8(code.c_str()), handlerU8(level.c_str()));
}

void GameCenterHandler::presentAuthenticateView(const std::shared_ptr<ViewController>& view) const {
    // Presents animated over the root view controller of the delegate's window; with no
    // view-controller service nothing is shown.
    auto windows = OSServices::instance().viewControllers();
    if (windows) windows->presentViewController(windows->delegateWindowRootViewController(), view, true);
}

void GameCenterHandler::scheduleAuthenticateTimeout(const std::shared_ptr<LocalPlayer>& player) {
    auto runLoop = OSServices::instance().runLoop();
    if (!runLoop) return;
    // The delayed call holds the handler and the player by shared pointer, so both live until it
    // fires, even past context finalization, when sendEvent then sends nothing.
    auto self = shared_from_this();
    runLoop->performAfterDelay(kAuthenticateTimeout, [self, player] { self->authenticateTimeout(player); });
}

NXObject GameCenterHandler::isSupported() {
    auto& services = OSServices::instance();
    auto service = services.gameService();
    // Support needs both a game service that reports itself available and a system version of at
    // least 4.1.
    const bool found = service && service->isAvailable();
    log(found ? "GKLocalPlayer found" : "GKLocalPlayer not found");
    auto device = services.device();
    // "17.2" passes, "4.0" fails on "0" against "1", and "4.1.3" passes as longer than "4.1"; a
    // missing device service counts as unsupported.
    const bool osVersionSupported = device && compareNumeric(device->systemVersion(), "4.1") >= 0;
    log(osVersionSupported ? "osVersionSupported == true" : "osVersionSupported == false");
    return boolean(found && osVersionSupported);
}

NXObject GameCenterHandler::authenticateLocalPlayer() {
    log("GC:authenticateLocalPlayer: start");
    auto player = currentLocalPlayer();
    // Every path of this call reports by status event and returns null.
    if (!player) {
        log("GC:authenticateLocalPlayer: no local player");
        sendEvent("No local player", LOCAL_PLAYER_NOT_AUTHENTICATED);
        return nullptr;
    }
    log("GC:authenticateLocalPlayer: have local player");
    // Already signed in: the answer goes out at once and no time-out is started.
    if (player->isAuthenticated()) {
        log("GC:authenticateLocalPlayer: local player authenticated");
        sendEvent("", LOCAL_PLAYER_AUTHENTICATED);
        return nullptr;
    }
    std::shared_ptr<ViewController> held = authenticateView();
    // A view kept from an earlier service answer is shown again instead of installing a new
    // sign-in handler.
    if (held) {
        log("GC:authenticateLocalPlayer: present authenticateView");
        presentAuthenticateView(held);
        // A view shown again brings no answer of its own; without a time-out of its own a player
        // who never finishes it would hold up the start for good.
        {
            // Marked waiting but not present, so the time-out armed below reports the outcome when
            // it fires.
            std::lock_guard lock(mutex_);
            showAuthenticateView_ = true;
            authenticateViewPresent_ = false;
        }
        scheduleAuthenticateTimeout(player);
        return nullptr;
    }
    log("GC:authenticateLocalPlayer: initiate authentication and timeout");
    // Set before the handler is installed, so an answer that comes at once finds a request waiting
    // and presents its view.
    setShowAuthenticateView(true);
    // The player keeps the handler; the handler must not keep the player in turn.
    std::weak_ptr<LocalPlayer> weakPlayer = player;
    auto self = shared_from_this();
    // The closure holds the handler strongly, so the handler lives as long as the player keeps the
    // closure; a player gone by answer time reaches authenticatePlayerHandler as null and counts
    // as not signed in.
    player->setAuthenticateHandler([self, weakPlayer](std::shared_ptr<ViewController> viewController,
                                                      std::optional<ServiceError> error) {
        self->authenticatePlayerHandler(weakPlayer.lock(), std::move(viewController), std::move(error));
    });
    // The time-out runs alongside the service answer, and both may send an event.
    scheduleAuthenticateTimeout(player);
    return nullptr;
}

void GameCenterHandler::authenticatePlayerHandler(const std::shared_ptr<LocalPlayer>& player,
                                                  std::shared_ptr<ViewController> viewController,
                                                  std::optional<ServiceError> error) {
    log("GC:authenticatePlayerHandler: start");
    // The flags are read and reset in one locked step; the view is presented and events sent only
    // after the lock is released.
    bool present = false;
    {
        std::lock_guard lock(mutex_);
        // False once the time-out has fired, so a view that arrives late is kept but not shown.
        const bool wasWaiting = showAuthenticateView_;
        showAuthenticateView_ = false;
        authenticateViewPresent_ = false;
        if (viewController) {
            // Any view the service gives is kept for the next authenticateLocalPlayer, even when
            // it is also presented now.
            authenticateView_ = viewController;
            if (wasWaiting) {
                authenticateViewPresent_ = true;
                present = true;
            }
        }
    }
    if (viewController) {
        log("GC:authenticatePlayerHandler: viewController != nil");
        if (present) {
            log("GC:authenticatePlayerHandler: present authenticateView");
            presentAuthenticateView(viewController);
            // No event is sent here, and the time-out, finding the view present, sends none
            // either.
            return;
        }
        // The time-out has answered already: the view waits for the next request.
    }
    // Signed in wins over an error, and an error's description becomes the event code.
    if (player && player->isAuthenticated()) {
        log("GC:authenticatePlayerHandler: local player authenticated");
        sendEvent("", LOCAL_PLAYER_AUTHENTICATED);
    } else if (error) {
        log("GC:authenticatePlayerHandler failed with error: " + error->localizedDescription);
        sendEvent(error->localizedDescription, LOCAL_PLAYER_NOT_AUTHENTICATED);
    } else {
        log("GC:authenticatePlayerHandler failed without error");
        sendEvent("", LOCAL_PLAYER_NOT_AUTHENTICATED);
    }
}

void GameCenterHandler::authenticateTimeout(const std::shared_ptr<LocalPlayer>& player) {
    bool viewPresent = false;
    {
        std::lock_guard lock(mutex_);
        // Reading the flag and, with no view up, clearing the waiting flag happen in one locked
        // step, so a view arriving after this is stored rather than shown.
        viewPresent = authenticateViewPresent_;
        if (!viewPresent) showAuthenticateView_ = false;
    }
    if (viewPresent) {
        log("GC:authenticateTimeout: authenticateView is present now - ignore authenticate timeout");
        return;
    }
    // The player may be signed in without the service answer having arrived, so the time-out
    // checks the state itself.
    if (player && player->isAuthenticated()) {
        log("GC:authenticateTimeout: timed out but authenticated");
        sendEvent("", LOCAL_PLAYER_AUTHENTICATED);
    } else {
        log("GC:authenticateTimeout: timed out and not authenticated");
        sendEvent("", LOCAL_PLAYER_NOT_AUTHENTICATED);
    }
}

NXObject GameCenterHandler::getLocalPlayer() {
    auto player = currentLocalPlayer();
    // A missing or signed-out player gets the NotAuthenticated level, not the sign-in levels.
    if (!player || !player->isAuthenticated()) {
        sendEvent("", NOT_AUTHENTICATED);
        return nullptr;
    }
    NXObject object = nullptr;
    // Any failure while building answers null with no event; an absent id or alias makes
    // setObjectPropertyToString fail, so unlike getPlayerAsObject both must be present.
    if (NXNewObject(handlerU8(LOCAL_PLAYER_CLASS), 0, nullptr, &object, nullptr) != NX_OK) return nullptr;
    const GC_TypeConversion convert = converter();
    if (convert.setObjectPropertyToString(object, "id", player->playerID()) != NX_OK) return nullptr;
    if (convert.setObjectPropertyToString(object, "alias", player->alias()) != NX_OK) return nullptr;
    return object;
}

NXObject GameCenterHandler::reportAchievement(NXObject identifier, NXObject value, NXObject banner) {
    const GC_TypeConversion convert = converter();
    std::string category;
    double fraction = 0;
    uint32_t showBanner = 0;
    // All three arguments are read before any service is touched, so a bad argument answers null
    // without an event.
    if (convert.getObjectAsString(identifier, category) != NX_OK) return nullptr;
    if (NXGetObjectAsDouble(value, &fraction) != NX_OK) return nullptr;
    if (NXGetObjectAsBool(banner, &showBanner) != NX_OK) return nullptr;

    auto service = OSServices::instance().gameService();
    auto player = service ? service->localPlayer() : nullptr;
    if (!player || !player->isAuthenticated()) {
        sendEvent("", NOT_AUTHENTICATED);
        return nullptr;
    }
    std::optional<Achievement> achievement = service->newAchievement(category);
    // Without an achievement from the service nothing is reported and no event is sent.
    if (!achievement) return nullptr;
    // The script passes a fraction and the service takes percent, so 0.25 becomes 25.
    achievement->percentComplete = fraction * 100.0;
    // The banner flag is set only on achievements that take it; elsewhere the argument is ignored.
    if (achievement->respondsToShowsCompletionBanner) achievement->showsCompletionBanner = showBanner != 0;
    auto self = shared_from_this();
    // The closure keeps the handler alive until the service answers; the event level alone carries
    // the outcome, with an empty code.
    service->reportAchievements({*achievement}, [self](std::optional<ServiceError> error) {
        self->sendEvent("", error ? ACHIEVEMENT_NOT_REPORTED : ACHIEVEMENT_REPORTED);
    });
    return nullptr;
}

NXObject GameCenterHandler::getAchievements() {
    auto service = OSServices::instance().gameService();
    auto player = service ? service->localPlayer() : nullptr;
    if (!player || !player->isAuthenticated()) {
        sendEvent("", NOT_AUTHENTICATED);
        return nullptr;
    }
    auto self = shared_from_this();
    service->loadAchievements(
        [self](std::optional<std::vector<Achievement>> achievements, std::optional<ServiceError> error) {
            // A missing list counts as failure even when no error is given.
            if (!achievements || error) {
                self->sendEvent("", LOAD_ACHIEVEMENTS_FAILED);
                return;
            }
            // Stored before the event that carries its key goes out.
            const std::string key = self->storeReturnObject(std::move(*achievements));
            self->sendEvent(key, LOAD_ACHIEVEMENTS_COMPLETE);
        });
    return nullptr;
}

NXObject GameCenterHandler::getStoredAchievements(NXObject key) {
    const GC_TypeConversion convert = converter();
    std::string keyText;
    if (convert.getObjectAsString(key, keyText) != NX_OK) return nullptr;
    // Redeeming removes the list, so the same key asked again answers null.
    std::optional<AchievementList> list = getReturnObject(keyText);
    if (!list) return nullptr;

    NXObject vector = nullptr;
    if (NXNewObject(handlerU8(ACHIEVEMENT_VECTOR_CLASS), 0, nullptr, &vector, nullptr) != NX_OK)
        return nullptr;
    if (NXSetArrayLength(vector, static_cast<uint32_t>(list->size())) != NX_OK) return nullptr;
    // An entry that cannot be built is skipped; the vector keeps its length, its last places null.
    uint32_t n = 0;
    for (const auto& achievement : *list) {
        NXObject object = nullptr;
        // n advances only when an entry is placed, so the built achievements stay together from
        // index 0.
        if (convert.getAchievementAsObject(&achievement, object) != NX_OK) continue;
        if (NXSetArrayElementAt(vector, n, object) == NX_OK) ++n;
    }
    return vector;
}

NXObject GameCenterHandler::isCloudSupported() {
    auto store = OSServices::instance().cloudStore();
    return boolean(store && store->isAvailable());
}

NXObject GameCenterHandler::iCloudStore(NXObject key, NXObject value) {
    const GC_TypeConversion convert = converter();
    std::string keyText;
    std::string valueText;
    // Both texts must be read before anything is stored.
    if (convert.getObjectAsString(key, keyText) != NX_OK ||
        convert.getObjectAsString(value, valueText) != NX_OK)
        return nullptr;
    if (auto store = OSServices::instance().cloudStore()) store->setString(keyText, valueText);
    return boolean(true);
}

NXObject GameCenterHandler::iCloudGetValue(NXObject key) {
    const GC_TypeConversion convert = converter();
    std::string keyText;
    if (convert.getObjectAsString(key, keyText) != NX_OK) return nullptr;
    auto store = OSServices::instance().cloudStore();
    NXObject object = nullptr;
    // A missing store and a missing key both become nullopt, which getStringAsObject refuses, so
    // the script gets null.
    if (convert.getStringAsObject(store ? store->stringForKey(keyText) : std::nullopt, object) != NX_OK)
        return nullptr;
    return object;
}

NXObject GameCenterHandler::iCloudSync() {
    auto store = OSServices::instance().cloudStore();
    // True only when a store exists and its synchronize call reports success.
    return boolean(store && store->synchronize());
}

}  // namespace GameCenterIosExtension
