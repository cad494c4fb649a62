/*
 * Answers sign-in requests for tests: installing a handler picks a plan of steps (the front queued
 * plan, else the standing plan) and schedules each step on the main run loop, where `answer` sets
 * the signed-in state and calls the handler back with a fresh sign-in view or an error. All state
 * sits behind one mutex, and the handler is copied out before it is called, so a handler may call
 * back into the player without deadlocking. The player must be owned by a shared_ptr, since
 * scheduling takes shared_from_this.
 */
#include "GameCenterIosExtension/standin/StandInLocalPlayer.h"

#include <utility>

#include "GameCenterIosExtension/services/OSServices.h"
#include "GameCenterIosExtension/services/ViewController.h"

namespace GameCenterIosExtension {

StandInLocalPlayer::StandInLocalPlayer()
    : signInViewClass_(std::make_shared<ViewControllerClass>("SignInViewController")) {}

bool StandInLocalPlayer::isAuthenticated() const {
    std::lock_guard lock(mutex_);
    return authenticated_;
}

std::optional<std::string> StandInLocalPlayer::playerID() const {
    std::lock_guard lock(mutex_);
    return playerID_;
}

std::optional<std::string> StandInLocalPlayer::alias() const {
    std::lock_guard lock(mutex_);
    return alias_;
}

void StandInLocalPlayer::setAuthenticateHandler(AuthenticateHandler handler) {
    // The plan is taken under the lock and scheduled after the lock is released; a queued plan is
    // used up by this one install, while the standing plan is copied and stays for the next.
    std::vector<SignInStep> plan;
    {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
        ++handlersInstalled_;
        if (queued_.empty()) {
            plan = plan_;
        } else {
            plan = std::move(queued_.front());
            queued_.pop_front();
        }
    }
    auto runLoop = OSServices::instance().runLoop();
    // Without a run loop no step is scheduled, but the handler stays installed and counted.
    if (!runLoop) return;
    // Each scheduled step keeps the player alive until it runs; shared_from_this throws
    // std::bad_weak_ptr if no shared_ptr owns the player.
    auto self = shared_from_this();
    // Steps are captured by value, so changing the plans later does not alter steps already
    // scheduled.
    for (const auto& step : plan)
        runLoop->performAfterDelay(step.delay, [self, step] { self->answer(step); });
}

void StandInLocalPlayer::setAuthenticated(bool authenticated) {
    std::lock_guard lock(mutex_);
    authenticated_ = authenticated;
}

void StandInLocalPlayer::setIdentity(std::optional<std::string> playerID, std::optional<std::string> alias) {
    std::lock_guard lock(mutex_);
    playerID_ = std::move(playerID);
    alias_ = std::move(alias);
}

void StandInLocalPlayer::setSignInPlan(std::vector<SignInStep> plan) {
    std::lock_guard lock(mutex_);
    plan_ = std::move(plan);
}

void StandInLocalPlayer::queueSignInPlan(std::vector<SignInStep> plan) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(plan));
}

void StandInLocalPlayer::callAuthenticateHandler(std::shared_ptr<ViewController> viewController,
                                                 std::optional<ServiceError> error) {
    AuthenticateHandler handler;
    {
        std::lock_guard lock(mutex_);
        // The handler is copied under the lock and called outside it, so an install from another
        // thread during the call does not destroy the running copy.
        handler = handler_;
    }
    if (handler) handler(std::move(viewController), std::move(error));
}

std::shared_ptr<ViewController> StandInLocalPlayer::makeSignInView() {
    std::lock_guard lock(mutex_);
    // Views are named with a running count from 1: the first is "sign-in 1", the next "sign-in 2".
    return std::make_shared<ViewController>(signInViewClass_, "sign-in " + std::to_string(++viewsMade_));
}

int StandInLocalPlayer::handlersInstalled() const {
    std::lock_guard lock(mutex_);
    return handlersInstalled_;
}

void StandInLocalPlayer::answer(const SignInStep& step) {
    // The signed-in state changes before the handler runs, so the handler sees it; a step without
    // a value leaves it as it was.
    if (step.authenticated) setAuthenticated(*step.authenticated);
    std::optional<ServiceError> error;
    if (step.error) error = ServiceError{*step.error};
    // A step asking for a view gets a new one each time; otherwise the handler gets null.
    callAuthenticateHandler(step.viewController ? makeSignInView() : nullptr, std::move(error));
}

}  // namespace GameCenterIosExtension
