/*
 * Drives the native GameCenter extension through an extension context set up by ServiceFixture:
 * functions are called by name, and every status event the context receives is recorded in events
 * as its code, a slash and its level. Time moves only when the test calls the fixture's ticks or
 * seconds on the VirtualRunLoop. So answers queued for the main thread, and the 15-second sign-in
 * time-out, arrive only as the test advances. handler() looks up the handler tied to this
 * context's handle. The tests read its sign-in view state, its stored return objects and its
 * behaviour once the context is disposed.
 */
#include <thread>

#include "GameCenterIosExtension/standin/VirtualRunLoop.h"
#include "ServiceFixture.h"

using namespace GameCenterIosExtension;
using platform::Value;

namespace {

// With an empty event code these are the whole event texts of a sign-in result.
const std::string kSignedIn = "/LocalPlayerAuthenticated";
const std::string kNotSignedIn = "/LocalPlayerNotAuthenticated";

class GameCenterHandlerTest : public ServiceFixture {
  protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The fixture's run loop is virtual, so tests can also ask how much work is still pending.
        runLoop = std::dynamic_pointer_cast<VirtualRunLoop>(OSServices::instance().runLoop());
        // The context appends each status event it receives to events.
        context = makeContext(events);
    }
    void TearDown() override {
        // Dropped before the fixture tears down the services it was made from.
        context.reset();
        ServiceFixture::TearDown();
    }

    // Looked up on every call; after the context is disposed the lookup gives null.
    std::shared_ptr<GameCenterHandler> handler() const { return handlerForContext(context->handle()); }

    std::vector<std::string> events;
    std::shared_ptr<platform::ExtensionContext> context;
    std::shared_ptr<VirtualRunLoop> runLoop;
};

TEST_F(GameCenterHandlerTest, SupportNeedsTheServiceAndSystem4Point1) {
    struct Case {
        bool available;
        const char* version;
        bool supported;
    };
    // Versions compare part by part as numbers, not as text: 4.10 is above 4.1, while 4.0.2 and
    // 3.2 are below it; an unavailable service fails at any version.
    const Case cases[] = {{false, "14.0", false}, {true, "4.1", true},    {true, "4.10", true},
                          {true, "12.0", true},   {true, "4.0.2", false}, {true, "3.2", false}};
    for (const auto& c : cases) {
        service->setAvailable(c.available);
        device->setSystemVersion(c.version);
        EXPECT_EQ(context->call("GC_isSupported"), Value(c.supported)) << c.version;
    }
    // Each of the two reasons for no support is logged somewhere across the cases.
    EXPECT_TRUE(log.contains("GKLocalPlayer not found"));
    EXPECT_TRUE(log.contains("osVersionSupported == false"));
    // The last case leaves the extension unsupported, and a call that needs the service then
    // raises ArgumentError out of call.
    EXPECT_THROW(context->call("GC_showStandardAchievements"), platform::ArgumentError);
}

TEST_F(GameCenterHandlerTest, SignInAnswersAtOnceWithoutAPlayerOrWhenSignedIn) {
    // No local player exists, so the answer is queued at once with the reason as its code.
    context->call("GC_authenticateLocalPlayer");
    EXPECT_TRUE(events.empty());  // never inside the call
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{"No local player" + kNotSignedIn}));

    auto player = service->createLocalPlayer();
    player->setAuthenticated(true);
    events.clear();
    context->call("GC_authenticateLocalPlayer");
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{kSignedIn}));
    // An already authenticated player is answered without waiting, so neither a time-out nor an
    // authenticate handler is installed.
    EXPECT_EQ(runLoop->pending(), 0u);  // no time-out
    EXPECT_EQ(player->handlersInstalled(), 0);
}

TEST_F(GameCenterHandlerTest, AServiceThatNeverAnswersTimesOutAfter15Seconds) {
    service->createLocalPlayer();  // an empty sign-in plan: no answer ever
    context->call("GC_authenticateLocalPlayer");
    // While the request waits, the handler asks for a sign-in view to be shown.
    EXPECT_TRUE(handler()->showAuthenticateView());
    // At 40 ms per tick, 374 ticks are 14.96 s, just under the 15 s time-out; two more ticks reach
    // 15.04 s.
    ticks(374);  // 14.96 s
    EXPECT_TRUE(events.empty());
    ticks(2);
    EXPECT_EQ(events, (std::vector<std::string>{kNotSignedIn}));
    // The time-out clears the request for a sign-in view.
    EXPECT_FALSE(handler()->showAuthenticateView());
    EXPECT_TRUE(log.contains("GC:authenticateTimeout: timed out and not authenticated"));
    // The time-out reports once; a further minute brings nothing.
    seconds(60);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GameCenterHandlerTest, TheServiceAnswerAndTheLaterTimeOutBothReport) {
    auto player = service->createLocalPlayer();
    // The service signs in after 2 s; the time-out still fires at 15 s and reports the signed-in
    // state a second time.
    player->setSignInPlan({SignInStep::signIn(2)});
    context->call("GC_authenticateLocalPlayer");
    seconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{kSignedIn}));
    seconds(13);
    EXPECT_EQ(events, (std::vector<std::string>{kSignedIn, kSignedIn}));
    EXPECT_TRUE(log.contains("GC:authenticateTimeout: timed out but authenticated"));
}

TEST_F(GameCenterHandlerTest, AFailureWithAnErrorCarriesItsDescription) {
    auto player = service->createLocalPlayer();
    // Fails at once with an error whose description becomes the event code.
    player->setSignInPlan({SignInStep::fail(0, "The requested operation has been cancelled.")});
    context->call("GC_authenticateLocalPlayer");
    ticks(3);
    EXPECT_EQ(events,
              (std::vector<std::string>{"The requested operation has been cancelled." + kNotSignedIn}));
}

TEST_F(GameCenterHandlerTest, ASignInViewBeforeTheTimeOutIsShownAndAwaited) {
    auto player = service->createLocalPlayer();
    // The view appears at 1 s and the sign-in ends at 21 s, well past the time-out.
    player->setSignInPlan({SignInStep::showView(1), SignInStep::signIn(20)});
    // A presentation needs a root view controller to present from.
    auto root = std::make_shared<ViewController>(StandInViewControllers::makeBaseClass(), "root");
    windows->setRootViewController(root);

    context->call("GC_authenticateLocalPlayer");
    seconds(2);
    ASSERT_EQ(windows->presented().size(), 1u);
    EXPECT_EQ(windows->presented()[0].presenter, root);
    EXPECT_TRUE(windows->presented()[0].animated);
    EXPECT_TRUE(handler()->authenticateViewPresent());
    seconds(14);  // past the time-out, which only logs while the view is up
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.contains(
        "GC:authenticateTimeout: authenticateView is present now - ignore authenticate timeout"));
    // At 21 s the sign-in answer arrives and the view is no longer present.
    seconds(5);
    EXPECT_EQ(events, (std::vector<std::string>{kSignedIn}));
    EXPECT_FALSE(handler()->authenticateViewPresent());
}

TEST_F(GameCenterHandlerTest, ALateSignInViewIsHeldAndAPresentedAgainViewStillTimesOut) {
    auto player = service->createLocalPlayer();
    // The view arrives only at 16 s, after the time-out at 15 s has reported not signed in.
    player->setSignInPlan({SignInStep::showView(16)});
    context->call("GC_authenticateLocalPlayer");
    seconds(15.2);
    EXPECT_EQ(events, (std::vector<std::string>{kNotSignedIn}));
    seconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{kNotSignedIn, kNotSignedIn}));  // the late answer
    // No root view controller is set yet, so the late view is held, not presented.
    EXPECT_TRUE(windows->presented().empty());
    ASSERT_NE(handler()->authenticateView(), nullptr);

    windows->setRootViewController(
        std::make_shared<ViewController>(StandInViewControllers::makeBaseClass(), "r"));
    events.clear();
    context->call("GC_authenticateLocalPlayer");  // shows the held view; no new request
    // Still one handler installed: the second call reuses the earlier request.
    EXPECT_EQ(player->handlersInstalled(), 1);
    ASSERT_EQ(windows->presented().size(), 1u);
    EXPECT_EQ(windows->presented()[0].viewController, handler()->authenticateView());
    // The new call starts its own 15 s time-out: nothing by 14.8 s, not signed in by 15.2 s.
    seconds(14.8);
    EXPECT_TRUE(events.empty());
    // The earlier request's callback never comes again; the start still gets its answer.
    seconds(0.4);
    EXPECT_EQ(events, (std::vector<std::string>{kNotSignedIn}));
}

TEST_F(GameCenterHandlerTest, SignInCallbacksFromAServiceThreadReachTheMainThread) {
    auto player = service->createLocalPlayer();
    context->call("GC_authenticateLocalPlayer");
    // Taken on the test's own thread, which runs the run loop.
    const auto mainThread = std::this_thread::get_id();
    std::thread::id seenOn;
    context->addEventListener(platform::StatusEvent::STATUS,
                              [&seenOn](platform::Event&) { seenOn = std::this_thread::get_id(); });
    // The service thread calls the authenticate handler directly; the result must be queued for
    // the main thread, not dispatched on the service thread.
    std::thread serviceThread([player] {
        player->setAuthenticated(true);
        player->callAuthenticateHandler(nullptr, std::nullopt);
    });
    serviceThread.join();
    // Nothing arrives until the run loop next turns on the main thread.
    EXPECT_TRUE(events.empty());
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{kSignedIn}));
    EXPECT_EQ(seenOn, mainThread);
    EXPECT_TRUE(log.contains("GC:authenticatePlayerHandler: local player authenticated"));
}

TEST_F(GameCenterHandlerTest, EachContextHasItsOwnHandler) {
    auto player = service->createLocalPlayer();
    context->call("GC_authenticateLocalPlayer");
    std::vector<std::string> secondEvents;
    // A second context records into its own list, to show that nothing leaks to it.
    auto second = makeContext(secondEvents);
    ASSERT_NE(handlerForContext(second->handle()), handler());

    // The first context's calls still reach its own handler and its pending sign-in reports to it.
    player->setAuthenticated(true);
    service->setAchievementList(std::vector<Achievement>{{"a", 10, false, true}});
    context->call("GC_getAchievements");
    ticks(2);
    ASSERT_EQ(events.size(), 1u);
    // The event code before the slash is the key under which the loaded list is stored.
    const std::string key = events[0].substr(0, events[0].find('/'));
    EXPECT_EQ(context->call("GC_getStoredAchievements", key).size(), 1u);
    // The pending sign-in of the first context times out now, finding the player authenticated.
    seconds(15);
    EXPECT_EQ(events.back(), kSignedIn);
    EXPECT_TRUE(secondEvents.empty());
}

TEST_F(GameCenterHandlerTest, AFinalizedContextGetsNothingMore) {
    service->createLocalPlayer();
    context->call("GC_authenticateLocalPlayer");
    auto kept = handler();
    // The handle is kept to check that lookups and entry points find nothing after dispose.
    const NXContext handle = context->handle();
    context->dispose();
    EXPECT_EQ(handlerForContext(handle), nullptr);
    // A handler still held elsewhere loses its context on dispose.
    EXPECT_EQ(kept->context(), nullptr);
    seconds(16);  // the time-out still runs and sends nothing
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.contains("GC:authenticateTimeout: timed out and not authenticated"));
    // A native entry point called with the dead handle returns null.
    EXPECT_EQ(GC_isSupported(handle, nullptr, 0, nullptr), nullptr);
}

TEST_F(GameCenterHandlerTest, ArgumentsAreCheckedBeforeTheyAreRead) {
    auto player = service->createLocalPlayer();
    player->setAuthenticated(true);
    // No arguments, a text percent, a number for the banner flag and a number id each return null
    // and report nothing.
    EXPECT_EQ(context->call("GC_reportAchievement"), Value::null());
    EXPECT_EQ(context->call("GC_reportAchievement", "id", "0.5", true), Value::null());
    EXPECT_EQ(context->call("GC_reportAchievement", "id", 0.5, 1), Value::null());
    EXPECT_EQ(context->call("GC_reportAchievement", 7, 0.5, true), Value::null());
    EXPECT_EQ(context->call("GC_getStoredAchievements"), Value::null());
    // A null key is refused like a missing one.
    EXPECT_EQ(context->call("QZ_iCloudGetValue", Value::null()), Value::null());
    // Called straight through its native entry point, the function also returns null without
    // reading the arguments.
    EXPECT_EQ(GC_getStoredAchievements(context->handle(), nullptr, 1, nullptr), nullptr);
    ticks(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(service->reported().empty());
}

TEST_F(GameCenterHandlerTest, ReportingAnAchievement) {
    auto player = service->createLocalPlayer();
    // An unauthenticated report is answered with NotAuthenticated and never reaches the service.
    context->call("GC_reportAchievement", "card.owl", 0.5, true);
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{"/NotAuthenticated"}));
    EXPECT_TRUE(service->reported().empty());

    player->setAuthenticated(true);
    events.clear();
    context->call("GC_reportAchievement", "card.owl", 0.5, true);
    // Set only after the first report, which has already reached the service, so these settings
    // touch only the second report.
    service->setBannerSupported(false);
    service->setReportError("offline");
    context->call("GC_reportAchievement", "card.fox", 1, true);
    ticks(3);
    EXPECT_EQ(events, (std::vector<std::string>{"/AchievementReported", "/AchievementNotReported"}));
    const auto reported = service->reported();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].identifier, "card.owl");
    // The fraction 0.5 is sent as 50 percent, and 1 as 100.
    EXPECT_EQ(reported[0].percentComplete, 50.0);
    EXPECT_TRUE(reported[0].showsCompletionBanner);
    EXPECT_EQ(reported[1].percentComplete, 100.0);
    EXPECT_FALSE(reported[1].showsCompletionBanner);  // not asked where the system has no banner
}

TEST_F(GameCenterHandlerTest, LoadedAchievementsAreHandedOverOnceUnderAKey) {
    auto player = service->createLocalPlayer();
    // An unauthenticated load is answered with NotAuthenticated.
    context->call("GC_getAchievements");
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{"/NotAuthenticated"}));

    player->setAuthenticated(true);
    service->setAchievementList(
        std::vector<Achievement>{{"card.owl", 100, false, true}, {std::nullopt, 25, false, true}});
    events.clear();
    context->call("GC_getAchievements");
    ticks(3);
    ASSERT_EQ(events.size(), 1u);
    const std::string key = events[0].substr(0, events[0].find('/'));
    EXPECT_EQ(events[0], key + "/LoadAchievementsComplete");
    EXPECT_FALSE(key.empty());
    const Value list = context->call("GC_getStoredAchievements", key);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0u]["id"], Value("card.owl"));
    EXPECT_EQ(list[0u]["value"], Value(1.0));
    EXPECT_TRUE(list[1u]["id"].isNull());
    EXPECT_EQ(list[1u]["value"], Value(0.25));
    EXPECT_EQ(context->call("GC_getStoredAchievements", key), Value::null());  // each key serves once
    // getReturnObject is logged with the key on both reads: the served one and the refused one.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "getReturnObject:" + key), 2);

    service->setAchievementList(std::vector<Achievement>{});
    events.clear();
    context->call("GC_getAchievements");
    ticks(3);
    const std::string emptyKey = events.at(0).substr(0, events[0].find('/'));
    // An empty list is stored and served as an empty array, not as null.
    EXPECT_EQ(context->call("GC_getStoredAchievements", emptyKey), Value::array());

    // A missing list and a load error each end in LoadAchievementsFailed, and neither leaves a
    // stored list.
    service->setAchievementList(std::nullopt);
    context->call("GC_getAchievements");
    service->setAchievementList(std::vector<Achievement>{});
    service->setLoadError("offline");
    context->call("GC_getAchievements");
    events.clear();
    ticks(3);
    EXPECT_EQ(events, (std::vector<std::string>{"/LoadAchievementsFailed", "/LoadAchievementsFailed"}));
    EXPECT_EQ(handler()->returnObjectCount(), 0u);
}

TEST_F(GameCenterHandlerTest, CompletionsOnAServiceThreadCrossToTheMainThread) {
    service->createLocalPlayer()->setAuthenticated(true);
    // Held completions wait until runHeldCompletions runs them, here from another thread.
    service->setCompletions(StandInGameService::Completions::Held);
    service->setAchievementList(std::vector<Achievement>{{"card.owl", 40, false, true}});
    context->call("GC_getAchievements");
    context->call("GC_reportAchievement", "card.owl", 0.4, false);
    ticks(3);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(service->heldCompletions(), 2u);

    std::thread serviceThread([this] { service->runHeldCompletions(); });
    serviceThread.join();
    EXPECT_EQ(handler()->returnObjectCount(), 1u);  // stored before its event goes out
    // Both events still wait for the main thread's next turn.
    EXPECT_TRUE(events.empty());
    ticks(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].find("/LoadAchievementsComplete"), std::string::npos);
    EXPECT_EQ(events[1], "/AchievementReported");
}

TEST_F(GameCenterHandlerTest, TheLocalPlayerObject) {
    // Without a player, and then with one not yet signed in, the call returns null and queues
    // NotAuthenticated each time.
    EXPECT_EQ(context->call("GC_getLocalPlayer"), Value::null());
    auto player = service->createLocalPlayer();
    player->setIdentity("G:42", "Čáp 🐦");
    EXPECT_EQ(context->call("GC_getLocalPlayer"), Value::null());
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{"/NotAuthenticated", "/NotAuthenticated"}));

    player->setAuthenticated(true);
    // The object carries the local-player class name, the id and the alias, multi-byte alias
    // included.
    EXPECT_EQ(context->call("GC_getLocalPlayer"),
              Value::object({{platform::NativeValueStore::CLASS_KEY, GameCenterHandler::LOCAL_PLAYER_CLASS},
                             {"id", "G:42"},
                             {"alias", "Čáp 🐦"}}));
    player->setIdentity("G:42", std::nullopt);  // a player without alias cannot be built
    EXPECT_EQ(context->call("GC_getLocalPlayer"), Value::null());
}

TEST_F(GameCenterHandlerTest, TheCloudStore) {
    // While the cloud store is unavailable, support and sync both answer false.
    EXPECT_EQ(context->call("QZ_isCloudSupported"), Value(false));
    EXPECT_EQ(context->call("QZ_iCloudSync"), Value(false));
    cloud->setAvailable(true);
    EXPECT_EQ(context->call("QZ_isCloudSupported"), Value(true));
    // An unknown key reads as null.
    EXPECT_EQ(context->call("QZ_iCloudGetValue", "slot"), Value::null());
    EXPECT_EQ(context->call("QZ_iCloudStore", "slot", "{\"level\":3,\"name\":\"Žofie\"}"), Value(true));
    EXPECT_EQ(context->call("QZ_iCloudStore", "slot", ""),
              Value(true));  // the native side stores empty texts
    // A value that is not text is refused with null and not stored.
    EXPECT_EQ(context->call("QZ_iCloudStore", "other", 5), Value::null());
    // The later empty store replaced the JSON text.
    EXPECT_EQ(context->call("QZ_iCloudGetValue", "slot"), Value(""));
    EXPECT_EQ(cloud->values().count("other"), 0u);
    EXPECT_EQ(context->call("QZ_iCloudSync"), Value(true));
    cloud->setSynchronizeAnswer(false);
    EXPECT_EQ(context->call("QZ_iCloudSync"), Value(false));
    // Only the two syncs made while the store was available reached it; the first sync made no
    // request.
    EXPECT_EQ(cloud->synchronizeRequests(), 2);
}

}  // namespace
