#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenerVars.h"

namespace platform {

class Object;

// The second, smaller tweening kit: fire-and-forget tweens of numeric properties on the player's
// clock in seconds, advanced at frame step 3.
//
// A tween reads its start values when its delay is over, so tweens of one target staggered by their
// delays play one after another, each from where the previous one ended. When a tween is added, the
// properties it shares with another tween of the same target whose time span overlaps its own are
// taken away from that one; tweens of different targets never affect each other.
class Tweener {
  public:
    // Throws ArgumentError for a property the target does not have.
    static bool addTween(std::shared_ptr<Object> target, const TweenerVars& vars);
    // The same, answering a ticket for `removeTween`, so that an owner can end exactly its own
    // tweens and leave other tweens of the same target alone.
    using Ticket = std::uint64_t;
    static Ticket startTween(std::shared_ptr<Object> target, const TweenerVars& vars);
    // Removes the ticket's tween unless it has finished; it runs no callbacks. True when removed.
    static bool removeTween(Ticket ticket);
    // The ticket's tween is running or waiting for its delay.
    static bool isRunning(Ticket ticket);
    // Removes the named properties from the target's tweens, or all its tweens when none are named;
    // removed tweens run no callbacks. True when something was removed.
    static bool removeTweens(const Object* target, std::initializer_list<std::string_view> properties = {});
    template <class T>
    static bool removeTweens(const std::shared_ptr<T>& target,
                             std::initializer_list<std::string_view> properties = {}) {
        return removeTweens(static_cast<const Object*>(target.get()), properties);
    }
    static bool removeAllTweens();
    // The target has tweens, running or waiting for their delay.
    static bool isTweening(const Object* target);
    template <class T>
    static bool isTweening(const std::shared_ptr<T>& target) {
        return isTweening(static_cast<const Object*>(target.get()));
    }
    static int getTweenCount(const Object* target);

    // A transition by its name, case ignored: "linear", "easeInQuad" … "easeOutInBounce". An unknown
    // name is logged and gives the default, easeOutExpo.
    static Ease transition(std::string_view name);
};

}  // namespace platform
