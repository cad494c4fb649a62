#pragma once

#include <string>

#include "platform/values/Value.h"

namespace verdigrove::core {

// Whether a save slot read from storage can be resumed: an object with a `levels` array, and the
// scene it resumes in a scene that its level has (the scene table the level registered). Checked
// before anything of the slot reaches the world model.
class SlotCheck {
  public:
    // What is wrong with the slot, or "" when it can be resumed.
    static std::string problem(const platform::Value& slot);
};

}  // namespace verdigrove::core
