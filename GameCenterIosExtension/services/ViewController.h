#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "GameCenterIosExtension/services/ViewControllerClass.h"

namespace GameCenterIosExtension {

// A view controller of the application: an instance of a ViewControllerClass.
class ViewController : public std::enable_shared_from_this<ViewController> {
  public:
    ViewController(std::shared_ptr<ViewControllerClass> objectClass, std::string name);

    const std::shared_ptr<ViewControllerClass>& objectClass() const { return class_; }
    const std::string& name() const { return name_; }
    // "<ClassName: name>", as log lines show an object.
    std::string description() const;

    // Runs the class's method of that name; platform::Error when the class has none.
    long send(const std::string& selector);

    // What the system asks.
    bool prefersHomeIndicatorAutoHidden() { return send("prefersHomeIndicatorAutoHidden") != 0; }
    unsigned preferredScreenEdgesDeferringSystemGestures() {
        return static_cast<unsigned>(send("preferredScreenEdgesDeferringSystemGestures"));
    }
    void setNeedsUpdateOfScreenEdgesDeferringSystemGestures() { ++screenEdgeUpdates_; }
    int screenEdgeUpdateRequests() const { return screenEdgeUpdates_; }

  private:
    std::shared_ptr<ViewControllerClass> class_;
    std::string name_;
    std::atomic<int> screenEdgeUpdates_{0};
};

}  // namespace GameCenterIosExtension
