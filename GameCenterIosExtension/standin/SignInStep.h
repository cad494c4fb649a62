#pragma once

#include <optional>
#include <string>

namespace GameCenterIosExtension {

// One answer of the stand-in game service to a sign-in request: after `delay` seconds on the
// virtual clock it may change whether the player is signed in, then calls the installed handler
// with a sign-in view (when `viewController`) and an error (when `error`).
struct SignInStep {
    double delay = 0;
    std::optional<bool> authenticated;
    bool viewController = false;
    std::optional<std::string> error;

    static SignInStep signIn(double delay = 0) { return SignInStep{delay, true, false, std::nullopt}; }
    static SignInStep fail(double delay = 0, std::optional<std::string> error = std::nullopt) {
        return SignInStep{delay, false, false, std::move(error)};
    }
    static SignInStep showView(double delay = 0) {
        return SignInStep{delay, std::nullopt, true, std::nullopt};
    }
};

}  // namespace GameCenterIosExtension
