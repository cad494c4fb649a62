/*
 * Declares the event a scene watcher dispatches. It holds a type string, normally one of the
 * constants listed here, and a shared pointer to the watcher, so a listener can reach the watcher
 * that fired it. The watcher is only forward-declared, so this header does not need its
 * definition.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace verdigrove::core {
class SceneWatcher;
}

namespace verdigrove::core::events {

// What a SceneWatcher reports about the clip it watches; carries the watcher.
class SceneWatcherEvent : public platform::Event {
  public:
    static constexpr const char* LABEL_REACHED = "labelReached";
    static constexpr const char* END_REACHED = "endFrameReached";
    static constexpr const char* SF_REACHED = "secondFrameReached";
    static constexpr const char* NEXT_FRAME_REACHED = "nextFrameReached";
    static constexpr const char* TARGET_FRAME_REACHED = "targetFrameReached";

    SceneWatcherEvent(std::string type, std::shared_ptr<SceneWatcher> sceneWatcher);

    const std::shared_ptr<SceneWatcher>& sceneWatcher() const { return _sceneWatcher; }

    std::unique_ptr<platform::Event> clone() const override;

  private:
    // Shared ownership keeps the watcher alive for as long as any event or copy of it holds it.
    std::shared_ptr<SceneWatcher> _sceneWatcher;
};

}  // namespace verdigrove::core::events
