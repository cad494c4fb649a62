#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameCenterIosExtension/GameCenterExtension.h"
#include "GameCenterIosExtension/GameCenterHandler.h"
#include "GameCenterIosExtension/services/OSServices.h"
#include "GameCenterIosExtension/standin/StandInCloudStore.h"
#include "GameCenterIosExtension/standin/StandInDevice.h"
#include "GameCenterIosExtension/standin/StandInGameService.h"
#include "GameCenterIosExtension/standin/StandInViewControllers.h"
#include "net/quorseldesign/ANEQuorselIOS/GameCenter.h"
#include "platform/core/Log.h"
#include "platform/extension/ExtensionContext.h"
#include "platform/extension/NativeValueStore.h"
#include "platform/extension/StatusEvent.h"
#include "platform/runtime/Player.h"

// A fresh player, fresh stand-ins for every device service, the extension registered and the
// facade back to a fresh run.
class ServiceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Player::reset();
        net::quorseldesign::ANEQuorselIOS::GameCenter::reset();
        auto& services = GameCenterIosExtension::OSServices::instance();
        services.reset();
        service = std::make_shared<GameCenterIosExtension::StandInGameService>();
        cloud = std::make_shared<GameCenterIosExtension::StandInCloudStore>();
        windows = std::make_shared<GameCenterIosExtension::StandInViewControllers>();
        device = std::make_shared<GameCenterIosExtension::StandInDevice>();
        services.setGameService(service);
        services.setCloudStore(cloud);
        services.setViewControllers(windows);
        services.setDevice(device);
        // Registration is what lets createExtensionContext find EXTENSION_ID; a start-up test
        // unregisters it to make context creation fail.
        GameCenterIosExtension::registerExtension();
        net::quorseldesign::ANEQuorselIOS::GCLocalPlayer::defineScriptClass();
        net::quorseldesign::ANEQuorselIOS::GCAchievement::defineScriptClass();
    }

    void TearDown() override {
        net::quorseldesign::ANEQuorselIOS::GameCenter::reset();
        GameCenterIosExtension::OSServices::instance().reset();
    }

    // Runs n frames on the player, which moves virtual time on by n frame periods.
    static void ticks(int n) { platform::Player::instance().run(static_cast<uint64_t>(n)); }
    // Runs the frames that `seconds` of virtual time take at the player's frame rate.
    static void seconds(double s) {
        // Rounds to the nearest frame. At 24 frames per second, seconds(0.5) runs lround(12.0) =
        // 12 frames and seconds(0.01) runs none.
        ticks(static_cast<int>(std::lround(s * platform::Player::instance().frameRate())));
    }

    // A context of the extension whose status events are recorded as "code/level".
    std::shared_ptr<platform::ExtensionContext> makeContext(std::vector<std::string>& events) {
        auto context = platform::ExtensionContext::createExtensionContext(
            GameCenterIosExtension::EXTENSION_ID, GameCenterIosExtension::CONTEXT_TYPE);
        // A failed creation is recorded as a test failure, but nullptr is still returned, so
        // callers must check it.
        EXPECT_NE(context, nullptr);
        if (context) {
            // The listener captures events by reference, so the vector must outlive the context.
            context->addEventListener(platform::StatusEvent::STATUS, [&events](platform::Event& e) {
                // Only STATUS events are listened for, which is why the event is cast to
                // StatusEvent.
                auto& status = dynamic_cast<platform::StatusEvent&>(e);
                events.push_back(status.code() + "/" + status.level());
            });
        }
        return context;
    }

    // Lines logged during the test are read back from here by the hook and start-up tests.
    platform::LogCapture log;
    std::shared_ptr<GameCenterIosExtension::StandInGameService> service;
    std::shared_ptr<GameCenterIosExtension::StandInCloudStore> cloud;
    std::shared_ptr<GameCenterIosExtension::StandInViewControllers> windows;
    std::shared_ptr<GameCenterIosExtension::StandInDevice> device;
};
