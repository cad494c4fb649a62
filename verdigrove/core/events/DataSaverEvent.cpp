/*
 * Builds a save-system event, handing the type and propagation flags to the base event and keeping
 * the payload value.
 */
#include "verdigrove/core/events/DataSaverEvent.h"

#include <utility>

namespace verdigrove::core::events {

DataSaverEvent::DataSaverEvent(std::string type, platform::Value data, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), _data(std::move(data)) {}

}  // namespace verdigrove::core::events
