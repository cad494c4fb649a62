#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "GameCenterIosExtension/services/ViewController.h"
#include "GameCenterIosExtension/services/ViewControllerPort.h"

namespace GameCenterIosExtension {

// The application's windows without a screen: no root view controllers unless a test sets them;
// presentations are recorded.
class StandInViewControllers : public ViewControllerPort {
  public:
    struct Presentation {
        std::shared_ptr<ViewController> presenter;
        std::shared_ptr<ViewController> viewController;
        bool animated;
    };

    // A fresh base class of view controllers with the system's own answers: the home indicator
    // may hide itself (true) and no edge defers the system gestures (0).
    static std::shared_ptr<ViewControllerClass> makeBaseClass();

    std::shared_ptr<ViewController> keyWindowRootViewController() const override;
    std::shared_ptr<ViewController> delegateWindowRootViewController() const override;
    void presentViewController(const std::shared_ptr<ViewController>& presenter,
                               const std::shared_ptr<ViewController>& viewController, bool animated) override;

    // Sets the root view controller of the key window and of the delegate's window (the same
    // window on a phone).
    void setRootViewController(std::shared_ptr<ViewController> root);
    void setKeyWindowRootViewController(std::shared_ptr<ViewController> root);
    void setDelegateWindowRootViewController(std::shared_ptr<ViewController> root);
    std::vector<Presentation> presented() const;

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<ViewController> keyRoot_;
    std::shared_ptr<ViewController> delegateRoot_;
    std::vector<Presentation> presented_;
};

}  // namespace GameCenterIosExtension
