#pragma once

#include <memory>
#include <mutex>

#include "GameCenterIosExtension/services/CloudStorePort.h"
#include "GameCenterIosExtension/services/DevicePort.h"
#include "GameCenterIosExtension/services/GameServicePort.h"
#include "GameCenterIosExtension/services/RunLoopPort.h"
#include "GameCenterIosExtension/services/ViewControllerPort.h"

namespace GameCenterIosExtension {

// The device services the extension's native side talks to. Each starts as its local stand-in, so
// a build without them runs as a device without the game service and without a cloud store; a
// port to real services, or a test, installs its own.
class OSServices {
  public:
    static OSServices& instance();

    std::shared_ptr<GameServicePort> gameService() const;
    std::shared_ptr<CloudStorePort> cloudStore() const;
    std::shared_ptr<ViewControllerPort> viewControllers() const;
    std::shared_ptr<DevicePort> device() const;
    std::shared_ptr<RunLoopPort> runLoop() const;

    void setGameService(std::shared_ptr<GameServicePort> service);
    void setCloudStore(std::shared_ptr<CloudStorePort> store);
    void setViewControllers(std::shared_ptr<ViewControllerPort> viewControllers);
    void setDevice(std::shared_ptr<DevicePort> device);
    void setRunLoop(std::shared_ptr<RunLoopPort> runLoop);

    // Fresh stand-ins for every service.
    void reset();

  private:
    OSServices();

    mutable std::mutex mutex_;
    std::shared_ptr<GameServicePort> gameService_;
    std::shared_ptr<CloudStorePort> cloudStore_;
    std::shared_ptr<ViewControllerPort> viewControllers_;
    std::shared_ptr<DevicePort> device_;
    std::shared_ptr<RunLoopPort> runLoop_;
};

}  // namespace GameCenterIosExtension
