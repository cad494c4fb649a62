#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Function.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tweener.h"

namespace platform {
class Object;
class Tween;
class TweenVars;
class TweenerVars;
}  // namespace platform

namespace verdigrove::core {

// What a scene or an entity has started that must not outlive it: tweens and delayed calls,
// event listeners and end actions (a watcher to destroy, a manager to stop). `end` kills and
// removes them all at once; the owner calls it at its teardown, so a callback never runs on a
// scene that is gone. Things that must outlive the owner are simply not started through here.
class SceneSchedule {
  public:
    SceneSchedule() = default;
    ~SceneSchedule();
    SceneSchedule(const SceneSchedule&) = delete;
    SceneSchedule& operator=(const SceneSchedule&) = delete;

    // The tween kit's calls, remembered.
    std::shared_ptr<platform::Tween> delayedCall(double delay, platform::Callback function, bool useFrames);
    std::shared_ptr<platform::Tween> to(std::shared_ptr<platform::Object> target, double duration,
                                        const platform::TweenVars& vars);
    std::shared_ptr<platform::Tween> from(std::shared_ptr<platform::Object> target, double duration,
                                          const platform::TweenVars& vars);
    // Remembers a tween made elsewhere; null is ignored.
    std::shared_ptr<platform::Tween> track(std::shared_ptr<platform::Tween> tween);
    // Forgets a tween so `end` leaves it running.
    void release(const std::shared_ptr<platform::Tween>& tween);
    // The second kit's tween (`Tweener::addTween`), remembered; `end` removes it, and only it.
    platform::Tweener::Ticket addTween(std::shared_ptr<platform::Object> target,
                                       const platform::TweenerVars& vars);

    // addEventListener on the dispatcher, remembered; `unlisten` removes and forgets it.
    void listen(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                platform::Listener listener, bool useCapture = false, int priority = 0);
    void unlisten(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                  const platform::Listener& listener, bool useCapture = false);

    // Runs at `end`, in the order added.
    void onEnd(std::function<void()> action);

    // Kills every remembered tween and delayed call that has not finished, removes every remembered
    // listener, runs the end actions and forgets everything. Errors of end actions are logged.
    void end();

    // Remembered tweens of both kits not yet finished, listeners, end actions.
    int pendingTweens() const;
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    int endActionCount() const { return static_cast<int>(endActions_.size()); }

  private:
    struct ListenerRecord {
        std::weak_ptr<platform::EventDispatcher> dispatcher;
        std::string type;
        platform::Listener listener;
        bool useCapture;
    };
    void prune();

    std::vector<std::shared_ptr<platform::Tween>> tweens_;
    std::vector<platform::Tweener::Ticket> tickets_;
    std::vector<ListenerRecord> listeners_;
    std::vector<std::function<void()>> endActions_;
};

}  // namespace verdigrove::core
