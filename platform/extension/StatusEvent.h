#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A report of a native extension or a device service: two texts, `code` and `level`, whose meaning
// the extension defines.
class StatusEvent : public Event {
  public:
    static constexpr const char* STATUS = "status";

    explicit StatusEvent(std::string type, bool bubbles = false, bool cancelable = false,
                         std::string code = "", std::string level = "")
        : Event(std::move(type), bubbles, cancelable), code_(std::move(code)), level_(std::move(level)) {}

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<StatusEvent>(*this); }
    std::string toString() const override {
        return "[StatusEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
               " cancelable=" + (cancelable() ? "true" : "false") + " code=\"" + code_ + "\" level=\"" +
               level_ + "\"]";
    }

  private:
    std::string code_;
    std::string level_;
};

}  // namespace platform
