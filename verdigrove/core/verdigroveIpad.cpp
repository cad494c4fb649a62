/*
 * Drives the start-up of the game's root display object. launch loads the embedded assets, puts
 * the object on the stage and runs construct, which sets the stage quality, switches the debug
 * console off and begins sign-in through GameCenter signals. Each sign-in outcome removes both
 * listeners before it acts. Success syncs the cloud and starts the app. The first failure retries
 * once, and an exception starts the app at once. The cloud save and load methods log, then forward
 * to the GameCenter store.
 */
#include "verdigrove/core/verdigroveIpad.h"

#include <exception>

#include "net/quorseldesign/ANEQuorselIOS/GameCenter.h"
#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/values/Text.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"

namespace verdigrove::core {

namespace {

using net::quorseldesign::ANEQuorselIOS::GameCenter;

void ipadLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

std::shared_ptr<verdigroveIpad> verdigroveIpad::launch() {
    assets::EmbeddedAssets::load();
    auto document = std::make_shared<verdigroveIpad>();
    // construct dereferences the stage, so the object must be on it before construct runs.
    platform::Player::instance().stage().addChild(document);
    document->construct();
    return document;
}

void verdigroveIpad::construct() {
    platform::deref(stageShared(), "stage").setQuality("high");
    auto console = pellvar::utils::Console::getInstance();
    console->setEnabled(false);
    console->setStatsEnabled(false);
    console->setContainer(sharedAs<verdigroveIpad>());
    console->setPosition(500, 0, 500, 700, 0, 720);
    initGC();
}

void verdigroveIpad::initGC() {
    // The sign-in attempt runs whether or not init was called; if it throws, the catch in
    // authenticateLocalPlayer starts the game.
    if (GameCenter::isSupported()) GameCenter::init();
    authenticateLocalPlayer();
}

void verdigroveIpad::authenticateLocalPlayer() {
    try {
        // The counter goes up before each attempt: the first call makes it 1 and the retry makes
        // it 2. localPlayerNotAuthenticated gives up once it exceeds 1, so there are at most two
        // attempts.
        gcConnectRetry += 1;
        ipadLog("GameCenter.authenticateLocalPlayer():");
        GameCenter::localPlayerAuthenticated.add(
            platform::callback(this, &verdigroveIpad::localPlayerAuthenticated));
        GameCenter::localPlayerNotAuthenticated.add(
            platform::callback(this, &verdigroveIpad::localPlayerNotAuthenticated));
        GameCenter::authenticateLocalPlayer();
    } catch (const std::exception& e) {
        // No game service on this device: the game starts without it.
        removeSignInListeners();
        ipadLog(platform::errorMessage(e));
        startAppBase();
    }
}

void verdigroveIpad::removeSignInListeners() {
    GameCenter::localPlayerAuthenticated.remove(
        platform::callback(this, &verdigroveIpad::localPlayerAuthenticated));
    GameCenter::localPlayerNotAuthenticated.remove(
        platform::callback(this, &verdigroveIpad::localPlayerNotAuthenticated));
}

void verdigroveIpad::localPlayerAuthenticated() {
    gcConnectRetry = 0;
    removeSignInListeners();
    ipadLog(platform::cat("  localPlayerAuthenticated ", GameCenter::isAuthenticated()));
    // The cloud sync needs a local player object, but startAppBase runs either way.
    if (auto player = GameCenter::localPlayer()) {
        ipadLog("  id: " + player->id);
        ipadLog("  alias: " + player->alias);
        iosSyncCloud();
    }
    startAppBase();
}

void verdigroveIpad::localPlayerNotAuthenticated() {
    removeSignInListeners();
    ipadLog(platform::cat("  localPlayerNotAuthenticated retry:", gcConnectRetry));
    // After the first failure the counter is 1, so one more attempt is made; after the second it
    // is 2 and the game starts without sign-in.
    if (gcConnectRetry > 1) {
        startAppBase();
    } else {
        authenticateLocalPlayer();
    }
}

void verdigroveIpad::startAppBase() {
    // After a successful sign-in the cloud is synced twice, once in iosSyncCloud and again here.
    if (GameCenter::isCloudSupported()) GameCenter::iCloudSync();
    pomelin = std::make_shared<PomelinIOS>();
    pomelin->debugEnabled = 0;
    addChild(pomelin);
    pomelin->beginRatio();
}

void verdigroveIpad::iosSyncCloud() {
    ipadLog("!!! iosSyncCloud");
    const bool answer = GameCenter::iCloudSync();
    ipadLog(platform::cat("!!! iosLoadCloud:", answer));
}

void verdigroveIpad::iosSaveCloud(const std::string& targetData, const std::string& targetName) {
    ipadLog("!!! iosSaveCloud targetName:" + targetName + " data:" + targetData);
    // The store takes the name first, which is the reverse of this method's argument order.
    GameCenter::iCloudStore(targetName, targetData);
}

std::optional<std::string> verdigroveIpad::iosLoadCloud(const std::string& targetName) {
    ipadLog("!!! iosLoadCloud:" + targetName);
    // The store's optional result is passed back unchanged.
    return GameCenter::iCloudGetValue(targetName);
}

}  // namespace verdigrove::core
