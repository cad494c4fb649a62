/*
 * Holds the one shared set of device services, each behind a shared pointer guarded by a mutex.
 * Getters hand out a copy of the pointer, so a caller keeps its service alive and usable even if a
 * setter or reset replaces it in the meantime. The constructor fills every slot through reset, and
 * the setters then swap in other implementations one at a time.
 */
#include "GameCenterIosExtension/services/OSServices.h"

#include <utility>

#include "GameCenterIosExtension/standin/StandInCloudStore.h"
#include "GameCenterIosExtension/standin/StandInDevice.h"
#include "GameCenterIosExtension/standin/StandInGameService.h"
#include "GameCenterIosExtension/standin/StandInViewControllers.h"
#include "GameCenterIosExtension/standin/VirtualRunLoop.h"

namespace GameCenterIosExtension {

OSServices& OSServices::instance() {
    // Never destroyed: service threads may still answer while the program's statics go away.
    static OSServices* services = new OSServices;
    return *services;
}

OSServices::OSServices() {
    reset();
}

void OSServices::reset() {
    // The new services are built before the lock is taken, so the lock is held only while the five
    // pointers are swapped. The old services live on for as long as any caller still holds them.
    auto gameService = std::make_shared<StandInGameService>();
    auto cloudStore = std::make_shared<StandInCloudStore>();
    auto viewControllers = std::make_shared<StandInViewControllers>();
    auto device = std::make_shared<StandInDevice>();
    auto runLoop = std::make_shared<VirtualRunLoop>();
    std::lock_guard lock(mutex_);
    gameService_ = std::move(gameService);
    cloudStore_ = std::move(cloudStore);
    viewControllers_ = std::move(viewControllers);
    device_ = std::move(device);
    runLoop_ = std::move(runLoop);
}

std::shared_ptr<GameServicePort> OSServices::gameService() const {
    std::lock_guard lock(mutex_);
    return gameService_;
}

std::shared_ptr<CloudStorePort> OSServices::cloudStore() const {
    std::lock_guard lock(mutex_);
    return cloudStore_;
}

std::shared_ptr<ViewControllerPort> OSServices::viewControllers() const {
    std::lock_guard lock(mutex_);
    return viewControllers_;
}

std::shared_ptr<DevicePort> OSServices::device() const {
    std::lock_guard lock(mutex_);
    return device_;
}

std::shared_ptr<RunLoopPort> OSServices::runLoop() const {
    std::lock_guard lock(mutex_);
    return runLoop_;
}

// A null pointer is stored as given. The matching getter then answers none, which callers such as
// HookViewController::doHooks check for.
void OSServices::setGameService(std::shared_ptr<GameServicePort> service) {
    std::lock_guard lock(mutex_);
    gameService_ = std::move(service);
}

void OSServices::setCloudStore(std::shared_ptr<CloudStorePort> store) {
    std::lock_guard lock(mutex_);
    cloudStore_ = std::move(store);
}

void OSServices::setViewControllers(std::shared_ptr<ViewControllerPort> viewControllers) {
    std::lock_guard lock(mutex_);
    viewControllers_ = std::move(viewControllers);
}

void OSServices::setDevice(std::shared_ptr<DevicePort> device) {
    std::lock_guard lock(mutex_);
    device_ = std::move(device);
}

void OSServices::setRunLoop(std::shared_ptr<RunLoopPort> runLoop) {
    std::lock_guard lock(mutex_);
    runLoop_ = std::move(runLoop);
}

}  // namespace GameCenterIosExtension
