/*
 * Keeps watchers alive through the static `held_` list and tracks them weakly in `instances`.
 * `create` adds a new watcher to both lists, and `watch` re-holds it and starts the exit-frame
 * handler. `destroy` swaps that handler for `destroyHandler`, which lets go of the timeline and
 * releases the watcher on the next exit frame. On each exit frame, `exitFrameHandler` compares the
 * clip with the frame and label it saw last time and dispatches one event for each condition met.
 */
#include "verdigrove/core/SceneWatcher.h"

#include <algorithm>

#include "verdigrove/core/events/SceneWatcherEvent.h"

namespace verdigrove::core {

using events::SceneWatcherEvent;

SceneWatcher::SceneWatcher(Token) {}

std::shared_ptr<SceneWatcher> SceneWatcher::create() {
    auto watcher = std::make_shared<SceneWatcher>(Token{});
    // Appended before `hold`, so `instances` keeps creation order.
    instances.push_back(watcher);
    watcher->hold();
    return watcher;
}

void SceneWatcher::hold() {
    auto self = sharedAs<SceneWatcher>();
    // `hold` is idempotent: a watcher appears in `held_` at most once, so one `release` drops it.
    if (std::find(held_.begin(), held_.end(), self) == held_.end()) held_.push_back(self);
}

void SceneWatcher::release() {
    held_.erase(std::remove(held_.begin(), held_.end(), sharedAs<SceneWatcher>()), held_.end());
}

void SceneWatcher::watch(const std::shared_ptr<platform::MovieClip>& movieClip) {
    timeline = movieClip;
    // Resetting `_total` means a new `watch` call fires the second-tick event again.
    _total = 0;
    addEventListener(platform::Event::EXIT_FRAME, platform::listener(this, &SceneWatcher::exitFrameHandler));
    // Holding again keeps alive a watcher whose release had already run.
    hold();
}

void SceneWatcher::nextFrame() {
    // The counter climbs back to 2 over the next two exit-frame ticks, and the event fires on
    // reaching 2.
    _nextFrame = 0;
}

void SceneWatcher::destroy() {
    // Errors during the listener swap are swallowed, so `destroy` never throws to its caller.
    try {
        removeEventListener(platform::Event::EXIT_FRAME,
                            platform::listener(this, &SceneWatcher::exitFrameHandler));
        addEventListener(platform::Event::EXIT_FRAME,
                         platform::listener(this, &SceneWatcher::destroyHandler));
    } catch (const std::exception&) {
    }
}

void SceneWatcher::destroyHandler(platform::Event&) {
    removeEventListener(platform::Event::EXIT_FRAME, platform::listener(this, &SceneWatcher::destroyHandler));
    timeline.reset();
    // `release` comes last because it may drop the final strong reference to this watcher.
    release();
}

void SceneWatcher::destroyAll() {
    try {
        // The count is taken once, so watchers created while the loop runs are left alone.
        const size_t count = instances.size();
        for (size_t i = 0; i < count; ++i) {
            // Entries cleared by an earlier pass are passed over.
            auto watcher = instances[i].lock();
            if (!watcher) continue;
            watcher->destroy();
            // Cleared right after `destroy`, so `instances` stops pointing at this watcher while
            // it waits for `destroyHandler`.
            instances[i].reset();
        }
    } catch (const std::exception&) {
    }
}

void SceneWatcher::resetInstances() {
    instances.clear();
    // Dropping the strong references frees every watcher that nothing else holds.
    held_.clear();
}

void SceneWatcher::dispatch(const char* type) {
    dispatchEvent(SceneWatcherEvent(type, sharedAs<SceneWatcher>()));
}

void SceneWatcher::exitFrameHandler(platform::Event&) {
    if (!timeline) return;
    // Listeners may move the clip or watch another one: each step looks at `timeline` as it is then.
    auto clip = [this]() -> platform::MovieClip& { return platform::deref(timeline, "timeline"); };
    ++_total;
    // `_nextFrame` counts 0, 1, 2 and then stops, so the event fires once per `nextFrame` call, or
    // once after `watch` on a fresh watcher.
    if (_nextFrame <= 1) {
        ++_nextFrame;
        if (_nextFrame == 2) dispatch(SceneWatcherEvent::NEXT_FRAME_REACHED);
    }
    // `_total` keeps counting past 2, so this fires only once per `watch`.
    if (_total == 2) dispatch(SceneWatcherEvent::SF_REACHED);
    // Fires on arriving at `targetFrame`, not while staying on it. Comparing with `_lastFrame`
    // stops a clip parked on that frame from firing every tick.
    if (clip().currentFrame() == targetFrame && clip().currentFrame() != _lastFrame) {
        dispatch(SceneWatcherEvent::TARGET_FRAME_REACHED);
    }
    const std::optional<std::string> label = clip().currentFrameLabel();
    // A frame with no label never fires, and the same label read again does not fire.
    if (label && label != _previousLabel) dispatch(SceneWatcherEvent::LABEL_REACHED);
    if (clip().currentFrame() == clip().totalFrames() && clip().currentFrame() != _lastFrame) {
        dispatch(SceneWatcherEvent::END_REACHED);
    }
    // Read after the events, so a listener that moves the clip sets the values the next tick
    // compares against.
    _lastFrame = clip().currentFrame();
    _previousLabel = clip().currentFrameLabel();
}

}  // namespace verdigrove::core
