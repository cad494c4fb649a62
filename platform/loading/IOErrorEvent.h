/*
 * Defines the event for a failed load, which carries a message and a numeric error id next to the
 * base Event fields.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// "ioError": a load failed; `text` says why, naming the file.
class IOErrorEvent : public Event {
  public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type, bool bubbles = false, bool cancelable = false,
                          std::string text = "", int errorID = 0)
        : Event(std::move(type), bubbles, cancelable), text_(std::move(text)), errorID_(errorID) {}

    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }

    // The copy keeps the text and error id, so a cloned event reports the same failure.
    std::unique_ptr<Event> clone() const override { return std::make_unique<IOErrorEvent>(*this); }
    std::string toString() const override;

  private:
    std::string text_;
    int errorID_;
};

}  // namespace platform
