#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GameCenterIosExtension/services/LocalPlayer.h"
#include "GameCenterIosExtension/services/ViewControllerClass.h"
#include "GameCenterIosExtension/standin/SignInStep.h"

namespace GameCenterIosExtension {

// The stand-in's local player. It starts signed out with an id and alias; each installed sign-in
// handler is answered by the steps of a sign-in plan, on the main run loop: the next queued plan,
// or the standing plan when none is queued (empty by default: the service never answers). Tests
// may also call the handler themselves, from any thread.
class StandInLocalPlayer : public LocalPlayer, public std::enable_shared_from_this<StandInLocalPlayer> {
  public:
    StandInLocalPlayer();

    bool isAuthenticated() const override;
    std::optional<std::string> playerID() const override;
    std::optional<std::string> alias() const override;
    void setAuthenticateHandler(AuthenticateHandler handler) override;

    void setAuthenticated(bool authenticated);
    void setIdentity(std::optional<std::string> playerID, std::optional<std::string> alias);
    void setSignInPlan(std::vector<SignInStep> plan);
    // A plan for one later request only, used before the standing plan.
    void queueSignInPlan(std::vector<SignInStep> plan);

    // Calls the handler installed last, if any; any thread.
    void callAuthenticateHandler(std::shared_ptr<ViewController> viewController,
                                 std::optional<ServiceError> error);
    // A fresh sign-in view, as the service hands one over.
    std::shared_ptr<ViewController> makeSignInView();
    int handlersInstalled() const;

  private:
    void answer(const SignInStep& step);

    mutable std::mutex mutex_;
    bool authenticated_ = false;
    std::optional<std::string> playerID_ = "G:1000001";
    std::optional<std::string> alias_ = "Player";
    AuthenticateHandler handler_;
    std::vector<SignInStep> plan_;
    std::deque<std::vector<SignInStep>> queued_;
    int handlersInstalled_ = 0;
    int viewsMade_ = 0;
    std::shared_ptr<ViewControllerClass> signInViewClass_;
};

}  // namespace GameCenterIosExtension
