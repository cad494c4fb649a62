/*
 * Tests the script-side GameCenter facade, which works through static methods and signals over one
 * shared extension context, against the ServiceFixture services. The facade makes its context on
 * first use and caches the support answer until reset. It tracks isAuthenticating and the fetched
 * local player, and turns the context's status events into its signals. Errors it raises carry
 * InternalMessages texts with error ID 0, which expectError checks. dispose drops the context and
 * every listener, and the next call that needs the context makes it again.
 */
#include <algorithm>

#include "ServiceFixture.h"
#include "net/quorseldesign/ANEQuorselIOS/InternalMessages.h"
#include "platform/extension/NativeExtensionRegistry.h"

using namespace net::quorseldesign::ANEQuorselIOS;
using GameCenterIosExtension::Achievement;
using GameCenterIosExtension::StandInLocalPlayer;

namespace {

class GameCenterTest : public ServiceFixture {
  protected:
    // Counts exact log lines, to see how often a check ran.
    long count(const std::string& line) const {
        return std::count(log.lines().begin(), log.lines().end(), line);
    }

    // Support needs a local player to exist; this makes one with a fixed id and an alias with
    // diacritics.
    std::shared_ptr<StandInLocalPlayer> supportedWithPlayer() {
        auto player = service->createLocalPlayer();
        player->setIdentity("G:1", "Alžběta");
        return player;
    }

    // Signs in through the facade and delivers the result.
    void signIn(const std::shared_ptr<StandInLocalPlayer>& player) {
        // Set before the request so that the native side answers signed in at once, and one tick
        // delivers the answer.
        player->setAuthenticated(true);
        GameCenter::authenticateLocalPlayer();
        ticks(1);
    }

    // Fails the test if the operation raises nothing; otherwise the platform::Error must carry
    // exactly this message and error ID 0.
    static void expectError(const std::function<void()>& operation, const char* message) {
        try {
            operation();
            ADD_FAILURE() << "no error; expected: " << message;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), message);
            EXPECT_EQ(e.errorID(), 0);
        }
    }
};

// Counts calls of a listener without arguments.
struct Counter : platform::Object {
    int calls = 0;
    void hit() { ++calls; }
    signals::Listener0 listener() { return signals::Listener0::bind(this, &Counter::hit); }
};

TEST_F(GameCenterTest, SupportIsAskedOnceAndCached) {
    EXPECT_EQ(GameCenter::currentContext(), nullptr);
    EXPECT_FALSE(GameCenter::isSupported());
    ASSERT_NE(GameCenter::currentContext(), nullptr);  // the first read made the context
    service->setAvailable(true);
    EXPECT_FALSE(GameCenter::isSupported());  // the first answer stands
    // The log shows that the check ran once across both reads.
    EXPECT_EQ(count("GKLocalPlayer not found") + count("GKLocalPlayer found"), 1);

    // reset drops the cached answer, so the next read asks again.
    GameCenter::reset();
    EXPECT_TRUE(GameCenter::isSupported());
}

TEST_F(GameCenterTest, ChecksBeforeSignIn) {
    // Unsupported: sign-in raises before anything starts, so isAuthenticating stays false.
    expectError([] { GameCenter::authenticateLocalPlayer(); }, InternalMessages::notSupportedError);
    EXPECT_FALSE(GameCenter::isAuthenticating);
    expectError([] { GameCenter::localPlayer(); }, InternalMessages::notSupportedError);

    GameCenter::reset();
    supportedWithPlayer();
    // Supported but no sign-in attempted yet: both the player and the achievement reads raise.
    expectError([] { GameCenter::localPlayer(); }, InternalMessages::authenticationNotAttempted);
    expectError([] { GameCenter::getAchievements(); }, InternalMessages::authenticationNotAttempted);
    GameCenter::authenticateLocalPlayer();
    // The request sets isAuthenticating until a result arrives.
    EXPECT_TRUE(GameCenter::isAuthenticating);
}

TEST_F(GameCenterTest, SignInResultsUpdateTheStateAndDispatch) {
    auto player = supportedWithPlayer();
    auto yes = std::make_shared<Counter>();
    auto no = std::make_shared<Counter>();
    GameCenter::localPlayerAuthenticated.add(yes->listener());
    GameCenter::localPlayerNotAuthenticated.add(no->listener());

    // The sign-in fails at once.
    player->setSignInPlan({GameCenterIosExtension::SignInStep::fail(0)});
    GameCenter::authenticateLocalPlayer();
    ticks(3);
    EXPECT_EQ(no->calls, 1);
    EXPECT_FALSE(GameCenter::isAuthenticated());
    EXPECT_FALSE(GameCenter::isAuthenticating);
    EXPECT_EQ(GameCenter::localPlayer(), nullptr);  // nothing fetched before
    // Reporting needs a signed-in state.
    expectError([] { GameCenter::reportAchievement("card.owl", 1); },
                InternalMessages::notAuthenticatedError);

    signIn(player);
    EXPECT_EQ(yes->calls, 1);
    EXPECT_TRUE(GameCenter::isAuthenticated());
    auto first = GameCenter::localPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, "G:1");
    EXPECT_EQ(first->alias, "Alžběta");
    player->setIdentity("G:1", "Renamed");
    EXPECT_EQ(GameCenter::localPlayer(), first);  // fetched once per sign-in result
    EXPECT_EQ(GameCenter::localPlayer(), first);

    signIn(player);
    // A new sign-in result fetches the player again, with the new alias.
    EXPECT_EQ(GameCenter::localPlayer()->alias, "Renamed");

    // A failed sign-in keeps the player fetched before.
    GameCenter::localPlayerAuthenticated.remove(yes->listener());
    player->setAuthenticated(false);
    GameCenter::authenticateLocalPlayer();
    ticks(3);
    EXPECT_EQ(no->calls, 2);
    EXPECT_EQ(GameCenter::localPlayer()->alias, "Renamed");
}

TEST_F(GameCenterTest, TwoResultsForOneRequestDispatchTwice) {
    auto player = supportedWithPlayer();
    // Fails at 1 s; the 15 s time-out then reports not signed in again.
    player->setSignInPlan({GameCenterIosExtension::SignInStep::fail(1)});
    auto once = std::make_shared<Counter>();
    auto always = std::make_shared<Counter>();
    // The addOnce listener is dropped after the first dispatch, while the add listener stays.
    GameCenter::localPlayerNotAuthenticated.addOnce(once->listener());
    GameCenter::localPlayerNotAuthenticated.add(always->listener());
    GameCenter::authenticateLocalPlayer();
    seconds(16);  // the service's answer, then the time-out's
    EXPECT_EQ(once->calls, 1);
    EXPECT_EQ(always->calls, 2);
}

TEST_F(GameCenterTest, StatusLevelsOutsideTheProtocolChangeNothing) {
    supportedWithPlayer();
    auto any = std::make_shared<Counter>();
    GameCenter::localPlayerAuthenticated.add(any->listener());
    GameCenter::localPlayerNotAuthenticated.add(any->listener());
    GameCenter::achievementsLoadFailed.add(any->listener());
    ASSERT_TRUE(GameCenter::isSupported());
    // ScoreReported, GameCenterViewRemoved, an unknown level and an empty level each leave every
    // signal and the state untouched.
    for (const char* level : {"ScoreReported", "GameCenterViewRemoved", "Whatever", ""}) {
        platform::StatusEvent event(platform::StatusEvent::STATUS, false, false, "", level);
        // Dispatched straight on the shared context.
        GameCenter::currentContext()->dispatchEvent(event);
    }
    EXPECT_EQ(any->calls, 0);
    EXPECT_FALSE(GameCenter::isAuthenticating);
    expectError([] { GameCenter::localPlayer(); }, InternalMessages::authenticationNotAttempted);
}

TEST_F(GameCenterTest, NotAuthenticatedFromTheNativeSideIsLoggedNotRaised) {
    auto player = supportedWithPlayer();
    signIn(player);
    player->setAuthenticated(false);  // signed out behind the game's back
    // The native side returns null and queues NotAuthenticated, which the facade logs on the next
    // tick.
    EXPECT_EQ(GameCenter::localPlayer(), nullptr);
    ticks(1);
    EXPECT_TRUE(log.contains(std::string("GameCenter handleStatusEvent ERROR: ") +
                             InternalMessages::notAuthenticatedError));
    EXPECT_FALSE(log.contains("Uncaught"));
    EXPECT_TRUE(GameCenter::isAuthenticated());  // no state changes
}

TEST_F(GameCenterTest, AchievementsThroughTheFacade) {
    auto player = supportedWithPlayer();
    signIn(player);
    auto reported = std::make_shared<Counter>();
    auto failed = std::make_shared<Counter>();
    GameCenter::localPlayerAchievementReported.add(reported->listener());
    GameCenter::localPlayerAchievementReportFailed.add(failed->listener());
    GameCenter::reportAchievement("card.owl", 0.5);
    service->setReportError("offline");
    // The report error set just before makes this report fail.
    GameCenter::reportAchievement("card.fox", 1, true);
    ticks(3);
    EXPECT_EQ(reported->calls, 1);
    EXPECT_EQ(failed->calls, 1);
    EXPECT_EQ(service->reported().at(0).percentComplete, 50.0);
    EXPECT_FALSE(service->reported().at(0).showsCompletionBanner);  // the banner defaults to false

    std::vector<GCAchievementVector> lists;
    auto loadFailed = std::make_shared<Counter>();
    // The load-complete payload is a GCAchievementVector carried in std::any.
    GameCenter::achievementsLoadComplete.add(signals::Listener1(
        [&lists](const std::any& payload) { lists.push_back(std::any_cast<GCAchievementVector>(payload)); }));
    GameCenter::achievementsLoadFailed.add(loadFailed->listener());
    // Three loads: one achievement, an empty list, and no list at all, which fails.
    service->setAchievementList(std::vector<Achievement>{{"card.owl", 100, false, true}});
    GameCenter::getAchievements();
    service->setAchievementList(std::vector<Achievement>{});
    GameCenter::getAchievements();
    service->setAchievementList(std::nullopt);
    GameCenter::getAchievements();
    ticks(3);
    // Results arrive in request order: the one-achievement list first, then the empty one.
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0]->id, "card.owl");
    EXPECT_EQ(lists[0][0]->value, 1.0);
    EXPECT_TRUE(lists[1].empty());  // an empty list is a list
    EXPECT_EQ(loadFailed->calls, 1);

    // A key that holds no list ends in the load-failed signal.
    platform::StatusEvent stale(platform::StatusEvent::STATUS, false, false, "12345",
                                "LoadAchievementsComplete");
    GameCenter::currentContext()->dispatchEvent(stale);
    EXPECT_EQ(loadFailed->calls, 2);
}

TEST_F(GameCenterTest, TheCloudStoreOnlyAfterItWasFoundAvailable) {
    cloud->setAvailable(true);
    EXPECT_FALSE(GameCenter::iCloudSync());  // not asked yet: no native call
    EXPECT_EQ(cloud->synchronizeRequests(), 0);
    // A store made before support was seen is dropped as well.
    GameCenter::iCloudStore("slotAuto", "data");
    EXPECT_TRUE(cloud->values().empty());

    EXPECT_TRUE(GameCenter::isCloudSupported());
    EXPECT_TRUE(GameCenter::iCloudSync());
    EXPECT_EQ(cloud->synchronizeRequests(), 1);
    GameCenter::iCloudStore("slotAuto", "{\"scene\":\"Čtvrtá\"}");
    // An empty key and an empty value are each dropped by the facade, although the native side
    // stores empty texts.
    GameCenter::iCloudStore("", "x");
    GameCenter::iCloudStore("empty", "");
    EXPECT_EQ(cloud->values(), (std::map<std::string, std::string>{{"slotAuto", "{\"scene\":\"Čtvrtá\"}"}}));
    EXPECT_EQ(GameCenter::iCloudGetValue("slotAuto"), "{\"scene\":\"Čtvrtá\"}");
    EXPECT_EQ(GameCenter::iCloudGetValue("missing"), std::nullopt);
    EXPECT_EQ(GameCenter::iCloudGetValue(""), std::nullopt);

    cloud->setAvailable(false);
    EXPECT_FALSE(GameCenter::isCloudSupported());  // asked again on every read
    EXPECT_FALSE(GameCenter::iCloudSync());
}

TEST_F(GameCenterTest, DisposeAndInitAgain) {
    auto player = supportedWithPlayer();
    auto yes = std::make_shared<Counter>();
    GameCenter::localPlayerAuthenticated.add(yes->listener());
    ASSERT_TRUE(GameCenter::isSupported());
    // dispose drops the context and removes every signal listener.
    GameCenter::dispose();
    EXPECT_EQ(GameCenter::currentContext(), nullptr);
    EXPECT_EQ(GameCenter::localPlayerAuthenticated.numListeners(), 0u);
    EXPECT_THROW(GameCenter::authenticateLocalPlayer(), platform::NullReferenceError);  // no context

    GameCenter::isCloudSupported();  // makes the context again
    // Listeners removed by dispose must be added again.
    GameCenter::localPlayerAuthenticated.add(yes->listener());
    signIn(player);
    EXPECT_EQ(yes->calls, 1);
}

TEST_F(GameCenterTest, AContextThePlatformCannotCreate) {
    // With the extension unregistered, creating the context fails; both support checks log the
    // error and answer false.
    platform::NativeExtensionRegistry::unregisterExtension(GameCenterIosExtension::EXTENSION_ID);
    supportedWithPlayer();
    EXPECT_FALSE(GameCenter::isSupported());
    EXPECT_TRUE(log.contains("GameCenter isSupported ERROR: TypeError: Error #1009"));
    EXPECT_FALSE(GameCenter::isCloudSupported());
    EXPECT_TRUE(log.contains("GameCenter isCloudSupported ERROR:"));
    GameCenterIosExtension::registerExtension();
    EXPECT_FALSE(GameCenter::isCloudSupported());  // creation is not tried again until dispose
    // The failed creation also makes sign-in raise the not-supported error.
    expectError([] { GameCenter::authenticateLocalPlayer(); }, InternalMessages::notSupportedError);
}

}  // namespace
