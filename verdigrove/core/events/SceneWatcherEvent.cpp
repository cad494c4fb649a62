/*
 * Constructs scene-watcher events, which are always non-bubbling and non-cancelable, and copies
 * them with the same type and watcher.
 */
#include "verdigrove/core/events/SceneWatcherEvent.h"

#include "verdigrove/core/SceneWatcher.h"

namespace verdigrove::core::events {

SceneWatcherEvent::SceneWatcherEvent(std::string type, std::shared_ptr<SceneWatcher> sceneWatcher)
    : Event(std::move(type), false, false), _sceneWatcher(std::move(sceneWatcher)) {}

// The copy shares ownership of the watcher rather than duplicating it.
std::unique_ptr<platform::Event> SceneWatcherEvent::clone() const {
    return std::make_unique<SceneWatcherEvent>(type(), _sceneWatcher);
}

}  // namespace verdigrove::core::events
