#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// Sent to the stage when a listener for it is in place (never inside the call that added it) and
// when hardware video surfaces come or go.
class StageVideoAvailabilityEvent : public Event {
  public:
    static constexpr const char* STAGE_VIDEO_AVAILABILITY = "stageVideoAvailability";
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* UNAVAILABLE = "unavailable";

    explicit StageVideoAvailabilityEvent(std::string type, bool bubbles = false, bool cancelable = false,
                                         std::string availability = UNAVAILABLE)
        : Event(std::move(type), bubbles, cancelable), availability_(std::move(availability)) {}

    const std::string& availability() const { return availability_; }

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<StageVideoAvailabilityEvent>(*this);
    }

  private:
    std::string availability_;
};

}  // namespace platform
