/*
 * Records what the game presents instead of showing it, and holds the root view controllers the
 * game asks for, each getter returning whatever a test set last (null until then). One mutex
 * guards the roots and the presentation list, and `presented` returns a copy, so a test can
 * inspect it while presentations go on.
 */
#include "GameCenterIosExtension/standin/StandInViewControllers.h"

#include <utility>

namespace GameCenterIosExtension {

std::shared_ptr<ViewControllerClass> StandInViewControllers::makeBaseClass() {
    auto base = std::make_shared<ViewControllerClass>("UIViewController");
    // Each added method ignores the controller it is called on and always returns the same value.
    base->addMethod(
        "prefersHomeIndicatorAutoHidden", [](ViewController&) { return 1L; }, "B16@0:8");
    base->addMethod(
        "preferredScreenEdgesDeferringSystemGestures", [](ViewController&) { return 0L; }, "Q16@0:8");
    return base;
}

std::shared_ptr<ViewController> StandInViewControllers::keyWindowRootViewController() const {
    std::lock_guard lock(mutex_);
    return keyRoot_;
}

std::shared_ptr<ViewController> StandInViewControllers::delegateWindowRootViewController() const {
    std::lock_guard lock(mutex_);
    return delegateRoot_;
}

void StandInViewControllers::presentViewController(const std::shared_ptr<ViewController>& presenter,
                                                   const std::shared_ptr<ViewController>& viewController,
                                                   bool animated) {
    // A presentation missing either side is dropped, not recorded.
    if (!presenter || !viewController) return;
    std::lock_guard lock(mutex_);
    presented_.push_back(Presentation{presenter, viewController, animated});
}

void StandInViewControllers::setRootViewController(std::shared_ptr<ViewController> root) {
    std::lock_guard lock(mutex_);
    // `root` is copied into the key window's slot before it is moved into the delegate's, so both
    // slots hold the same controller.
    keyRoot_ = root;
    delegateRoot_ = std::move(root);
}

void StandInViewControllers::setKeyWindowRootViewController(std::shared_ptr<ViewController> root) {
    std::lock_guard lock(mutex_);
    keyRoot_ = std::move(root);
}

void StandInViewControllers::setDelegateWindowRootViewController(std::shared_ptr<ViewController> root) {
    std::lock_guard lock(mutex_);
    delegateRoot_ = std::move(root);
}

std::vector<StandInViewControllers::Presentation> StandInViewControllers::presented() const {
    std::lock_guard lock(mutex_);
    return presented_;
}

}  // namespace GameCenterIosExtension
