#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameCenterIosExtension/services/ServiceError.h"

namespace GameCenterIosExtension {

class ViewController;

// The device's one local player of the game service.
class LocalPlayer {
  public:
    // (sign-in view to show or none, error or none); may run on any thread, possibly many times.
    using AuthenticateHandler = std::function<void(std::shared_ptr<ViewController> viewController,
                                                   std::optional<ServiceError> error)>;

    virtual ~LocalPlayer() = default;

    virtual bool isAuthenticated() const = 0;
    virtual std::optional<std::string> playerID() const = 0;
    virtual std::optional<std::string> alias() const = 0;
    // Installing a handler is the request to sign in; it replaces the one installed before.
    virtual void setAuthenticateHandler(AuthenticateHandler handler) = 0;
};

}  // namespace GameCenterIosExtension
