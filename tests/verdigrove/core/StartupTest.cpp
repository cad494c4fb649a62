/*
 * Launches the document object with a StandInGameService and a StandInCloudStore installed, and
 * checks when the main application object appears. Without sign-in support it is made at once.
 * With a local player it waits for the sign-in outcome, after at most two attempts, and late
 * answers or time-outs must never make a second one. The tests also cover the cloud calls the
 * document forwards and the run from the intro to the menu. Time passes only through the shared
 * player, at 25 ticks per second.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameCenterIosExtension/standin/StandInCloudStore.h"
#include "GameCenterIosExtension/standin/StandInGameService.h"
#include "ShellTestSupport.h"
#include "verdigrove/core/verdigroveIpad.h"

namespace verdigrove::core::testing {
namespace {

using GameCenterIosExtension::SignInStep;

// The document object's start-up: stage, console, sign-in, then the main application object.
class StartupTest : public ShellFixture {
  protected:
    // The service objects are installed after the base set-up, which resets the OS services; the
    // tests rely on the cloud store being unavailable until they enable it.
    void SetUp() override {
        ShellFixture::SetUp();
        auto& services = GameCenterIosExtension::OSServices::instance();
        service = std::make_shared<GameCenterIosExtension::StandInGameService>();
        cloud = std::make_shared<GameCenterIosExtension::StandInCloudStore>();
        services.setGameService(service);
        services.setCloudStore(cloud);
    }

    void TearDown() override {
        // The document is removed from the stage before the base tear-down resets the player.
        if (document) platform::Player::instance().stage().removeChild(document);
        document.reset();
        ShellFixture::TearDown();
        // The services are reset once more so that no installed service outlives the test.
        GameCenterIosExtension::OSServices::instance().reset();
    }

    std::shared_ptr<verdigroveIpad> launch() {
        document = verdigroveIpad::launch();
        return document;
    }

    // The main application objects made so far: each is a child of the document object.
    int applications() const {
        int n = 0;
        // Counts only direct children that are PomelinIOS, so a second start would show up as 2.
        for (const auto& child : document->children())
            n += std::dynamic_pointer_cast<PomelinIOS>(child) != nullptr;
        return n;
    }

    // Rounds to whole ticks at 25 per second, so 1 s is 25 ticks and 31 s is 775.
    static void seconds(double s) { ticks(static_cast<int>(s * 25 + 0.5)); }

    platform::LogCapture log;
    std::shared_ptr<GameCenterIosExtension::StandInGameService> service;
    std::shared_ptr<GameCenterIosExtension::StandInCloudStore> cloud;
    std::shared_ptr<verdigroveIpad> document;
};

TEST_F(StartupTest, WithoutTheGameServiceTheGameStartsAtOnce) {
    platform::Player::instance().stage().setQuality("low");
    launch();
    // Launching raises the stage quality to high.
    EXPECT_EQ(platform::Player::instance().stage().quality(), "high");
    ASSERT_NE(document->pomelin, nullptr);
    EXPECT_EQ(applications(), 1);
    // Sign-in is still requested once and reports that it is unsupported; the cloud store is
    // unavailable, so it is not synchronised.
    EXPECT_EQ(countLine(log, "GameCenter.authenticateLocalPlayer():"), 1u);
    EXPECT_TRUE(log.contains("Game Kit is not supported on this device."));
    EXPECT_EQ(cloud->synchronizeRequests(), 0);
    // The console is made off, then moved into the shell's console container.
    auto console = pellvar::utils::Console::getInstance();
    EXPECT_FALSE(console->enabled());
    EXPECT_FALSE(console->statsEnabled());
    EXPECT_EQ(console->parent(), document->pomelin->consoleContainer);
    EXPECT_EQ(console->textBox()->x(), 500);
    EXPECT_EQ(console->stats()->y(), 720);
    // The shipped start-up has no debug menu.
    EXPECT_EQ(document->pomelin->debugEnabled, 0);
    seconds(1);
    EXPECT_TRUE(document->pomelin->buttons.empty());
    // Forty more seconds cover both sign-in time-outs, and still no second application appears.
    seconds(40);
    EXPECT_EQ(applications(), 1);
}

TEST_F(StartupTest, SignInOutcomes) {
    struct Case {
        const char* name;
        std::vector<std::vector<SignInStep>> plans;  // one per request
        double secondsToStart;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    // Each plan answers one sign-in request; the game makes at most two, so a second failure
    // starts the game without a signed-in player.
    const std::vector<Case> cases = {
        {"signed in at once",
         {{SignInStep::signIn(0.5)}},
         1,
         {"  localPlayerAuthenticated true", "  id: G:9", "  alias: Ona", "!!! iosSyncCloud"},
         {"  localPlayerNotAuthenticated retry:1"}},
        {"fails, then signed in",
         {{SignInStep::fail(0.5)}, {SignInStep::signIn(0.5)}},
         2,
         {"  localPlayerNotAuthenticated retry:1", "  localPlayerAuthenticated true"},
         {"  localPlayerNotAuthenticated retry:2"}},
        {"fails twice",
         {{SignInStep::fail(0.5, "No network")}, {SignInStep::fail(0.5)}},
         2,
         {"  localPlayerNotAuthenticated retry:1", "  localPlayerNotAuthenticated retry:2"},
         {"  localPlayerAuthenticated true"}},
        // The service's own 15 s time-out answers each attempt.
        {"never answers", {{}, {}}, 31, {"  localPlayerNotAuthenticated retry:2"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt for each case so every launch gets fresh services and a fresh
        // log; gtest's own TearDown closes the last case.
        TearDown();
        SetUp();
        log.clear();
        // The local player must exist, with its plans queued, before launch, because the document
        // starts signing in during launch.
        auto player = service->createLocalPlayer();
        player->setIdentity("G:9", "Ona");
        for (const auto& plan : c.plans)
            player->queueSignInPlan(plan);
        launch();
        // Nothing of the game before the sign-in has an outcome.
        EXPECT_EQ(document->pomelin, nullptr);
        EXPECT_EQ(applications(), 0);
        // The case that never answers takes 31 s: two 15 s time-outs, then the start.
        seconds(c.secondsToStart);
        ASSERT_NE(document->pomelin, nullptr);
        EXPECT_EQ(applications(), 1);
        for (const auto& line : c.lines)
            EXPECT_EQ(countLine(log, line), 1u) << line;
        for (const auto& line : c.absent)
            EXPECT_EQ(countLine(log, line), 0u) << line;
        seconds(40);  // late answers and time-outs find no listeners
        EXPECT_EQ(applications(), 1);
        // Whatever the outcome, the application's start-up finishes exactly once.
        EXPECT_EQ(countLine(log, "pomelin begin end"), 1u);
    }
}

TEST_F(StartupTest, TheCloudStoreIsSynchronisedWhenThereIsOne) {
    cloud->setAvailable(true);
    launch();  // no game service: started at once
    // No local player exists, so the game starts at once and the available cloud store is
    // synchronised once.
    EXPECT_EQ(cloud->synchronizeRequests(), 1);

    TearDown();
    // After the rebuild the new cloud store is unavailable again and is not synchronised.
    SetUp();
    launch();
    EXPECT_EQ(cloud->synchronizeRequests(), 0);
}

TEST_F(StartupTest, CloudCallsOfTheDocument) {
    cloud->setAvailable(true);
    launch();
    log.clear();
    // iosSaveCloud takes the data first and the key second.
    document->iosSaveCloud("level 3", "progress");
    EXPECT_EQ(cloud->values().at("progress"), "level 3");
    EXPECT_EQ(document->iosLoadCloud("progress"), "level 3");
    // A missing key returns nullopt.
    EXPECT_EQ(document->iosLoadCloud("nothing"), std::nullopt);
    document->iosSyncCloud();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"!!! iosSaveCloud targetName:progress data:level 3",
                                                     "!!! iosLoadCloud:progress", "!!! iosLoadCloud:nothing",
                                                     "!!! iosSyncCloud", "!!! iosLoadCloud:true"}));
}

TEST_F(StartupTest, TheStartGoesOnToTheMenu) {
    launch();
    auto app = document->pomelin;
    // The intro object exists right after launch and is gone within 7 s, by which time the menu
    // handler has been made in its intro screen.
    ASSERT_NE(app->uvod, nullptr);
    seconds(7);
    EXPECT_EQ(app->uvod, nullptr);
    ASSERT_NE(app->menuHandler, nullptr);
    EXPECT_TRUE(app->menuHandler->isInIntroScreen);
    EXPECT_EQ(countLine(log, "MenuHandler intro screen"), 1u);
}

}  // namespace
}  // namespace verdigrove::core::testing
