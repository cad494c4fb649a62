#include "ServiceFixture.h"
#include "platform/extension/NativeExtensionRegistry.h"

using namespace net::quorseldesign::ANEQuorselIOS;
using GameCenterIosExtension::SignInStep;
using GameCenterIosExtension::StandInLocalPlayer;

namespace {

// The document class's start-up as it drives the facade: at most two sign-in attempts, then the
// game starts, with or without the service.
class StartUp : public platform::Object {
  public:
    int gcConnectRetry = 0;
    int started = 0;
    int cloudSyncs = 0;
    std::vector<std::string> lines;

    void initGC() {
        // authenticateLocalPlayer is called even when Game Kit is not supported. The Error it then
        // throws is the path by which the game starts without the service.
        if (GameCenter::isSupported()) GameCenter::init();
        authenticateLocalPlayer();
    }

  private:
    signals::Listener0 yes() { return signals::Listener0::bind(this, &StartUp::localPlayerAuthenticated); }
    signals::Listener0 no() { return signals::Listener0::bind(this, &StartUp::localPlayerNotAuthenticated); }

    void authenticateLocalPlayer() {
        // The count goes up before the request, so the first failure sees 1 and the second sees 2.
        ++gcConnectRetry;
        lines.push_back("GameCenter.authenticateLocalPlayer():");
        try {
            GameCenter::localPlayerAuthenticated.add(yes());
            GameCenter::localPlayerNotAuthenticated.add(no());
            GameCenter::authenticateLocalPlayer();
        } catch (const platform::Error& e) {
            // A failed request must not leave listeners behind that could fire into a game that
            // has already started.
            GameCenter::localPlayerAuthenticated.remove(yes());
            GameCenter::localPlayerNotAuthenticated.remove(no());
            lines.push_back(e.message());
            startAppBase();
        }
    }

    void localPlayerAuthenticated() {
        // A success resets the count, which is why retryAfter is 0 in the signed-in cases.
        gcConnectRetry = 0;
        // Both listeners go, because only one of the pair fires for a request.
        GameCenter::localPlayerAuthenticated.remove(yes());
        GameCenter::localPlayerNotAuthenticated.remove(no());
        lines.push_back(std::string("  localPlayerAuthenticated ") +
                        (GameCenter::isAuthenticated() ? "true" : "false"));
        // localPlayer can be null here even after the authenticated signal, as the signed-out test
        // shows. In that case neither the identity lines nor this sync happen.
        if (auto player = GameCenter::localPlayer()) {
            lines.push_back("  id: " + player->id);
            lines.push_back("  alias: " + player->alias);
            GameCenter::iCloudSync();
        }
        startAppBase();
    }

    void localPlayerNotAuthenticated() {
        GameCenter::localPlayerAuthenticated.remove(yes());
        GameCenter::localPlayerNotAuthenticated.remove(no());
        lines.push_back("  localPlayerNotAuthenticated retry:" + std::to_string(gcConnectRetry));
        // Retry 1 asks again and retry 2 gives up and starts, so at most two requests are made.
        if (gcConnectRetry > 1) {
            startAppBase();
        } else {
            authenticateLocalPlayer();
        }
    }

    void startAppBase() {
        // cloudSyncs counts only this sync, not the one made after a successful fetch.
        if (GameCenter::isCloudSupported()) {
            GameCenter::iCloudSync();
            ++cloudSyncs;
        }
        ++started;
    }
};

class StartUpTest : public ServiceFixture {
  protected:
    std::shared_ptr<StartUp> startUp = std::make_shared<StartUp>();

    bool saw(const std::string& line) const {
        return std::find(startUp->lines.begin(), startUp->lines.end(), line) != startUp->lines.end();
    }
};

TEST_F(StartUpTest, WithoutTheServiceTheGameStartsAtOnce) {
    startUp->initGC();
    EXPECT_EQ(startUp->started, 1);
    EXPECT_TRUE(saw("Game Kit is not supported on this device."));
    EXPECT_EQ(startUp->cloudSyncs, 0);
    seconds(40);
    EXPECT_EQ(startUp->started, 1);
}

TEST_F(StartUpTest, SignInOutcomes) {
    struct Case {
        const char* name;
        std::vector<std::vector<SignInStep>> plans;  // one per request
        // Virtual seconds after initGC by which the start must have happened.
        double secondsToStart;
        std::vector<std::string> expectedLines;
        // The expected gcConnectRetry after the start: 0 once signed in, 2 after two failures.
        int retryAfter;
    };
    const std::vector<Case> cases = {
        {"signed in at once",
         {{SignInStep::signIn(0.5)}},
         1,
         {"  localPlayerAuthenticated true", "  id: G:9", "  alias: Ona"},
         0},
        {"fails, then signed in",
         {{SignInStep::fail(0.5)}, {SignInStep::signIn(0.5)}},
         2,
         {"  localPlayerNotAuthenticated retry:1", "  localPlayerAuthenticated true"},
         0},
        {"fails twice",
         {{SignInStep::fail(0.5, "No network")}, {SignInStep::fail(0.5)}},
         2,
         {"  localPlayerNotAuthenticated retry:1", "  localPlayerNotAuthenticated retry:2"},
         2},
        {"never answers", {{}, {}}, 31, {"  localPlayerNotAuthenticated retry:2"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        startUp = std::make_shared<StartUp>();
        auto player = service->createLocalPlayer();
        player->setIdentity("G:9", "Ona");
        // The cloud is available in every case, so startAppBase syncs exactly once.
        cloud->setAvailable(true);
        for (const auto& plan : c.plans)
            player->queueSignInPlan(plan);
        startUp->initGC();
        // Outcomes arrive only as virtual time passes, never during initGC.
        EXPECT_EQ(startUp->started, 0);  // nothing before an outcome
        seconds(c.secondsToStart);
        EXPECT_EQ(startUp->started, 1);
        for (const auto& line : c.expectedLines)
            EXPECT_TRUE(saw(line)) << line;
        EXPECT_EQ(startUp->gcConnectRetry, c.retryAfter);
        EXPECT_EQ(startUp->cloudSyncs, 1);
        seconds(40);  // late answers and time-outs find no listeners
        EXPECT_EQ(startUp->started, 1);
        TearDown();
    }
}

TEST_F(StartUpTest, AHeldSignInViewShownAgainStillEndsTheStart) {
    auto player = service->createLocalPlayer();
    // The first request brings a sign-in view, up past the first time-out, which the player then
    // leaves without signing in; the retry can only show that view again, and the service never
    // answers it.
    player->queueSignInPlan({SignInStep::showView(1), SignInStep::fail(20)});
    windows->setRootViewController(std::make_shared<GameCenterIosExtension::ViewController>(
        GameCenterIosExtension::StandInViewControllers::makeBaseClass(), "root"));
    startUp->initGC();
    seconds(21);
    EXPECT_TRUE(saw("  localPlayerNotAuthenticated retry:1"));
    EXPECT_EQ(windows->presented().size(), 2u);  // shown, then shown again by the retry
    // The retry shows the held view again without installing a second handler on the player.
    EXPECT_EQ(player->handlersInstalled(), 1);
    seconds(13);
    EXPECT_EQ(startUp->started, 0);
    seconds(2);  // the retry's own time-out
    EXPECT_EQ(startUp->started, 1);
    EXPECT_TRUE(saw("  localPlayerNotAuthenticated retry:2"));
}

TEST_F(StartUpTest, AContextThatCannotBeCreated) {
    // With the extension unregistered, context creation fails. isSupported logs its error and
    // reports false, and the Error thrown by the request starts the game.
    platform::NativeExtensionRegistry::unregisterExtension(GameCenterIosExtension::EXTENSION_ID);
    service->createLocalPlayer();
    startUp->initGC();
    EXPECT_EQ(startUp->started, 1);
    EXPECT_TRUE(saw("Game Kit is not supported on this device."));
    EXPECT_TRUE(log.contains("GameCenter isSupported ERROR:"));
}

TEST_F(StartUpTest, APlayerSignedOutBeforeTheFetchDoesNotStopTheStart) {
    auto player = service->createLocalPlayer();
    // The player is already signed in, so the outcome is handled on the next frame.
    player->setAuthenticated(true);
    startUp->initGC();
    player->setAuthenticated(false);  // gone by the time the result is handled
    ticks(1);
    EXPECT_EQ(startUp->started, 1);
    // The id line is missing because localPlayer gave nothing once the player had signed out.
    EXPECT_FALSE(saw("  id: G:1000001"));
    ticks(1);  // the native side's "NotAuthenticated" arrives inside the event delivery
    EXPECT_TRUE(log.contains(
        "GameCenter handleStatusEvent ERROR: The local player is not authenticated on Game Kit."));
    // The late NotAuthenticated is caught and logged by the facade instead of escaping event
    // delivery.
    EXPECT_FALSE(log.contains("Uncaught"));
    EXPECT_EQ(startUp->started, 1);
}

}  // namespace
