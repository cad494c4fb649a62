#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"

namespace verdigrove::core::events {

// The save system's event: carries a slot record when a slot is loaded, and reports the outcome of
// a save.
class DataSaverEvent : public platform::Event {
  public:
    static constexpr const char* DATA_SAVED = "dataSaved";
    static constexpr const char* DATA_LOADED = "dataLoaded";
    static constexpr const char* DATA_SAVE_ERROR = "dataSaveError";

    explicit DataSaverEvent(std::string type, platform::Value data = platform::Value::null(),
                            bool bubbles = false, bool cancelable = false);

    const platform::Value& data() const { return _data; }

  private:
    platform::Value _data;
};

}  // namespace verdigrove::core::events
