#pragma once

#include <memory>

namespace GameCenterIosExtension {

class ViewController;

// The application's windows as far as the extension uses them.
class ViewControllerPort {
  public:
    virtual ~ViewControllerPort() = default;

    // The root view controller of the key window, or none.
    virtual std::shared_ptr<ViewController> keyWindowRootViewController() const = 0;
    // The root view controller of the application delegate's window, or none.
    virtual std::shared_ptr<ViewController> delegateWindowRootViewController() const = 0;
    // Presents `viewController` over `presenter`; nothing happens without a presenter.
    virtual void presentViewController(const std::shared_ptr<ViewController>& presenter,
                                       const std::shared_ptr<ViewController>& viewController,
                                       bool animated) = 0;
};

}  // namespace GameCenterIosExtension
