/*
 * An event that reports how a stage video's picture is being drawn. It carries a render status,
 * which is one of the three status constants, and the name of a colour space. Both are set when
 * the event is constructed and can only be read after that. clone copies the whole event, so the
 * copy keeps both strings.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// "renderState" of a stage video: how its picture is being drawn.
class StageVideoEvent : public Event {
  public:
    static constexpr const char* RENDER_STATE = "renderState";
    static constexpr const char* ACCELERATED = "accelerated";
    static constexpr const char* SOFTWARE = "software";
    static constexpr const char* UNAVAILABLE = "unavailable";

    // With no arguments the status is "unavailable" and the colour space is "BT.709".
    explicit StageVideoEvent(std::string type, bool bubbles = false, bool cancelable = false,
                             std::string status = UNAVAILABLE, std::string colorSpace = "BT.709")
        : Event(std::move(type), bubbles, cancelable),
          status_(std::move(status)),
          colorSpace_(std::move(colorSpace)) {}

    const std::string& status() const { return status_; }
    const std::string& colorSpace() const { return colorSpace_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<StageVideoEvent>(*this); }

  private:
    std::string status_;
    std::string colorSpace_;
};

}  // namespace platform
