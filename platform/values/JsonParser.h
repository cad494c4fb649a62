#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// JSON text to the library's ordered tree, with the nesting bounded while parsing: the library's
// event parser is iterative, and the tree is built here level by level, so input nested deeper than
// the limit is refused before any deep tree exists (copying or freeing one recurses).
class JsonParser {
  public:
    struct Options {
        int maxDepth = 64;      // arrays and objects open at once; one more is a fault
        bool comments = false;  // allow // and /* */ comments
    };

    // Every fault of the text is an ArgumentError saying what and where ("parse error at line 3,
    // column 5: ...", "number overflow parsing '1e400' at byte 5", "nested more than 64 levels
    // deep"); bad tokens are quoted to 80 characters at most. Keys keep the file's order; of a
    // repeated key the last value is kept, at the place of the first.
    static nlohmann::ordered_json parse(std::string_view text, Options options);
};

}  // namespace platform
