#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::core {

// Watches one clip's timeline from outside, once per frame at "exitFrame" (after the frame's
// timelines and frame scripts), and dispatches SceneWatcherEvents on itself: the second tick, the
// frame after a `nextFrame` call, arrival at `targetFrame`, a new frame label and the last frame.
// A scene makes one with `create()`, adds listeners, calls `watch` and ends it with `destroy`.
//
// Watchers need not be held by their scene: every watcher is kept alive from its creation until it
// is released (the "exitFrame" after `destroy`). `instances` lists every watcher ever created, in
// order, without owning it, so a released watcher nobody holds (with the listeners it carries) can
// go.
class SceneWatcher final : public platform::Sprite {
    struct Token {
        explicit Token() = default;
    };

  public:
    explicit SceneWatcher(Token);
    // The constructor: a new watcher, appended to `instances`.
    static std::shared_ptr<SceneWatcher> create();

    void watch(const std::shared_ptr<platform::MovieClip>& movieClip);
    // "nextFrameReached" again at the second tick from now.
    void nextFrame();
    // Stops watching at once; `timeline` is let go at the end of the current or next frame.
    void destroy();

    static void destroyAll();
    // Tests: forgets every watcher.
    static void resetInstances();

    std::shared_ptr<platform::MovieClip> timeline;
    int targetFrame = -1;

    // Every watcher created; an entry is empty once cleared by destroyAll or once a released watcher
    // is gone.
    static inline std::vector<std::weak_ptr<SceneWatcher>> instances;

    std::string className() const override { return "SceneWatcher"; }

  protected:
    void exitFrameHandler(platform::Event& event);
    void destroyHandler(platform::Event& event);

  private:
    void dispatch(const char* type);
    void hold();
    void release();

    std::optional<std::string> _previousLabel;
    int _total = 0;
    int _lastFrame = 1;
    int _nextFrame = 0;

    // The watchers not yet released.
    static inline std::vector<std::shared_ptr<SceneWatcher>> held_;
};

}  // namespace verdigrove::core
