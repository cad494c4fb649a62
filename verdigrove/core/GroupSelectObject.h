#pragma once

#include "platform/events/EventDispatcher.h"

namespace verdigrove::core {

// What a scene hands to Level::displayGroupSelect: where the party group starts inside the picker
// and what each of the five member buttons does.
struct GroupSelectObject {
    double x = 0;
    double y = 0;
    double scale = 1;
    platform::Listener lFunction;
    platform::Listener vFunction;
    platform::Listener hFunction;
    platform::Listener mFunction;
    platform::Listener pFunction;
};

}  // namespace verdigrove::core
