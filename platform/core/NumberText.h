#pragma once

#include <string>

namespace platform {

// A Number as the runtime prints it: "5", "1.065625", "0.30000000000000004", "NaN", "1e+21".
std::string numberText(double value);

}  // namespace platform
