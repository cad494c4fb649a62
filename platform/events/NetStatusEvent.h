#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"

namespace platform {

// A status report of a stream or a persistent object: `info` is a plain object with at least
// "code" (such as "NetStream.Play.Stop") and "level" ("status" or "error").
class NetStatusEvent : public Event {
  public:
    static constexpr const char* NET_STATUS = "netStatus";

    explicit NetStatusEvent(std::string type, bool bubbles = false, bool cancelable = false,
                            Value info = Value::object())
        : Event(std::move(type), bubbles, cancelable), info_(std::move(info)) {}

    // A "netStatus" event with the given code and level.
    static NetStatusEvent status(const std::string& code, const std::string& level = "status") {
        return NetStatusEvent(NET_STATUS, false, false, Value::object({{"code", code}, {"level", level}}));
    }

    const Value& info() const { return info_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<NetStatusEvent>(*this); }
    std::string toString() const override {
        return "[NetStatusEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
               " cancelable=" + (cancelable() ? "true" : "false") + " info=" + info_.toJson() + "]";
    }

  private:
    Value info_;
};

}  // namespace platform
