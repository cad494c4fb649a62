#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// At most the first `limit` bytes of `text` (cut back to a whole UTF-8 character), with "..." when
// something was cut: an error message quotes bad input without repeating a whole damaged file.
std::string excerpt(std::string_view text, std::size_t limit = 80);

}  // namespace platform
